#pragma once
// Who plays each side, as the options dialog edits it: a click on a
// player's picture moves just that player on to the next control.

#include "engine/seats.h"

namespace tavik {

// The seats the dialog shows for a stored control mode. Two mice belong to
// a game across two machines and are never stored: they show as mode 0.
Seats ChoiceOf(int controlMode);

// A click on player's control picture: he moves on to the next control
// (Mouse, Keys, Computer, Mouse, ...), and when that is the other player's
// and only one player may have it, the other player moves on too. Both
// players may use keys, but never both the mouse nor both the computer.
Seats AdvanceControl(Seats seats, int player);

}  // namespace tavik
