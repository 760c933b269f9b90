// The guest's copy of the host's game, turned round: every pile keeps its
// cards at its new place, seats and rows change sides, and turning round
// twice gives back what was turned.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/invariants.h"
#include "net/game_copy.h"
#include "tests/support/random_player.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {
namespace {

using net::TurnedPile;
using net::TurnedRound;

std::vector<int16_t> CardsOf(const net::GameState& s, int pile) {
  return {s.cardOrder.begin() + s.pileStart[pile + 1], s.cardOrder.begin() + s.pileStart[pile + 2]};
}

struct PileCase {
  int hostPile;
  int guestPile;
};

// The guest is Player 1 of his table: the host's Player 2's draw pile (1) is
// his (0); the host's Player 2's row 5 (face-up pile 21) is his row 1 (3);
// the play piles change sides.
const PileCase kPileCases[] = {
    {1, 0},
    {0, 1},
    {21, 3},
    {20, 2},
    {13, 11},
    {3, 21},
    {11, 13},
    {17, 7},
    {kPlayPile1, kPlayPile2},
    {kPlayPile2, kPlayPile1},
    {kDeckPile, kDeckPile},
    {99, 99},
};

TEST(GameCopyTest, PilesChangePlacesAsTheTableTurns) {
  for (const PileCase& c : kPileCases) {
    EXPECT_EQ(TurnedPile(c.hostPile), c.guestPile) << c.hostPile;
    EXPECT_EQ(TurnedPile(c.guestPile), c.hostPile) << c.guestPile;
  }
}

TEST(GameCopyTest, ActionsAndRefusalsTurnBack) {
  const PlayerAction cases[] = {
      {0, ActionKind::SelectRow, 0},    {0, ActionKind::PlayOnPile, 0},
      {0, ActionKind::PickPlayPile, 1}, {0, ActionKind::MoveCursor, 3},
      {0, ActionKind::DrawOrSpit, 0},
  };
  const PlayerAction turned[] = {
      {1, ActionKind::SelectRow, 4},    {1, ActionKind::PlayOnPile, 1},
      {1, ActionKind::PickPlayPile, 0}, {1, ActionKind::MoveCursor, 21},
      {1, ActionKind::DrawOrSpit, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(TurnedRound(cases[i]), turned[i]) << i;
    EXPECT_EQ(TurnedRound(turned[i]), cases[i]) << i;
  }
  const RefusedMove move{
      .player = 1, .reason = Refusal::NotNeighbours, .playPile = kPlayPile1, .card = 7, .onto = 30};
  const RefusedMove seen = TurnedRound(move);
  EXPECT_EQ(seen.player, 0);
  EXPECT_EQ(seen.playPile, kPlayPile2);
  EXPECT_EQ(seen.card, 7);
  EXPECT_EQ(seen.onto, 30);
}

// States of whole random games, at every step: each pile's cards go to its
// turned place, the seats' fields change sides, and turning twice is nothing.
TEST(GameCopyTest, EveryStateOfWholeGamesTurnsRoundWhole) {
  RecordingView view;
  MtRandom shuffle(99);
  Game game(view, shuffle);
  std::mt19937 rng(17);
  RandomPlayer player(rng);
  game.settings.ControlMode = 2;
  game.settings.ShuffleTimes = 1000;
  for (int n = 0; n < 5; ++n) {
    game.StartNewGame();
    for (long step = 0; game.GameInProgress(); ++step) {
      ASSERT_LT(step, 50000);
      const int p = std::uniform_int_distribution<int>(0, 1)(rng);
      if (const auto action = player.Choose(game, p)) game.Act(*action);
      const net::GameState host = game.Snapshot();
      const net::GameState guest = TurnedRound(host);
      ASSERT_EQ(TurnedRound(guest), host);
      for (int pile = 0; pile <= kPlayPile2; ++pile)
        ASSERT_EQ(CardsOf(guest, TurnedPile(pile)), CardsOf(host, pile)) << pile;
      for (int seat = 0; seat < 2; ++seat) {
        ASSERT_EQ(guest.wantsSpit[seat], host.wantsSpit[1 - seat]);
        ASSERT_EQ(guest.cursorPile[seat], TurnedPile(host.cursorPile[1 - seat]));
        const int row = host.selectedRow[1 - seat];
        ASSERT_EQ(guest.selectedRow[seat], row == -1 ? -1 : kRowCount - 1 - row);
      }
      // The copy is a game the rules could be in.
      Game copy(view, shuffle);
      copy.settings = game.settings;
      copy.Restore(guest);
      ASSERT_EQ(copy.RowCards(0), game.RowCards(1));
      ASSERT_EQ(copy.Phase(), game.Phase());
    }
  }
}

}  // namespace
}  // namespace tavik::testing
