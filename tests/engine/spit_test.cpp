#include "tests/engine/game_fixture.h"

namespace tavik::testing {
namespace {

constexpr int kDraw0Bottom = Card(2, 1), kDraw0Top = Card(3, 1);
constexpr int kDraw1Bottom = Card(2, 2), kDraw1Top = Card(3, 2);

class SpitTest : public GameTest {
 protected:
  void Table(bool drawPile0, bool drawPile1, bool spitDelay = true, int controlMode = 2) {
    Layout layout = {{3, {Card(5, 0)}}, {13, {Card(9, 1)}}};
    if (drawPile0) layout.push_back({0, {kDraw0Bottom, kDraw0Top}});
    if (drawPile1) layout.push_back({1, {kDraw1Bottom, kDraw1Top}});
    ArrangeOverRows(layout);
    game.settings.SpitDelay = spitDelay;
    StartPlay(controlMode);
  }

  std::vector<std::string> DigitCalls() const {
    std::vector<std::string> digits;
    for (const std::string& c : view.calls)
      if (c.starts_with("DrawSpitDigit")) digits.push_back(c);
    return digits;
  }

  void ExpectSpitDone() {
    EXPECT_FALSE(game.IsTimerEnabled(GameTimer::Spit));
    EXPECT_TRUE(game.PlayEnabled());
    EXPECT_EQ(game.SpitCountdown, 0);
    EXPECT_EQ(game.WantsSpit, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(view.readyMarker, (std::array<bool, 2>{false, false}));
    EXPECT_TRUE(view.overlays.empty());
  }
};

TEST_F(SpitTest, DelayedSpitCountsThreeTwoOneThenFlips) {
  Table(true, true);
  game.DrawAction(0);
  EXPECT_TRUE(game.WantsSpit[0]);
  EXPECT_TRUE(view.readyMarker[0]);
  EXPECT_FALSE(game.IsTimerEnabled(GameTimer::Spit));
  EXPECT_TRUE(game.PlayEnabled());

  game.DrawAction(1);
  EXPECT_EQ(game.RoundCount, 1);
  EXPECT_TRUE(game.RoundStarted);
  EXPECT_FALSE(game.PlayEnabled());
  EXPECT_TRUE(game.IsTimerEnabled(GameTimer::Spit));
  EXPECT_EQ(game.SpitCountdown, 3);
  EXPECT_EQ(view.overlays, std::set<std::string>{"SPIT_3"});
  EXPECT_EQ(view.cursorShownAt, (std::array<int, 2>{-1, -1}));
  EXPECT_EQ(view.readyMarker, (std::array<bool, 2>{true, true}));

  game.SpitTimerTick();
  EXPECT_EQ(view.overlays, std::set<std::string>{"SPIT_2"});
  game.SpitTimerTick();
  EXPECT_EQ(view.overlays, std::set<std::string>{"SPIT_1"});
  EXPECT_TRUE(game.PileCount(22, 23) == 0);
  game.SpitTimerTick();

  ExpectSpitDone();
  EXPECT_EQ(Cards(22), std::vector<int>{kDraw0Top});
  EXPECT_EQ(Cards(23), std::vector<int>{kDraw1Top});
  EXPECT_EQ(view.cursorShownAt, (std::array<int, 2>{0, 1}));
  EXPECT_EQ(DigitCalls(), (Calls{"DrawSpitDigit(3)", "DrawSpitDigit(3)", "DrawSpitDigit(2)",
                                 "DrawSpitDigit(2)", "DrawSpitDigit(1)", "DrawSpitDigit(1)"}));
}

TEST_F(SpitTest, WithoutDelayTheCardsFlipInTheSecondRequest) {
  Table(true, true, false);
  game.DrawAction(1);
  game.DrawAction(0);
  ExpectSpitDone();
  EXPECT_TRUE(DigitCalls().empty());
  EXPECT_EQ(Cards(22), std::vector<int>{kDraw0Top});
  EXPECT_EQ(Cards(23), std::vector<int>{kDraw1Top});
  EXPECT_EQ(game.RoundCount, 1);
}

TEST_F(SpitTest, AnEmptyDrawPileLosesItsMarkerAndFlipsNothing) {
  Table(false, true, false);
  game.DrawAction(0);
  game.DrawAction(1);
  ExpectSpitDone();
  EXPECT_TRUE(Cards(22).empty());
  EXPECT_EQ(Cards(23), std::vector<int>{kDraw1Top});
  EXPECT_EQ(view.Count("ToggleReadyMarker(0)"), 2);
}

// Options withdraws the requests when the control mode changes, and redraws
// each draw pile without its marker; the countdown still ends in a spit.
TEST_F(SpitTest, ARequestWithdrawnDuringTheCountdownLeavesNoMarkerOnAnEmptyPile) {
  Table(false, true);
  game.DrawAction(0);
  game.DrawAction(1);
  ASSERT_EQ(game.SpitCountdown, 3);
  for (int n = 0; n < 2; ++n) {
    game.WantsSpit[n] = false;
    game.View().DrawPileCard(n, -1);
  }
  view.calls.clear();
  for (int i = 0; i < 3; ++i) game.SpitTimerTick();
  EXPECT_EQ(game.SpitCountdown, 0);
  EXPECT_EQ(view.Count("ToggleReadyMarker(0)"), 0);
  EXPECT_FALSE(view.readyMarker[0]);
  EXPECT_EQ(Cards(23), std::vector<int>{kDraw1Top});
}

TEST_F(SpitTest, TwoEmptyDrawPilesDrawTheGame) {
  Table(false, false);
  game.RoundCount = 2;
  game.HallOfFameEligible = true;
  bool playEnabledDuringMessage = true;
  view.onMessage = [&](const Message&) { playEnabledDuringMessage = game.PlayEnabled(); };
  game.DrawAction(0);
  game.DrawAction(1);
  EXPECT_EQ(view.Count("Message(It's a draw.|Losers|Exclamation|Ok)"), 1);
  EXPECT_FALSE(playEnabledDuringMessage);
  EXPECT_FALSE(game.PlayEnabled());
  EXPECT_FALSE(game.GameInProgress());
  EXPECT_FALSE(view.gameMenuItemsEnabled);
  EXPECT_FALSE(game.HallOfFameEligible);
  EXPECT_EQ(game.RoundCount, 3);
  EXPECT_EQ(game.WantsSpit, (std::array<bool, 2>{false, false}));
  EXPECT_EQ(view.readyMarker, (std::array<bool, 2>{false, false}));
  EXPECT_FALSE(game.IsTimerEnabled(GameTimer::Spit));
  EXPECT_EQ(game.SpitCountdown, 0);
  EXPECT_EQ(game.PileCount(RowPile(0, 0, 1)), 1);  // the cards stay on the table
}

// Every pair of draw piles, with and without the countdown: each player who
// has a draw pile flips its top card onto his play pile; one without keeps
// nothing but loses his marker; with neither, the game is a draw.
TEST_F(SpitTest, SpitOutcomeFollowsTheDrawPiles) {
  struct Case {
    bool drawPile0, drawPile1, spitDelay;
    std::vector<int> pile22, pile23;
    bool drawnGame;
  };
  const Case cases[] = {
      {true, true, true, {kDraw0Top}, {kDraw1Top}, false},
      {true, true, false, {kDraw0Top}, {kDraw1Top}, false},
      {false, true, true, {}, {kDraw1Top}, false},
      {false, true, false, {}, {kDraw1Top}, false},
      {true, false, true, {kDraw0Top}, {}, false},
      {true, false, false, {kDraw0Top}, {}, false},
      {false, false, true, {}, {}, true},
      {false, false, false, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "draw piles " << c.drawPile0 << c.drawPile1 << " delay " << c.spitDelay);
    view.Clear();
    game.WantsSpit = {false, false};
    game.SpitCountdown = 0;
    Table(c.drawPile0, c.drawPile1, c.spitDelay);
    game.DrawAction(0);
    game.DrawAction(1);
    for (int tick = 0; tick < 3 && game.IsTimerEnabled(GameTimer::Spit); ++tick)
      game.SpitTimerTick();
    EXPECT_EQ(Cards(22), c.pile22);
    EXPECT_EQ(Cards(23), c.pile23);
    EXPECT_EQ(view.messages.size(), c.drawnGame ? 1u : 0u);
    EXPECT_EQ(game.GameInProgress(), !c.drawnGame);
    EXPECT_EQ(game.PlayEnabled(), !c.drawnGame);
    EXPECT_FALSE(game.IsTimerEnabled(GameTimer::Spit));
    EXPECT_EQ(game.WantsSpit, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(view.readyMarker, (std::array<bool, 2>{false, false}));
    EXPECT_TRUE(view.overlays.empty());
  }
}

TEST_F(SpitTest, OnlyTheFirstSpitOfARoundCountsIt) {
  Table(true, true, false);
  game.RoundCount = 1;
  game.DrawAction(0);
  game.DrawAction(1);
  game.DrawAction(0);
  game.DrawAction(1);
  EXPECT_EQ(game.RoundCount, 2);
  EXPECT_EQ(Cards(22), (std::vector<int>{kDraw0Top, kDraw0Bottom}));
}

TEST_F(SpitTest, ARequestMadeAndWithdrawnLeavesTheTable) {
  Table(true, true);
  game.DrawAction(0);
  game.DrawAction(0);
  EXPECT_EQ(view.calls, (Calls{"ToggleReadyMarker(0)", "ToggleReadyMarker(0)"}));
  EXPECT_FALSE(game.WantsSpit[0]);
  EXPECT_FALSE(view.readyMarker[0]);
}

TEST_F(SpitTest, ARequestDropsTheSelectionFirst) {
  Table(true, true);
  game.RowAction(0, 0);
  view.Clear();
  game.DrawAction(0);
  EXPECT_EQ(game.SelectedRow[0], -1);
  EXPECT_EQ(view.calls, (Calls{"DrawPileCard(3,-1)", "ToggleReadyMarker(0)"}));
}

TEST_F(SpitTest, PausingHoldsTheCountdownAndUnpausingResumesIt) {
  Table(true, true);
  game.DrawAction(0);
  game.DrawAction(1);
  game.SpitTimerTick();
  ASSERT_EQ(game.SpitCountdown, 2);

  game.PauseCommand();
  EXPECT_EQ(view.overlays, std::set<std::string>{"PAUSED"});
  const size_t before = view.calls.size();
  for (int i = 0; i < 5; ++i) game.SpitTimerTick();
  EXPECT_EQ(view.calls.size(), before);
  EXPECT_EQ(game.SpitCountdown, 2);
  EXPECT_EQ(game.PileCount(22, 23), 0);
  EXPECT_TRUE(game.IsTimerEnabled(GameTimer::Spit));

  game.PauseCommand();
  EXPECT_EQ(view.overlays, std::set<std::string>{"SPIT_2"});
  game.SpitTimerTick();
  EXPECT_EQ(view.overlays, std::set<std::string>{"SPIT_1"});
  game.SpitTimerTick();
  ExpectSpitDone();
  EXPECT_EQ(game.PileCount(22, 23), 2);
}

// The computer joins inside the human's request; the outer call must then
// find the spit begun or done and not start it a second time.
class ComputerJoinTest : public SpitTest {
 protected:
  JoiningComputer computer{game, 1};
  void Join(bool drawPiles, bool spitDelay) {
    Table(drawPiles, drawPiles, spitDelay, 5);  // keyboard and computer
    game.SetComputerHook(&computer);
    game.DrawAction(0);
    EXPECT_GE(computer.calls, 1);
    EXPECT_EQ(game.RoundCount, 1);
  }
};

TEST_F(ComputerJoinTest, WithDelayOneCountdownStarts) {
  Join(true, true);
  EXPECT_EQ(view.Count("Timer(Spit,on)"), 1);
  EXPECT_EQ(DigitCalls(), Calls{"DrawSpitDigit(3)"});
  EXPECT_EQ(game.SpitCountdown, 3);
}

TEST_F(ComputerJoinTest, WithoutDelayTheCardsFlipOnce) {
  Join(true, false);
  ExpectSpitDone();
  EXPECT_EQ(game.PileCount(22), 1);
  EXPECT_EQ(game.PileCount(23), 1);
}

TEST_F(ComputerJoinTest, EmptyDrawPilesDrawTheGameOnce) {
  Join(false, true);
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_FALSE(game.GameInProgress());
}

TEST_F(ComputerJoinTest, NoComputerIsAskedWhenTwoHumansPlay) {
  Table(true, true, true, 2);
  game.SetComputerHook(&computer);
  game.DrawAction(0);
  EXPECT_EQ(computer.calls, 0);
  EXPECT_FALSE(game.WantsSpit[1]);
}

}  // namespace
}  // namespace tavik::testing
