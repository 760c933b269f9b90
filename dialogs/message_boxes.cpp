#include "dialogs/message_boxes.h"

#include <QMessageBox>
#include <QString>

#include <string>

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
  return {"Tavik Spit is all ready running.", "Error", MessageIcon::Critical, MessageButtons::Ok};
}

Message CardSizeMessage(int cardWidth, int cardHeight) {
  return {"The card dimensions (" + std::to_string(cardWidth) + "," + std::to_string(cardHeight) +
              ") returned by 'Cards32.dll' are invalid (they are too small).\n"
              "Try replacing the card DLL file (Cards32.dll), Sorry :(",
          "Error", MessageIcon::Critical, MessageButtons::Ok};
}

Message PortraitMessage() {
  return {"Whoooo, I'm talking to you from beyond the grave!\n\n"
          "Sorry, didn't mean to scare you. :)",
          "Tavik Spit", MessageIcon::Exclamation, MessageButtons::Ok};
}

MessageAnswer ShowMessageBox(QWidget* parent, const Message& message) {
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
