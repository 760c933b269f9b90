#pragma once
// Which of the twelve card backs move, and how: the game starts the back
// animation timer for these, and the table paces their runs by it. The card
// library draws the frames; a test holds the two together.

#include <array>

namespace tavik {

constexpr int kBackDesignCount = 12;

enum class BackMotion {
  Still,
  Loops,              // the next run starts as soon as the last one ends
  PausesBetweenRuns,  // a random wait of 5 to 49 ticks between runs
};

// clang-format off
inline constexpr std::array<BackMotion, kBackDesignCount> kBackMotions = {
    BackMotion::Still, BackMotion::Still, BackMotion::Loops, BackMotion::Still,
    BackMotion::Still, BackMotion::Still, BackMotion::Still, BackMotion::Still,
    BackMotion::Still, BackMotion::Loops, BackMotion::PausesBetweenRuns,
    BackMotion::PausesBetweenRuns,
};
// clang-format on

// DeckBack is 0..11; anything else stands still.
constexpr BackMotion MotionOfBack(int back) {
  return back >= 0 && back < kBackDesignCount ? kBackMotions[back] : BackMotion::Still;
}

}  // namespace tavik
