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

// The about box's portrait, when clicked.
Message PortraitMessage();

// Shows the box modally over parent (nullptr before the window exists) and
// returns the button pressed. Enter presses the message's default answer,
// or its first button when it names none.
MessageAnswer ShowMessageBox(QWidget* parent, const Message& message);

}  // namespace tavik
