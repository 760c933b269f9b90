#pragma once
// A game wired to a recording view, and ways to lay out any table directly.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "tests/support/card_codes.h"
#include "tests/support/card_layout.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {

using Layout = PileLayout;

// Answers a spit request the way the computer player does when it has
// nothing else to do: it joins at once.
class JoiningComputer final : public ComputerHook {
 public:
  JoiningComputer(Game& game, int player) : game_(game), player_(player) {}
  void ComputerAnswerSpit() override {
    ++calls;
    if (!game_.WantsSpit[player_] && game_.WantsSpit[1 - player_]) game_.DrawAction(player_);
  }
  int calls = 0;

 private:
  Game& game_;
  int player_;
};

class GameTest : public ::testing::Test {
 protected:
  GameTest() { view.Watch(game); }

  // Puts the listed cards on their piles, bottom card first. Every other card
  // goes to restPile in code order (the deck unless told).
  void Arrange(const Layout& piles, int restPile = kDeckPile) {
    ArrangePiles(game, piles, restPile);
  }

  // A table a game in progress can show: the listed cards, and every other
  // card face down on the rows the layout leaves free (four at most), then
  // face up on its free face-up piles, one rank to a pile.
  void ArrangeOverRows(const Layout& piles) {
    std::vector<int> spare = SpareCards(piles);
    Layout full = piles;
    const auto listed = [&](int pile) {
      return std::any_of(piles.begin(), piles.end(),
                         [&](const auto& p) { return p.first == pile; });
    };
    for (int faceUp : {0, 1})
      for (int player = 0; player < 2; ++player)
        for (int r = 0; r < kRowCount && !spare.empty(); ++r) {
          const int pile = RowPile(player, r, faceUp);
          if (listed(pile)) continue;
          std::vector<int> cards;
          while (!spare.empty() && cards.size() < 4 &&
                 (faceUp == 0 || cards.empty() || Rank(spare.front()) == Rank(cards.front()))) {
            cards.push_back(spare.front());
            spare.erase(spare.begin());
          }
          full.push_back({pile, cards});
        }
    ASSERT_TRUE(spare.empty()) << spare.size() << " cards do not fit on the rows";
    Arrange(full);
  }

  // Every other card goes under the listed cards of one pile.
  void ArrangeUnder(const Layout& piles, int pile) {
    Layout full;
    std::vector<int> under = SpareCards(piles);
    for (const auto& [p, cards] : piles) {
      if (p == pile)
        under.insert(under.end(), cards.begin(), cards.end());
      else
        full.push_back({p, cards});
    }
    full.push_back({pile, under});
    Arrange(full);
  }

  // A running game with play enabled and the table repainted, as after a
  // loaded game; the record starts empty.
  void StartPlay(int controlMode = 2) {
    game.settings.ControlMode = static_cast<int16_t>(controlMode);
    game.SetGameInProgress(true);
    game.SetPlayEnabled(true);
    view.RedrawTable();
    view.Clear();
  }

  std::vector<int> Cards(int pile) const {
    std::vector<int> cards;
    for (int i = game.PileStart()[pile]; i < game.PileStart()[pile + 1]; ++i)
      cards.push_back(game.CardOrder()[i]);
    return cards;
  }

  // CardOrder a permutation, PileStart fixed at both ends and never falling.
  void ExpectConsistent() const {
    std::vector<int16_t> order(game.CardOrder().begin(), game.CardOrder().end());
    std::sort(order.begin(), order.end());
    for (int i = 0; i < kCardCount; ++i) ASSERT_EQ(order[i], i);
    ASSERT_EQ(game.PileStart()[kDeckPile], 0);
    ASSERT_EQ(game.PileStart()[kEndMarker], kCardCount);
    for (int p = kDeckPile; p < kEndMarker; ++p)
      ASSERT_LE(game.PileStart()[p], game.PileStart()[p + 1]);
  }

  static std::vector<int> SpareCards(const Layout& piles) {
    std::vector<bool> used(kCardCount);
    for (const auto& pile : piles)
      for (int c : pile.second) used[c] = true;
    std::vector<int> spare;
    for (int c = 0; c < kCardCount; ++c)
      if (!used[c]) spare.push_back(c);
    return spare;
  }

  RecordingView view;
  SequenceRandom random{{0.1, 0.7, 0.4, 0.9, 0.25, 0.55}};
  Game game{view, random};
};

using Calls = std::vector<std::string>;

}  // namespace tavik::testing
