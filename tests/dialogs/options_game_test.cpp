// What the options dialog's OK does to a game under way: the hall of fame,
// the computer's timer, the spit countdown, requests and selections, the
// keyboard cursors.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "engine/piles.h"
#include "tests/dialogs/options_fixture.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {
namespace {

using OptionsInGame = OptionsFixture;

struct EligibilityCase {
  const char* what;
  int mode;
  int16_t rounds;
  bool eligible;
  std::vector<int> clicks;  // control pictures clicked, by player
  int speed;                // the new speed, or -1 for none
  bool expected;
};

TEST_F(OptionsInGame, TheHallOfFameStaysOpenOnlyToAGameAgainstTheSameComputer) {
  const EligibilityCase cases[] = {
      {"3 to 5: the computer keeps its side", 3, 1, true, {0}, -1, true},
      {"3 to 4: the computer changes sides", 3, 1, true, {0, 0}, -1, false},
      {"3 to 1: the computer leaves", 3, 1, true, {1}, -1, false},
      {"0 to 3 before the first spit", 0, 0, false, {1}, -1, true},
      {"0 to 3 after the first spit", 0, 1, false, {1}, -1, false},
      {"a new speed after the first spit", 3, 1, true, {}, 700, false},
      {"a new speed before the first spit", 3, 0, false, {}, 700, true},
      {"a new speed with nobody against the computer", 2, 0, false, {}, 700, false},
  };
  for (const EligibilityCase& c : cases) {
    SCOPED_TRACE(c.what);
    game.settings.ComputerSpeed = 800;
    DealIn(c.mode);
    game.RoundCount = c.rounds;
    game.HallOfFameEligible = c.eligible;
    SetPaused(game, true);  // as the Options command leaves it
    Open();
    for (int player : c.clicks)
      QTest::mouseClick(&Button(player == 0 ? "imgControl0" : "imgControl1"), Qt::LeftButton);
    if (c.speed >= 0) Bar("hsbSpeed").setValue(c.speed);
    PressOk();
    EXPECT_EQ(game.HallOfFameEligible, c.expected);
  }
}

struct TimerCase {
  const char* what;
  int mode;
  int clicked;  // -1: none
  bool inProgress;
  bool computerTimer;
};

TEST_F(OptionsInGame, TheComputersTimerRunsExactlyWhileAComputerPlaysAGame) {
  const TimerCase cases[] = {
      {"keyboard players, a computer joins", 2, 1, true, true},
      {"the computer leaves", 3, 1, true, false},
      {"a computer plays on", 3, -1, true, true},
      {"no game", 2, 1, false, false},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.inProgress) {
      DealIn(c.mode);
    } else {
      game.settings.ControlMode = static_cast<int16_t>(c.mode);
      game.SetGameInProgress(false);
      game.SetPlayEnabled(false);
    }
    SetPaused(game, c.inProgress);
    Open();
    if (c.clicked >= 0)
      QTest::mouseClick(&Button(c.clicked == 0 ? "imgControl0" : "imgControl1"), Qt::LeftButton);
    PressOk();
    EXPECT_EQ(view.TimerOn(GameTimer::Computer), c.computerTimer);
    EXPECT_EQ(game.IsTimerEnabled(GameTimer::Computer), c.computerTimer);
    EXPECT_EQ(game.PlayEnabled(), c.inProgress);
    EXPECT_EQ(game.Paused(), c.inProgress);  // OK does not end the pause
  }
}

// Both players have asked for a spit; the countdown shows 3 and the Options
// command has paused the game.
class OptionsDuringCountdown : public OptionsFixture {
 protected:
  void SetUp() override {
    Deal();
    game.DrawAction(0);
    game.DrawAction(1);
    ASSERT_EQ(game.SpitCountdown, 3);
    ASSERT_FALSE(game.PlayEnabled());
    game.PauseCommand();
  }
};

// Play stays off under the countdown's digit, and the computer's timer too,
// even when a computer has just joined: the countdown's end switches play on.
TEST_F(OptionsDuringCountdown, OkKeepsPlayOffUntilTheCountdownEnds) {
  Open();
  QTest::mouseClick(&Button("imgControl1"), Qt::LeftButton);  // Keyboard, Computer
  PressOk();
  EXPECT_EQ(game.settings.ControlMode, 5);
  EXPECT_FALSE(game.PlayEnabled());
  EXPECT_FALSE(view.TimerOn(GameTimer::Computer));
  EXPECT_TRUE(view.TimerOn(GameTimer::Spit));

  game.PauseCommand();
  for (int tick = 0; tick < 3; ++tick) game.SpitTimerTick();
  EXPECT_EQ(game.SpitCountdown, 0);
  EXPECT_TRUE(game.PlayEnabled());
  EXPECT_TRUE(view.TimerOn(GameTimer::Computer));
  EXPECT_EQ(game.PileCount(kPlayPile1), 1);
  EXPECT_EQ(game.PileCount(kPlayPile2), 1);
  EXPECT_TRUE(view.overlays.empty());
}

TEST_F(OptionsDuringCountdown, SpitDelayTurnedOffEndsTheSpitAtTheFirstTickAfterThePause) {
  Open();
  Find<QCheckBox>("chkSpitDelay").setChecked(false);
  PressOk();
  EXPECT_EQ(store.Read("Settings", "SpitDelay", "none"), "No");
  EXPECT_EQ(game.SpitCountdown, 3);  // paused: the tick waits
  EXPECT_FALSE(game.PlayEnabled());

  game.PauseCommand();
  const size_t from = view.calls.size();
  game.SpitTimerTick();
  EXPECT_EQ(game.SpitCountdown, 0);
  EXPECT_TRUE(game.PlayEnabled());
  EXPECT_FALSE(view.TimerOn(GameTimer::Spit));
  EXPECT_EQ(game.PileCount(kPlayPile1), 1);
  for (const std::string& call : view.CallsSince(from))
    EXPECT_TRUE(call != "DrawSpitDigit(2)" && call != "DrawSpitDigit(1)") << call;
  EXPECT_TRUE(view.overlays.empty());
}

TEST_F(OptionsInGame, SpitDelayTurnedOffInAnUnpausedCountdownEndsTheSpitAtOnce) {
  Deal();
  game.DrawAction(0);
  game.DrawAction(1);
  Open();
  Find<QCheckBox>("chkSpitDelay").setChecked(false);
  PressOk();
  EXPECT_EQ(game.SpitCountdown, 0);
  EXPECT_TRUE(game.PlayEnabled());
  EXPECT_EQ(game.PileCount(kPlayPile2), 1);
  EXPECT_TRUE(view.overlays.empty());
}

// A new control mode withdraws spit requests and selections and shows it.
TEST_F(OptionsInGame, ANewControlModeWithdrawsRequestsAndSelections) {
  Deal();
  game.DrawAction(0);  // Player 1 asks for a spit
  const int row = 2;
  game.SelectedRow[1] = row;  // Player 2 has a row selected
  game.PauseCommand();
  Open();
  QTest::mouseClick(&Button("imgControl0"), Qt::LeftButton);  // Computer, Keyboard
  const size_t from = view.calls.size();
  PressOk();
  EXPECT_FALSE(game.WantsSpit[0]);
  EXPECT_FALSE(view.readyMarker[0]);
  EXPECT_EQ(game.SelectedRow[1], -1);
  const std::vector<std::string> calls = view.CallsSince(from);
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      "DrawPileCard(" + std::to_string(RowPile(1, row, 1)) + ",-1)"),
            calls.end());
}

// Switching play on again moves each keyboard cursor to its own draw pile;
// the pile it was on is drawn again without it.
TEST_F(OptionsInGame, AKeyboardCursorMovedHomeLeavesNoPictureBehind) {
  Deal();
  const int row = RowPile(0, 1, 1);
  game.CursorPile[0] = static_cast<int16_t>(row);
  game.View().DrawPileCard(row, -1);
  ASSERT_EQ(view.cursorShownAt[0], row);
  bool redrawnWithout = false;
  view.onCall = [&](const std::string& call) {
    if (call == "DrawPileCard(" + std::to_string(row) + ",-1)" && game.CursorPile[0] != row)
      redrawnWithout = true;
  };
  Open();
  PressOk();
  view.onCall = nullptr;
  EXPECT_EQ(game.CursorPile[0], 0);
  EXPECT_TRUE(redrawnWithout);
}

}  // namespace
}  // namespace tavik::testing
