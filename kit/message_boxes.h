#pragma once
// The one place where the program's message boxes are built, so that every
// box shows its fixed text, title, icon and buttons the same way, and tests
// can find and answer them as the modal widget of the moment.

#include <string>

#include "engine/message.h"

class QWidget;

namespace tavik {

// The start-up refusals: another copy runs; the card library's cards are
// too small to lay out the table.
Message AlreadyRunningMessage();
Message CardSizeMessage(int cardWidth, int cardHeight);

// The hall of fame's Clear asks twice, No being the default both times; and
// what a person is told when the hall of fame cannot be stored.
Message ClearHallOfFameQuestion();
Message ClearHallOfFameWarning();
Message HallOfFameNotSavedMessage();
Message HallOfFameNotClearedMessage();

// An input box: a prompt, a title, and the text it starts with.
struct InputRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
};

// The winner's name for the hall of fame.
InputRequest HallOfFameNameRequest();

// Shows the box modally over parent and returns the text as typed, or an
// empty text when the box was cancelled.
std::string ShowInputBox(QWidget* parent, const InputRequest& request);
// The save prompts before New Game, Load Game and Exit.
Message NewGameSavePrompt();
Message LoadGameSavePrompt();
Message JoinGameSavePrompt();
Message ExitSavePrompt();

// The save and load dialog: a save refused while a round winner picks a
// play pile; the question before deleting a slot; a slot that could not be
// written or removed.
Message CantSaveYetMessage();
Message DeleteGameQuestion();
Message SaveFailedMessage();
Message DeleteFailedMessage();
// A dialog's OK could not store its changes; the dialog stays open and
// nothing has changed.
Message SettingsNotStoredMessage();
// The keys dialog's OK: two lists share a key; the new keys could not be
// stored (nothing was changed).
Message DuplicateKeysMessage();
Message KeysNotStoredMessage();
// The about box's portrait, when clicked.
Message PortraitMessage();

// Shows the box modally over parent (nullptr before the window exists) and
// returns the button pressed. Enter presses the message's default answer,
// or its first button when it names none.
MessageAnswer ShowMessageBox(QWidget* parent, const Message& message);

}  // namespace tavik
