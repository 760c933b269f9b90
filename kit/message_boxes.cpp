#include "kit/message_boxes.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QString>

#include <string>

#include "kit/engine_messages.h"
#include "persist/hall_of_fame.h"

namespace tavik {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The buttons of each choice, in the order they stand in the box.
QList<QMessageBox::StandardButton> BoxButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return {QMessageBox::Ok};
    case MessageButtons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::YesNoCancel:
      return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MessageButtons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
  }
  return {QMessageBox::Ok};
}

MessageAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
  }
}

QMessageBox::StandardButton ButtonOf(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
    case MessageAnswer::Cancel: return QMessageBox::Cancel;
    case MessageAnswer::Ok: break;
  }
  return QMessageBox::Ok;
}

// Closing a box without a button counts as its way out.
MessageAnswer EscapeAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
    case MessageButtons::OkCancel: return MessageAnswer::Cancel;
    case MessageButtons::Ok: break;
  }
  return MessageAnswer::Ok;
}

}  // namespace

Message AlreadyRunningMessage() {
  return {
      QCoreApplication::translate("MessageBoxes", "Tavik Spit is already running.").toStdString(),
      //: Message box title
      QCoreApplication::translate("MessageBoxes", "Error").toStdString(), MessageIcon::Critical,
      MessageButtons::Ok};
}

Message CardSizeMessage(int cardWidth, int cardHeight) {
  //: %1, %2: the width and the height of a card in pixels, as the card library gave them
  return {QCoreApplication::translate("MessageBoxes",
                                      "The card dimensions (%1,%2) returned by 'Cards32.dll' are "
                                      "invalid (they are too small).\n"
                                      "Try replacing the card DLL file (Cards32.dll), Sorry :(")
              .arg(cardWidth)
              .arg(cardHeight)
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Error").toStdString(), MessageIcon::Critical,
          MessageButtons::Ok};
}

Message ClearHallOfFameQuestion() {
  //: The hall of fame: the ten best wins against the computer
  return {QCoreApplication::translate("MessageBoxes",
                                      "Are you sure you want to clear the hall of fame?")
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Clear hall of fame").toStdString(),
          MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No};
}

Message ClearHallOfFameWarning() {
  //: Asked after "Are you sure you want to clear the hall of fame?" was answered Yes
  return {QCoreApplication::translate("MessageBoxes", "Are you really sure?!").toStdString(),
          //: Message box title of the second question before the hall of fame is cleared
          QCoreApplication::translate("MessageBoxes", "Clear hall of fame!").toStdString(),
          MessageIcon::Exclamation, MessageButtons::YesNo, MessageAnswer::No};
}

Message HallOfFameNotSavedMessage() {
  return {QCoreApplication::translate("MessageBoxes",
                                      "The hall of fame could not be saved: the settings file "
                                      "cannot be written.\n"
                                      "The new entry is shown until Tavik Spit is closed, and it "
                                      "is saved with the next entry if the file can be written by "
                                      "then.")
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Hall of Fame").toStdString(),
          MessageIcon::Exclamation, MessageButtons::Ok};
}

Message HallOfFameNotClearedMessage() {
  return {QCoreApplication::translate("MessageBoxes",
                                      "The hall of fame could not be cleared: the settings file "
                                      "cannot be written.\n"
                                      "It keeps its entries.")
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Clear hall of fame").toStdString(),
          MessageIcon::Exclamation, MessageButtons::Ok};
}

InputRequest HallOfFameNameRequest() {
  //: Asked of the winner of a game against the computer, for his place in the hall of fame
  return {QCoreApplication::translate("MessageBoxes", "Please enter your name.").toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Hall of Fame").toStdString(),
          QCoreApplication::translate("HallOfFame", kAnonymousName.c_str()).toStdString()};
}

std::string ShowInputBox(QWidget* parent, const InputRequest& request) {
  QInputDialog box(parent);
  box.setInputMode(QInputDialog::TextInput);
  box.setWindowTitle(QString::fromStdString(request.title));
  box.setLabelText(QString::fromStdString(request.prompt));
  box.setTextValue(QString::fromStdString(request.defaultText));
  if (box.exec() != QDialog::Accepted) return {};
  return box.textValue().toStdString();
}

Message NewGameSavePrompt() {
  //: 'Yes', 'No' and 'Cancel' are the box's buttons: name them as they are named on them
  return {QCoreApplication::translate("MessageBoxes",
                                      "There is a game in progress, do you want to save?\n"
                                      "\n"
                                      "Click 'Yes' to save and start a new game.\n"
                                      "Click 'No' to start a new game without save.\n"
                                      "Click 'Cancel' to cancel new game.")
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Save Game?").toStdString(),
          MessageIcon::Question, MessageButtons::YesNoCancel};
}

Message JoinGameSavePrompt() {
  //: 'Yes', 'No' and 'Cancel' are the box's buttons: name them as they are named on them
  return {QCoreApplication::translate("MessageBoxes",
                                      "Joining a network game will end the current one.\n"
                                      "Do you want to save the current game first?\n"
                                      "\n"
                                      "Click 'Yes' to save the game then join.\n"
                                      "Click 'No' to join without saving.\n"
                                      "Click 'Cancel' to continue the current game.")
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Save Game?").toStdString(),
          MessageIcon::Question, MessageButtons::YesNoCancel};
}

Message LoadGameSavePrompt() {
  //: 'Yes', 'No' and 'Cancel' are the box's buttons: name them as they are named on them
  return {
      QCoreApplication::translate("MessageBoxes", "Loading a game will end the current one.\n"
                                                  "Do you want to save the current game first?\n"
                                                  "\n"
                                                  "Click 'Yes' to save the game then load a game.\n"
                                                  "Click 'No' to load a game without saving.\n"
                                                  "Click 'Cancel' to continue the current game.")
          .toStdString(),
      //: Message box title
      QCoreApplication::translate("MessageBoxes", "Save Game?").toStdString(),
      MessageIcon::Question, MessageButtons::YesNoCancel};
}

Message ExitSavePrompt() {
  //: 'Yes', 'No' and 'Cancel' are the box's buttons: name them as they are named on them
  return {
      QCoreApplication::translate("MessageBoxes", "There is currently a game in progress.\n"
                                                  "Do you want to save the game before exiting?\n"
                                                  "\n"
                                                  "Click 'Yes' to save then exit.\n"
                                                  "Click 'No' to exit without saving.\n"
                                                  "Click 'Cancel' to continue game.")
          .toStdString(),
      //: Message box title
      QCoreApplication::translate("MessageBoxes", "Save Game?").toStdString(),
      MessageIcon::Question, MessageButtons::YesNoCancel};
}

Message CantSaveYetMessage() {
  //: A save asked for while the winner of a round has yet to choose one of the two piles in the
  //: middle of the table, which both players play on, to take for the next round
  return {QCoreApplication::translate("MessageBoxes", "Please select a pile first.").toStdString(),
          //: Message box title: the game cannot be saved yet
          QCoreApplication::translate("MessageBoxes", "Cant save yet").toStdString(),
          MessageIcon::Exclamation, MessageButtons::Ok};
}

Message DeleteGameQuestion() {
  //: Asked before a saved game is deleted
  return {QCoreApplication::translate("MessageBoxes",
                                      "Are you sure you want to delete the selected game?")
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Are you sure?").toStdString(),
          MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No};
}

Message SaveFailedMessage() {
  return {QCoreApplication::translate("MessageBoxes",
                                      "The game could not be saved: the settings file cannot be "
                                      "written.\n"
                                      "Check that the disk is not full and that no other program "
                                      "holds the file, then try again.")
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Save failed").toStdString(),
          MessageIcon::Critical, MessageButtons::Ok};
}

Message DeleteFailedMessage() {
  //: A saved game that could not be deleted
  return {QCoreApplication::translate("MessageBoxes",
                                      "The game could not be deleted: the settings file cannot be "
                                      "written.\n"
                                      "Check that the disk is not full and that no other program "
                                      "holds the file, then try again.")
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Delete failed").toStdString(),
          MessageIcon::Critical, MessageButtons::Ok};
}

Message SettingsNotStoredMessage() {
  return {QCoreApplication::translate("MessageBoxes",
                                      "Your changes could not be saved, so nothing has been "
                                      "changed.\n"
                                      "The disk may be full, or the settings file may not be "
                                      "writable.")
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "Error").toStdString(),
          MessageIcon::Exclamation, MessageButtons::Ok};
}

Message DuplicateKeysMessage() {
  //: Two of the players' keys are the same. 'OK' and 'Cancel' are the box's buttons: name them as
  //: they are named on them
  return {QCoreApplication::translate("MessageBoxes", "There are duplicate key assignments.\n"
                                                      "Continue anyway?\n"
                                                      "\n"
                                                      "Click 'OK' to use current keys.\n"
                                                      "Click 'Cancel' to edit keys.")
              .toStdString(),
          //: Message box title
          QCoreApplication::translate("MessageBoxes", "WARNING!").toStdString(),
          MessageIcon::Exclamation, MessageButtons::OkCancel};
}

Message KeysNotStoredMessage() {
  //: The keys the players play with
  return {QCoreApplication::translate("MessageBoxes",
                                      "The new keys could not be stored, so the keys have not "
                                      "been changed.\n"
                                      "Check that the settings file can be written, then try "
                                      "again.")
              .toStdString(),
          //: Message box title: the keys the players play with
          QCoreApplication::translate("MessageBoxes", "Keys").toStdString(),
          MessageIcon::Exclamation, MessageButtons::Ok};
}

Message PortraitMessage() {
  //: A joke: said when the portrait in the About box is clicked
  return {QCoreApplication::translate("MessageBoxes",
                                      "Whoooo, I'm talking to you from beyond the grave!\n"
                                      "\n"
                                      "Sorry, didn't mean to scare you. :)")
              .toStdString(),
          "Tavik Spit", MessageIcon::Exclamation, MessageButtons::Ok};
}

MessageAnswer ShowMessageBox(QWidget* parent, const Message& english) {
  const Message message = InProgramLanguage(english);
  QMessageBox box(parent);
  box.setIcon(BoxIcon(message.icon));
  box.setWindowTitle(QString::fromStdString(message.title));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(message.text));
  const QList<QMessageBox::StandardButton> buttons = BoxButtons(message.buttons);
  for (QMessageBox::StandardButton button : buttons) box.addButton(button);
  box.setDefaultButton(message.defaultAnswer ? ButtonOf(*message.defaultAnswer) : buttons.front());
  const int pressed = box.exec();
  if (box.clickedButton() == nullptr) return EscapeAnswer(message.buttons);
  return AnswerOf(pressed);
}

}  // namespace tavik
