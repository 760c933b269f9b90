#include "engine/network_control.h"

namespace tavik {
namespace {

SeatControl SeatOf(PlayerControl control) {
  return control == PlayerControl::Mouse ? SeatControl::Mouse : SeatControl::Keys;
}

}  // namespace

PlayerControl OwnControl(int16_t controlMode) {
  const Seats seats = SeatsOf(controlMode);
  const SeatControl own = seats[0] == SeatControl::Computer ? seats[1] : seats[0];
  return own == SeatControl::Mouse ? PlayerControl::Mouse : PlayerControl::Keys;
}

Seats NetworkSeats(PlayerControl first, PlayerControl second) {
  return {SeatOf(first), SeatOf(second)};
}

int16_t TurnedControlMode(int16_t controlMode) {
  return ControlModeOf(Turned(SeatsOf(controlMode))).value_or(controlMode);
}

}  // namespace tavik
