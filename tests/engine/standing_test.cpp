// Where the game stands, asked of the game itself: its phase, the winner of
// a won game, whether a refused move still describes the table, and what the
// options dialog's changes of control mode and speed do to the hall of fame
// and to standing requests. Each state is reached as a game reaches it.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/game_fixture.h"

namespace tavik::testing {
namespace {

void Deal(Game& game, int mode = 2) {
  game.settings.ControlMode = static_cast<int16_t>(mode);
  game.StartNewGame();
}

void Spit(Game& game) {
  game.DrawAction(0);
  game.DrawAction(1);
}

class StandingTest : public GameTest {
 protected:
  StandingTest() { game.settings.ShuffleTimes = 0; }
  void Deal(int mode = 2) { testing::Deal(game, mode); }
  void Spit() { testing::Spit(game); }
};

// A game of its own for every case, unshuffled, without the spit's delay.
struct FreshGame {
  FreshGame() {
    view.Watch(game);
    game.settings.ShuffleTimes = 0;
  }
  RecordingView view;
  SequenceRandom random{{0.5}};
  Game game{view, random};
};

// Player 0 plays his last card, an 8 on a 7, with his draw pile and the
// other play pile empty: he has won the game.
void LastCardPlayed(Game& game) {
  ArrangePiles(game, {{3, {Card(8)}}, {22, {Card(7)}}}, 1);
  game.SetGameInProgress(true);
  game.SetPlayEnabled(true);
  game.RoundStarted = true;
  game.RoundCount = 3;
  game.SelectedRow[0] = 0;
  game.PlayAction(0, 0);
}

struct PhaseCase {
  const char* name;
  std::function<void(Game&)> reach;
  GamePhase phase;
  int winner;
};

TEST(Standing, EachPhaseAsTheGameReachesIt) {
  // clang-format off
  const PhaseCase cases[] = {
      {"nothing dealt yet", [](Game&) {}, GamePhase::NoGame, -1},
      {"a new game dealt", [](Game& g) { Deal(g); }, GamePhase::RoundStart, -1},
      {"one player asks", [](Game& g) { Deal(g); g.DrawAction(1); }, GamePhase::OneAsked, -1},
      {"both asked, with the countdown",
       [](Game& g) {
         g.settings.SpitDelay = true;
         Deal(g);
         Spit(g);
       },
       GamePhase::Countdown, -1},
      {"in play", [](Game& g) { Deal(g); Spit(g); }, GamePhase::Play, -1},
      {"paused", [](Game& g) { Deal(g); Spit(g); g.PauseCommand(); }, GamePhase::Paused, -1},
      {"dealing: play off", [](Game& g) { Deal(g); g.SetPlayEnabled(false); },
       GamePhase::Dealing, -1},
      {"the game won", LastCardPlayed, GamePhase::GameWon, 0},
      {"the game ended otherwise", [](Game& g) { Deal(g); g.SetGameInProgress(false); },
       GamePhase::GameOver, -1},
  };
  // clang-format on
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshGame fresh;
    c.reach(fresh.game);
    EXPECT_EQ(fresh.game.Phase(), c.phase);
    EXPECT_EQ(fresh.game.GameWinner(), c.winner);
  }
}

TEST_F(StandingTest, RowCardsCountsBothHalvesOfEveryRow) {
  Deal();
  EXPECT_EQ(game.RowCards(0), 15);
  EXPECT_EQ(game.RowCards(1), 15);
  Arrange({{2, {Card(1), Card(2)}}, {3, {Card(5)}}, {11, {Card(9)}}, {21, {Card(10)}}});
  EXPECT_EQ(game.RowCards(0), 4);
  EXPECT_EQ(game.RowCards(1), 1);
}

// A 7 refused on a J stays refused while that 7 stays chosen, the J stays on
// top and play goes on.
TEST_F(StandingTest, ARefusalHoldsWhileTheTableStillRefusesIt) {
  struct Case {
    const char* name;
    std::function<void(Game&)> change;
    bool holds;
  };
  const Case cases[] = {
      {"nothing changed", [](Game&) {}, true},
      {"paused", [](Game& g) { g.PauseCommand(); }, false},
      {"another card chosen", [](Game& g) { g.RowAction(0, 1); }, false},
      {"the selection dropped", [](Game& g) { g.RowAction(0, 0); }, false},
      {"another card on the play pile", [](Game& g) { g.PlayAction(1, 0); }, false},
      {"the other pile changed", [](Game& g) { g.PlayAction(1, 1); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Player 0 holds a 7 and a 2, player 1 a Q; the play piles show J and 3.
    ArrangeOverRows({{3, {Card(7)}},
                     {5, {Card(2)}},
                     {13, {Card(12)}},
                     {22, {Card(11)}},
                     {23, {Card(3)}},
                     {0, {}},
                     {1, {}}});
    game.SetGameInProgress(true);
    game.SetPlayEnabled(true);
    game.RoundStarted = true;
    game.SelectedRow = {0, 0};
    view.refusals.clear();
    game.PlayAction(0, 0);
    ASSERT_EQ(view.refusals.size(), 1u);
    const RefusedMove refused = view.refusals.back();
    EXPECT_EQ(refused.reason, Refusal::NotNeighbours);
    c.change(game);
    EXPECT_EQ(game.RefusalStillHolds(refused), c.holds);
    if (game.Paused()) game.PauseCommand();
  }
}

TEST_F(StandingTest, EachKindOfRefusalHoldsUntilItsCauseIsGone) {
  Deal();
  Spit();
  const RefusedMove asked{0, Refusal::AskedForSpit};
  const RefusedMove nothing{1, Refusal::NothingSelected, kPlayPile1};
  EXPECT_FALSE(game.RefusalStillHolds(asked));
  EXPECT_TRUE(game.RefusalStillHolds(nothing));
  game.DrawAction(0);  // player 0 asks again
  EXPECT_TRUE(game.RefusalStillHolds(asked));
  game.RowAction(1, 0);  // player 1 chooses a card
  EXPECT_FALSE(game.RefusalStillHolds(nothing));
  EXPECT_FALSE(game.RefusalStillHolds(RefusedMove{2, Refusal::AskedForSpit}));  // no such player
}

// A change of control mode to toMode, or of the computer's speed when the
// mode stays.
struct EligibilityCase {
  const char* name;
  bool eligible;
  int fromMode, toMode;
  int rounds;
  bool expected;
};

// The hall of fame is open to a game against the computer from its start:
// a change of the computer's side or of its speed after the first spit
// closes it for good. A game of its own for every case.
TEST(Standing, ControlModeAndSpeedDecideTheHallOfFame) {
  const EligibilityCase cases[] = {
      {"the computer keeps its side", true, 3, 5, 0, true},
      {"the computer changes sides", true, 3, 4, 0, false},
      {"the computer leaves", true, 3, 2, 0, false},
      {"the computer comes in before the first spit", false, 2, 3, 0, true},
      {"the computer comes in after it", false, 2, 3, 1, false},
      {"two humans stay two humans", false, 0, 2, 0, false},
      {"a new speed before the first spit", false, 3, 3, 0, true},
      {"a new speed after it", true, 3, 3, 1, false},
      {"a new speed between two humans", false, 2, 2, 0, false},
  };
  for (const EligibilityCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshGame fresh;
    Game& game = fresh.game;
    Deal(game, c.fromMode);
    game.HallOfFameEligible = c.eligible;
    game.RoundCount = static_cast<int16_t>(c.rounds);
    if (c.toMode != c.fromMode) {
      game.SeatPlayers(SeatsOf(c.toMode));
    } else {
      game.ChangeComputerSpeed(500);
      EXPECT_EQ(game.settings.ComputerSpeed, 500);
    }
    EXPECT_EQ(game.HallOfFameEligible, c.expected);
    EXPECT_EQ(game.settings.ControlMode, c.toMode);
  }
}

TEST_F(StandingTest, ANewControlModeWithdrawsRequestsAndSelections) {
  Deal();
  Spit();
  game.DrawAction(0);    // player 0 asks for a spit
  game.RowAction(1, 2);  // player 1 holds his third row's card
  ASSERT_TRUE(game.WantsSpit[0]);
  ASSERT_TRUE(view.readyMarker[0]);
  ASSERT_EQ(game.SelectedRow[1], 2);
  view.calls.clear();
  game.SeatPlayers(SeatsOf(5));
  EXPECT_FALSE(game.WantsSpit[0]);
  EXPECT_EQ(game.SelectedRow[1], -1);
  EXPECT_FALSE(view.readyMarker[0]);  // the marker is gone from the table
  EXPECT_EQ(view.Count("DrawPileCard(" + std::to_string(RowPile(1, 2, 1)) + ",-1)"), 1);
  game.SeatPlayers({SeatControl::Computer, SeatControl::Computer});  // no such game
  EXPECT_EQ(game.ComputerPlayerIndex(), 1);
  EXPECT_EQ(game.settings.ControlMode, 5);
}

}  // namespace
}  // namespace tavik::testing
