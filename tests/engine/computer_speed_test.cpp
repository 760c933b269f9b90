// Match my speed and the hall of fame: the computer's speed after each
// round's result, the speed a win enters the hall of fame with, and the
// moment a game stops counting for it.
#include "tests/engine/game_fixture.h"

namespace tavik::testing {
namespace {

constexpr int kMouseAgainstComputer = 3;  // Player 1 mouse, the computer Player 2
constexpr int kHuman = 0, kComputer = 1;

// The rounds of one game from speed 800: whether the human won each one, and
// the speed and step after it.
struct RoundResult {
  bool humanWon;
  int speed, step;
};

TEST(SpeedMatch, TheSpeedSettlesWhereTheResultsAlternate) {
  const RoundResult rounds[] = {
      {true, 900, 100},  // up a whole step
      {true, 999, 100},  // up, but never past the fastest
      {false, 949, 50},  // the winner changed: half the step, down
      {false, 899, 50},  // the same winner again: the same step
      {true, 924, 25},   // changed again: half again
      {false, 912, 12},  //
      {true, 922, 10},   // never below the smallest step
      {false, 912, 10},  //
  };
  SpeedMatch match{800, kFirstSpeedStep, std::nullopt};
  for (const RoundResult& r : rounds) {
    match = AfterRound(match, r.humanWon);
    EXPECT_EQ(match.speed, r.speed);
    EXPECT_EQ(match.step, r.step);
    EXPECT_EQ(match.humanWonLast, r.humanWon);
  }
}

TEST(SpeedMatch, NeverSlowerThanTheSlowest) {
  SpeedMatch match{30, kFirstSpeedStep, false};
  match = AfterRound(match, false);
  EXPECT_EQ(match.speed, 0);
  match = AfterRound(match, false);
  EXPECT_EQ(match.speed, 0);
  match = AfterRound(match, true);
  EXPECT_EQ(match.speed, 50);
}

constexpr int kLastCard = Card(6, 0), kOnPlayPile = Card(5, 0);

class MatchSpeedTest : public GameTest {
 protected:
  MatchSpeedTest() {
    game.settings.ShuffleTimes = 0;
    game.settings.ComputerSpeed = 800;
    game.settings.MatchSpeed = true;
    game.settings.ControlMode = kMouseAgainstComputer;
    game.StartNewGame();
  }

  // Player p plays the last card of his rows onto his own play pile, with
  // cards left in his draw pile (the round ends, the game goes on) or none
  // and the other play pile empty (he wins the game).
  void WinRound(int p, bool lastRound = false) {
    const int l = 1 - p;
    Layout layout = {{RowPile(p, 0, 1), {kLastCard}}, {kPlayPile1 + p, {kOnPlayPile}}};
    if (!lastRound) layout.push_back({p, {Card(2, 3)}});
    Arrange(layout, l);
    game.RoundWinner = 0;
    game.SelectedRow = {-1, -1};
    game.WantsSpit = {false, false};
    game.SetPlayEnabled(true);
    game.RoundStarted = true;
    ++game.RoundCount;
    game.SelectedRow[p] = 0;
    game.PlayAction(p, p);
    // A human round winner picks; the computer has picked at once.
    if (game.RoundWinner > 0) game.PlayAction(p, p);
  }
};

TEST_F(MatchSpeedTest, EachRoundMovesTheSpeedAndTellsIt) {
  WinRound(kHuman);
  EXPECT_EQ(game.settings.ComputerSpeed, 900);
  EXPECT_EQ(view.Count("ComputerSpeed(900)"), 1);
  EXPECT_EQ(game.Notice, (GameNotice{NoticeKind::ComputerSpeedMatched, 900, FameLoss::None}));
  WinRound(kComputer);
  EXPECT_EQ(game.settings.ComputerSpeed, 850);
  EXPECT_EQ(view.Count("ComputerSpeed(850)"), 1);
  // Matching keeps the game in the hall of fame.
  EXPECT_TRUE(game.HallOfFameEligible);
  // The notice stands until the next round's first spit.
  game.DrawAction(0);
  game.DrawAction(1);
  EXPECT_FALSE(game.Notice.has_value());
}

TEST_F(MatchSpeedTest, OffTheSpeedStaysAsChosen) {
  game.settings.MatchSpeed = false;
  WinRound(kHuman);
  WinRound(kComputer);
  EXPECT_EQ(game.settings.ComputerSpeed, 800);
  EXPECT_EQ(view.Count("ComputerSpeed("), 0);
  EXPECT_FALSE(game.Notice.has_value());
}

TEST_F(MatchSpeedTest, TwoHumansAreNotMatched) {
  game.SeatPlayers(SeatsOf(2));
  WinRound(kHuman);
  EXPECT_EQ(game.settings.ComputerSpeed, 800);
}

TEST_F(MatchSpeedTest, TheGamesLastRoundLeavesTheSpeedAlone) {
  WinRound(kHuman, true);
  EXPECT_FALSE(game.GameInProgress());
  EXPECT_EQ(game.settings.ComputerSpeed, 800);
}

// A win enters the hall of fame with the lowest speed the computer played at.
TEST_F(MatchSpeedTest, AWinEntersWithTheLowestSpeedOfTheGame) {
  struct Case {
    const char* name;
    std::vector<int> roundWinners;
    int entrySpeed;
  };
  const Case cases[] = {
      {"never moved", {}, 800},
      {"only up", {kHuman, kHuman}, 800},
      {"down, then up again", {kComputer, kComputer, kHuman}, 600},
      {"up, then down below the start", {kHuman, kComputer, kComputer, kComputer}, 750},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.settings.ComputerSpeed = 800;
    game.StartNewGame();
    for (int winner : c.roundWinners) WinRound(winner);
    view.Clear();
    WinRound(kHuman, true);
    EXPECT_EQ(view.hallOfFame, (std::vector<std::pair<int, int>>{
                                   {c.entrySpeed, static_cast<int>(c.roundWinners.size()) + 1}}));
    view.hallOfFame.clear();
  }
}

TEST_F(MatchSpeedTest, ANewGameStartsMatchingAfreshFromTheSpeedReached) {
  WinRound(kHuman);
  WinRound(kComputer);  // step 50
  game.StartNewGame();
  EXPECT_EQ(game.settings.ComputerSpeed, 850);
  EXPECT_FALSE(game.Notice.has_value());
  WinRound(kComputer);
  EXPECT_EQ(game.settings.ComputerSpeed, 750);  // a whole step again
  view.Clear();
  WinRound(kHuman, true);
  EXPECT_EQ(view.hallOfFame, (std::vector<std::pair<int, int>>{{750, 2}}));
}

// The moment a change takes the game out of the hall of fame, the players
// are told, and the winner later learns why his win did not count.
TEST_F(MatchSpeedTest, AChangeThatTakesTheGameOutOfTheHallOfFameIsTold) {
  struct Case {
    const char* name;
    std::function<void(Game&)> change;
    std::optional<FameLoss> loss;  // none: the game still counts, nothing told
  };
  const Case cases[] = {
      {"the speed after the first spit", [](Game& g) { g.ChangeComputerSpeed(500); },
       FameLoss::SpeedChanged},
      {"the computer leaves", [](Game& g) { g.SeatPlayers(SeatsOf(2)); }, FameLoss::PlayersChanged},
      {"the computer changes sides", [](Game& g) { g.SeatPlayers(SeatsOf(4)); },
       FameLoss::PlayersChanged},
      {"the human changes his control", [](Game& g) { g.SeatPlayers(SeatsOf(5)); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.settings.ComputerSpeed = 800;
    game.settings.ControlMode = kMouseAgainstComputer;
    game.StartNewGame();
    game.RoundCount = 1;
    c.change(game);
    if (c.loss) {
      EXPECT_FALSE(game.HallOfFameEligible);
      EXPECT_EQ(game.HallOfFameLoss, *c.loss);
      ASSERT_TRUE(game.Notice.has_value());
      EXPECT_EQ(game.Notice->kind, NoticeKind::OutOfHallOfFame);
      EXPECT_EQ(game.Notice->loss, *c.loss);
    } else {
      EXPECT_TRUE(game.HallOfFameEligible);
      EXPECT_EQ(game.HallOfFameLoss, FameLoss::None);
      EXPECT_FALSE(game.Notice.has_value());
    }
  }
}

TEST_F(MatchSpeedTest, AGameOutOfTheHallOfFameIsToldOnlyOnce) {
  game.RoundCount = 1;
  game.ChangeComputerSpeed(500);
  game.Notice.reset();
  game.ChangeComputerSpeed(600);
  EXPECT_FALSE(game.Notice.has_value());
  EXPECT_EQ(game.HallOfFameLoss, FameLoss::SpeedChanged);
}

TEST_F(MatchSpeedTest, BeforeTheFirstSpitANewSpeedStillCounts) {
  game.ChangeComputerSpeed(500);
  EXPECT_TRUE(game.HallOfFameEligible);
  EXPECT_FALSE(game.Notice.has_value());
}

}  // namespace
}  // namespace tavik::testing
