#pragma once
// Who plays each side, as the options dialog edits it: one kind per player
// rather than the game's single control mode, so that a click on a player's
// picture can move just that player on to the next kind.

#include <array>

namespace tavik {

enum ControlKind : int { kMouse = 0, kKeyboard = 1, kComputer = 2 };

// The kinds of Player 1 and Player 2.
using ControlChoice = std::array<ControlKind, 2>;

// The kinds a control mode gives each player, and back. Both players may use
// the keyboard, but never both the mouse nor both the computer: such a pair
// has no mode and gives mode 0.
ControlChoice ControlChoiceOf(int controlMode);
int ControlModeOf(const ControlChoice& choice);

// A click on player's control picture: he moves on to the next kind (Mouse,
// Keyboard, Computer, Mouse, ...), and when that is the other player's kind
// and only one player may have it, the other player moves on too.
ControlChoice AdvanceControl(ControlChoice choice, int player);

}  // namespace tavik
