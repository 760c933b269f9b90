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

#include "board/table_layout.h"
#include "cards32/cards32.h"
#include "engine/game.h"
#include "tests/support/card_codes.h"
#include "tests/support/card_layout.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {

using Calls = std::vector<std::string>;
using PileContents = std::initializer_list<std::pair<int, std::vector<int>>>;

// Puts the listed cards on their piles, bottom card first; every other card
// goes under play pile 2, whose top card alone shows (a game in progress
// keeps no card in the deck). Returns how many cards went under it.
inline int ArrangeInPlay(Game& game, const PileLayout& piles) {
  PileLayout layout;
  std::vector<bool> used(kCardCount);
  for (const auto& [pile, cards] : piles)
    for (int c : cards) used[c] = true;
  std::vector<int> under;
  for (int c = 0; c < kCardCount; ++c)
    if (!used[c]) under.push_back(c);
  const int spare = static_cast<int>(under.size());
  for (const auto& [pile, cards] : piles) {
    if (pile == kPlayPile2)
      under.insert(under.end(), cards.begin(), cards.end());
    else
      layout.push_back({pile, cards});
  }
  layout.push_back({kPlayPile2, under});
  ArrangePiles(game, layout);
  return spare;
}

inline void Arrange(Game& game, PileContents piles) { ArrangeInPlay(game, PileLayout(piles)); }

// `count` consecutive codes from `first`, for piles whose faces do not matter.
inline std::vector<int> SomeCards(int first, int count) {
  std::vector<int> cards;
  for (int i = 0; i < count; ++i) cards.push_back(first + i);
  return cards;
}

// A layout for the card library's own card size.
inline TableLayout LibraryLayout() {
  int width = 0;
  int height = 0;
  EXPECT_NE(cdtInit(&width, &height), 0);
  return TableLayout(width, height);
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
