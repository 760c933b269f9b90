#pragma once
// A game laid out on the worked-example table (cards 60 x 80, default gaps,
// a 700 x 500 table: column gap 22, row gap 25), and ways to put any cards on
// any piles.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "table/table_layout.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {

// rank 1 = A .. 13 = K; suit 0..3.
constexpr int Card(int rank, int suit = 0) { return (rank - 1) * 4 + suit; }

using Calls = std::vector<std::string>;
using PileContents = std::initializer_list<std::pair<int, std::vector<int>>>;

// Puts the listed cards on their piles, bottom card first; every other card
// goes to the deck pile, which is never shown.
inline void Arrange(Game& game, PileContents piles) {
  std::array<std::vector<int>, 25> content;
  std::array<bool, kCardCount> used{};
  for (const auto& [pile, cards] : piles) {
    for (int c : cards) used[c] = true;
    content[pile + 1] = cards;
  }
  for (int c = 0; c < kCardCount; ++c)
    if (!used[c]) content[0].push_back(c);
  int at = 0;
  for (int p = kDeckPile; p <= kPlayPile2; ++p) {
    game.PileStart[p] = static_cast<int16_t>(at);
    for (int c : content[p + 1]) game.CardOrder[at++] = static_cast<int16_t>(c);
  }
}

// `count` consecutive codes from `first`, for piles whose faces do not matter.
inline std::vector<int> SomeCards(int first, int count) {
  std::vector<int> cards;
  for (int i = 0; i < count; ++i) cards.push_back(first + i);
  return cards;
}

class TableFixture : public ::testing::Test {
 protected:
  TableFixture() {
    game.settings.FaceDownGap = 1.0f / 24;
    game.settings.FaceUpGap = 1.0f / 6;
    layout.ColumnGap = 22;
    layout.RowGap = 25;
    view.Watch(game);
  }

  RecordingView view;
  SequenceRandom random{{0.5}};
  Game game{view, random};
  TableLayout layout{60, 80};
};

}  // namespace tavik::testing
