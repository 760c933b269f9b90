#pragma once
// Who plays with what in a game across two machines: each player uses his
// own mouse or his own keys, as his own options say, and the host's game
// plays by the control mode that both choices make.

#include <cstdint>

namespace tavik {

enum class PlayerControl : uint8_t { Mouse = 0, Keys = 1 };

// The control a player uses at his own machine, from his stored control
// mode: Player 1's, or Player 2's when the computer plays Player 1.
PlayerControl OwnControl(int16_t controlMode);

// The control mode of a game where Player 1 plays with `first` and Player 2
// with `second`.
int16_t NetworkControlMode(PlayerControl first, PlayerControl second);

// The same game seen from the other side of the table: the players change
// places.
int16_t TurnedControlMode(int16_t controlMode);

}  // namespace tavik
