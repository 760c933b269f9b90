#pragma once
// Match my speed: against one human, the computer's speed follows the
// rounds' results towards the speed at which the human wins about half of
// them. Up by a step after a round the human won, down by one after a round
// the computer won; each time the winner changes, the step halves, down to
// kSmallestSpeedStep, so the speed settles where the results alternate.

#include <cstdint>
#include <optional>

namespace tavik {

constexpr int16_t kFirstSpeedStep = 100;
constexpr int16_t kSmallestSpeedStep = 10;
constexpr int16_t kSlowestSpeed = 0;
constexpr int16_t kFastestSpeed = 999;

struct SpeedMatch {
  int16_t speed = 0;
  int16_t step = kFirstSpeedStep;
  // Whether the human won the last round counted; none before the first.
  std::optional<bool> humanWonLast;
  friend bool operator==(const SpeedMatch&, const SpeedMatch&) = default;
};

// The match after one more round.
SpeedMatch AfterRound(const SpeedMatch& match, bool humanWon);

}  // namespace tavik
