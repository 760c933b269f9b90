#include "dialogs/control_choice.h"

#include "engine/settings.h"

namespace tavik {
namespace {

SeatControl Next(SeatControl control) {
  return static_cast<SeatControl>((static_cast<int>(control) + 1) % 3);
}

}  // namespace

Seats ChoiceOf(int controlMode) { return SeatsOf(controlMode == kTwoMice ? 0 : controlMode); }

Seats AdvanceControl(Seats seats, int player) {
  auto& mine = seats[static_cast<size_t>(player)];
  auto& other = seats[static_cast<size_t>(1 - player)];
  mine = Next(mine);
  if (mine == other && mine != SeatControl::Keys) other = Next(other);
  return seats;
}

}  // namespace tavik
