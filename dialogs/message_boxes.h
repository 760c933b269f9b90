#pragma once
// The one place where the program's message boxes are built, so that every
// box shows its fixed text, title, icon and buttons the same way, and tests
// can find and answer them as the modal widget of the moment.

#include "engine/message.h"

class QWidget;

namespace tavik {

// The start-up refusals: another copy runs; the card library's cards are
// too small to lay out the table.
Message AlreadyRunningMessage();
Message CardSizeMessage(int cardWidth, int cardHeight);

// The save prompts before New Game, Load Game and Exit.
Message NewGameSavePrompt();
Message LoadGameSavePrompt();
Message ExitSavePrompt();

// The save and load dialog: a save refused while a round winner picks a
// play pile; the question before deleting a slot; a slot that could not be
// written or removed.
Message CantSaveYetMessage();
Message DeleteGameQuestion();
Message SaveFailedMessage();
Message DeleteFailedMessage();

// Shows the box modally over parent (nullptr before the window exists) and
// returns the button pressed. Enter presses the message's default answer,
// or its first button when it names none.
MessageAnswer ShowMessageBox(QWidget* parent, const Message& message);

}  // namespace tavik
