#include "window/network/guest_left_choice.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <array>

namespace tavik {
namespace {

struct ChoiceButton {
  GuestLeftChoice choice;
  const char* objectName;
  QMessageBox::ButtonRole role;
};

// In the order the box shows them; the first is the default and the way out.
constexpr std::array<ChoiceButton, 3> kButtons = {{
    {GuestLeftChoice::Wait, "cmdWait", QMessageBox::RejectRole},
    {GuestLeftChoice::PlayComputer, "cmdPlayComputer", QMessageBox::AcceptRole},
    {GuestLeftChoice::EndGame, "cmdEndGame", QMessageBox::DestructiveRole},
}};

QString Caption(GuestLeftChoice choice, const QString& guest) {
  switch (choice) {
    case GuestLeftChoice::Wait:
      //: A button of the question when the guest has left: %1 his name. The game stays paused
      //: and is hosted again, so that he can join it once more.
      return QCoreApplication::translate("NetworkMessages", "&Wait for %1 to come back").arg(guest);
    case GuestLeftChoice::PlayComputer:
      //: A button of the question when the guest has left: the computer takes his seat.
      return QCoreApplication::translate("NetworkMessages", "&Play on against the computer");
    case GuestLeftChoice::EndGame:
      //: A button of the question when the guest has left.
      return QCoreApplication::translate("NetworkMessages", "&End the game");
  }
  return {};
}

}  // namespace

GuestLeftChoice AskGuestLeftChoice(QWidget* parent, const QString& guest) {
  QMessageBox box(parent);
  box.setIcon(QMessageBox::Question);
  //: Title of the message boxes about a game across the network
  box.setWindowTitle(QCoreApplication::translate("NetworkMessages", "Network Game"));
  //: %1 the guest's name; the buttons below say what can be done
  box.setText(
      QCoreApplication::translate("NetworkMessages", "%1 left. The game is paused.").arg(guest));
  std::array<QPushButton*, kButtons.size()> buttons{};
  for (size_t i = 0; i < kButtons.size(); ++i) {
    buttons[i] = box.addButton(Caption(kButtons[i].choice, guest), kButtons[i].role);
    buttons[i]->setObjectName(QString::fromLatin1(kButtons[i].objectName));
  }
  box.setDefaultButton(buttons[0]);
  box.setEscapeButton(buttons[0]);
  box.exec();
  for (size_t i = 0; i < kButtons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return kButtons[i].choice;
  return GuestLeftChoice::Wait;
}

}  // namespace tavik
