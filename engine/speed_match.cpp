#include "engine/speed_match.h"

#include <algorithm>

namespace tavik {

SpeedMatch AfterRound(const SpeedMatch& match, bool humanWon) {
  SpeedMatch next = match;
  if (match.humanWonLast && *match.humanWonLast != humanWon)
    next.step = std::max<int16_t>(kSmallestSpeedStep, static_cast<int16_t>(match.step / 2));
  const int moved = match.speed + (humanWon ? next.step : -next.step);
  next.speed = static_cast<int16_t>(std::clamp<int>(moved, kSlowestSpeed, kFastestSpeed));
  next.humanWonLast = humanWon;
  return next;
}

}  // namespace tavik
