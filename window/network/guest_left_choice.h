#pragma once
// The host's one question when his guest has left a game in progress:
// wait for him to come back (the game stays paused and is hosted again),
// play on against the computer, or end the game.

#include <QString>

class QWidget;

namespace tavik {

enum class GuestLeftChoice { Wait, PlayComputer, EndGame };

// Shown modally over `parent`; Enter waits, and so does closing the box.
// The buttons' object names (cmdWait, cmdPlayComputer, cmdEndGame) let
// tests answer it.
GuestLeftChoice AskGuestLeftChoice(QWidget* parent, const QString& guest);

}  // namespace tavik
