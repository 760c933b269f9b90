#pragma once
// Who plays each seat: with the mouse, with keys, or the computer. Settings,
// saved games and the messages between two machines keep the game's one
// control mode (0..7); the code reads seats.

#include <array>
#include <cstdint>
#include <optional>

namespace tavik {

// The numbers name the Options dialog's pictures.
enum class SeatControl : uint8_t { Mouse = 0, Keys = 1, Computer = 2 };

// Player 1's seat (bottom), then Player 2's (top).
using Seats = std::array<SeatControl, 2>;

// The seats of a control mode; a mode out of range seats as mode 0.
Seats SeatsOf(int controlMode);
// The control mode that seats them so; none for seats no game has (the
// computer on both).
std::optional<int16_t> ControlModeOf(const Seats& seats);
// The seat the computer plays, or kNoPlayer.
int ComputerSeat(const Seats& seats);
// The same seats seen from the other side of the table.
inline Seats Turned(const Seats& seats) { return {seats[1], seats[0]}; }

}  // namespace tavik
