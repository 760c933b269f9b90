#include "engine/seats.h"

#include <algorithm>
#include <iterator>

#include "engine/piles.h"

namespace tavik {
namespace {

using enum SeatControl;

// Indexed by control mode. Two mice exist only across two machines, each
// player at his own.
constexpr Seats kSeatsOfMode[] = {
    {Mouse, Keys},     {Keys, Mouse},    {Keys, Keys},     {Mouse, Computer},
    {Computer, Mouse}, {Keys, Computer}, {Computer, Keys}, {Mouse, Mouse},
};

}  // namespace

Seats SeatsOf(int controlMode) {
  if (controlMode < 0 || controlMode >= static_cast<int>(std::size(kSeatsOfMode)))
    return kSeatsOfMode[0];
  return kSeatsOfMode[controlMode];
}

std::optional<int16_t> ControlModeOf(const Seats& seats) {
  const auto found = std::find(std::begin(kSeatsOfMode), std::end(kSeatsOfMode), seats);
  if (found == std::end(kSeatsOfMode)) return std::nullopt;
  return static_cast<int16_t>(found - std::begin(kSeatsOfMode));
}

int ComputerSeat(const Seats& seats) {
  const auto found = std::find(seats.begin(), seats.end(), Computer);
  return found == seats.end() ? kNoPlayer : static_cast<int>(found - seats.begin());
}

}  // namespace tavik
