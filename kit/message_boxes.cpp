#include "kit/message_boxes.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QString>

#include <string>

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
  return {"Tavik Spit is already running.", "Error", MessageIcon::Critical, MessageButtons::Ok};
}

Message CardSizeMessage(int cardWidth, int cardHeight) {
  return {"The card dimensions (" + std::to_string(cardWidth) + "," + std::to_string(cardHeight) +
              ") returned by 'Cards32.dll' are invalid (they are too small).\n"
              "Try replacing the card DLL file (Cards32.dll), Sorry :(",
          "Error", MessageIcon::Critical, MessageButtons::Ok};
}

Message ClearHallOfFameQuestion() {
  return {"Are you sure you want to clear the hall of fame?", "Clear hall of fame",
          MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No};
}

Message ClearHallOfFameWarning() {
  return {"Are you really sure?!", "Clear hall of fame!", MessageIcon::Exclamation,
          MessageButtons::YesNo, MessageAnswer::No};
}

Message HallOfFameNotSavedMessage() {
  return {"The hall of fame could not be saved: the settings file cannot be written.\n"
          "The new entry is shown until Tavik Spit is closed, and it is saved with the next "
          "entry if the file can be written by then.",
          "Hall of Fame", MessageIcon::Exclamation, MessageButtons::Ok};
}

Message HallOfFameNotClearedMessage() {
  return {"The hall of fame could not be cleared: the settings file cannot be written.\n"
          "It keeps its entries.",
          "Clear hall of fame", MessageIcon::Exclamation, MessageButtons::Ok};
}

InputRequest HallOfFameNameRequest() {
  return {"Please enter your name.", "Hall of Fame", kAnonymousName};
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
  return {"There is a game in progress, do you want to save?\n"
          "\n"
          "Click 'Yes' to save and start a new game.\n"
          "Click 'No' to start a new game without save.\n"
          "Click 'Cancel' to cancel new game.",
          "Save Game?", MessageIcon::Question, MessageButtons::YesNoCancel};
}

Message JoinGameSavePrompt() {
  return {"Joining a network game will end the current one.\n"
          "Do you want to save the current game first?\n"
          "\n"
          "Click 'Yes' to save the game then join.\n"
          "Click 'No' to join without saving.\n"
          "Click 'Cancel' to continue the current game.",
          "Save Game?", MessageIcon::Question, MessageButtons::YesNoCancel};
}

Message LoadGameSavePrompt() {
  return {"Loading a game will end the current one.\n"
          "Do you want to save the current game first?\n"
          "\n"
          "Click 'Yes' to save the game then load a game.\n"
          "Click 'No' to load a game without saving.\n"
          "Click 'Cancel' to continue the current game.",
          "Save Game?", MessageIcon::Question, MessageButtons::YesNoCancel};
}

Message ExitSavePrompt() {
  return {"There is currently a game in progress.\n"
          "Do you want to save the game before exiting?\n"
          "\n"
          "Click 'Yes' to save then exit.\n"
          "Click 'No' to exit without saving.\n"
          "Click 'Cancel' to continue game.",
          "Save Game?", MessageIcon::Question, MessageButtons::YesNoCancel};
}

Message CantSaveYetMessage() {
  return {"Please select a pile first.", "Cant save yet", MessageIcon::Exclamation,
          MessageButtons::Ok};
}

Message DeleteGameQuestion() {
  return {"Are you sure you want to delete the selected game?", "Are you sure?",
          MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No};
}

Message SaveFailedMessage() {
  return {"The game could not be saved: the settings file cannot be written.\n"
          "Check that the disk is not full and that no other program holds the file, "
          "then try again.",
          "Save failed", MessageIcon::Critical, MessageButtons::Ok};
}

Message DeleteFailedMessage() {
  return {"The game could not be deleted: the settings file cannot be written.\n"
          "Check that the disk is not full and that no other program holds the file, "
          "then try again.",
          "Delete failed", MessageIcon::Critical, MessageButtons::Ok};
}

Message SettingsNotStoredMessage() {
  return {"Your changes could not be saved, so nothing has been changed.\n"
          "The disk may be full, or the settings file may not be writable.",
          "Error", MessageIcon::Exclamation, MessageButtons::Ok};
}

Message DuplicateKeysMessage() {
  return {"There are duplicate key assignments.\nContinue anyway?\n\n"
          "Click 'OK' to use current keys.\nClick 'Cancel' to edit keys.",
          "WARNING!", MessageIcon::Exclamation, MessageButtons::OkCancel};
}

Message KeysNotStoredMessage() {
  return {"The new keys could not be stored, so the keys have not been changed.\n"
          "Check that the settings file can be written, then try again.",
          "Keys", MessageIcon::Exclamation, MessageButtons::Ok};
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
