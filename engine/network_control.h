#pragma once
// Who plays with what in a game across two machines: each player uses his
// own mouse or his own keys, as his own options say, and the host's game
// seats both as they choose.

#include <cstdint>

#include "engine/seats.h"

namespace tavik {

// As the messages between the two machines carry it.
enum class PlayerControl : uint8_t { Mouse = 0, Keys = 1 };

// The control a player uses at his own machine, from his stored control
// mode: Player 1's, or Player 2's when the computer plays Player 1.
PlayerControl OwnControl(int16_t controlMode);

// The seats of a game where Player 1 plays with `first` and Player 2 with
// `second`.
Seats NetworkSeats(PlayerControl first, PlayerControl second);

// The control mode of the same game seen from the other side of the table:
// the players change places.
int16_t TurnedControlMode(int16_t controlMode);

}  // namespace tavik
