#pragma once
// A game's whole state as the table shows it: everything a copy of the game
// needs to stand exactly where the game stands, whatever it missed, without
// the rules or the random numbers that led there. A game across two machines
// sends it after each change.

#include <array>
#include <cstdint>

#include "engine/piles.h"

namespace tavik {

struct GameSnapshot {
  std::array<int16_t, kCardCount> cardOrder{};  // a permutation of 0..51
  std::array<int16_t, 26> pileStart{};          // PileStart[-1..24]: 0, never falling, 52
  std::array<bool, 2> wantsSpit{};
  std::array<int16_t, 2> selectedRow{-1, -1};  // -1..4
  std::array<int16_t, 2> cursorPile{-1, -1};   // -1..23
  bool gameInProgress = false;
  bool paused = false;
  bool playEnabled = false;
  int16_t roundCount = 0;  // >= 0
  bool roundStarted = false;
  int16_t spitCountdown = 0;    // 0..3
  int16_t roundWinner = 0;      // 0..2
  int16_t lastRoundWinner = 0;  // 0..2
  int16_t controlMode = 0;      // across two machines 0, 1, 2 or kTwoMice: both players humans
  friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

}  // namespace tavik
