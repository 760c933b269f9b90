#pragma once
// Lays out any table directly: the listed cards on their piles, bottom card
// first; every other card goes to one pile (the deck unless told) in code
// order. A card listed twice fails the test.

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/piles.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {

using PileLayout = std::vector<std::pair<int, std::vector<int>>>;

inline void ArrangePiles(Game& game, const PileLayout& piles, int restPile = kDeckPile) {
  std::array<std::vector<int>, 25> content;
  std::array<bool, kCardCount> used{};
  for (const auto& [pile, cards] : piles) {
    for (int c : cards) {
      if (used[c]) {
        ADD_FAILURE() << "card " << c << " laid out twice";
        return;
      }
      used[c] = true;
    }
    content[pile + 1] = cards;
  }
  for (int c = 0; c < kCardCount; ++c)
    if (!used[c]) content[restPile + 1].push_back(c);
  LayPiles(game, content);
}

}  // namespace tavik::testing
