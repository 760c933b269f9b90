#include "engine/network_control.h"
#include "tests/engine/game_fixture.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {
namespace {

using ControlTest = GameTest;

TEST_F(ControlTest, ControlModesGiveEachPlayerOneKindOfControl) {
  struct Case {
    int mode;
    bool keyboard0, keyboard1, mouse0, mouse1;
    int computer;
  };
  const Case cases[] = {
      {0, false, true, true, false, 2},  {1, true, false, false, true, 2},
      {2, true, true, false, false, 2},  {3, false, false, true, false, 1},
      {4, false, false, false, true, 0}, {5, true, false, false, false, 1},
      {6, false, true, false, false, 0}, {kTwoMice, false, false, true, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    game.settings.ControlMode = static_cast<int16_t>(c.mode);
    EXPECT_EQ(game.IsKeyboardPlayer(0), c.keyboard0);
    EXPECT_EQ(game.IsKeyboardPlayer(1), c.keyboard1);
    EXPECT_EQ(game.IsMousePlayer(0), c.mouse0);
    EXPECT_EQ(game.IsMousePlayer(1), c.mouse1);
    EXPECT_EQ(game.ComputerPlayerIndex(), c.computer);
  }
}

// Every stored mode seats the players one way and comes back from its seats;
// seats no game has have no mode, and a mode out of range seats as mode 0.
TEST_F(ControlTest, SeatsAndControlModesMatchOneToOne) {
  for (int16_t mode = 0; mode <= kTwoMice; ++mode)
    EXPECT_EQ(ControlModeOf(SeatsOf(mode)), mode) << mode;
  EXPECT_EQ(ControlModeOf({SeatControl::Computer, SeatControl::Computer}), std::nullopt);
  EXPECT_EQ(SeatsOf(-1), SeatsOf(0));
  EXPECT_EQ(SeatsOf(kTwoMice + 1), SeatsOf(0));
  // Turned round, the computer changes sides with the human it plays.
  EXPECT_EQ(TurnedControlMode(3), 4);
  EXPECT_EQ(TurnedControlMode(5), 6);
  EXPECT_EQ(TurnedControlMode(2), 2);
}

// Across two machines each player keeps the control his own options give
// the human he plays, and the host's game makes both players humans.
TEST_F(ControlTest, ANetworkGameGivesEachPlayerHisOwnControl) {
  const PlayerControl kOwn[] = {PlayerControl::Mouse, PlayerControl::Keys,  PlayerControl::Keys,
                                PlayerControl::Mouse, PlayerControl::Mouse, PlayerControl::Keys,
                                PlayerControl::Keys};
  for (int16_t stored = 0; stored <= 6; ++stored)
    EXPECT_EQ(OwnControl(stored), kOwn[stored]) << stored;

  for (const PlayerControl first : {PlayerControl::Mouse, PlayerControl::Keys}) {
    for (const PlayerControl second : {PlayerControl::Mouse, PlayerControl::Keys}) {
      const int16_t mode = ControlModeOf(NetworkSeats(first, second)).value();
      SCOPED_TRACE(mode);
      game.settings.ControlMode = mode;
      EXPECT_EQ(game.IsMousePlayer(0), first == PlayerControl::Mouse);
      EXPECT_EQ(game.IsKeyboardPlayer(0), first == PlayerControl::Keys);
      EXPECT_EQ(game.IsMousePlayer(1), second == PlayerControl::Mouse);
      EXPECT_EQ(game.IsKeyboardPlayer(1), second == PlayerControl::Keys);
      EXPECT_EQ(game.ComputerPlayerIndex(), kNoPlayer);
      EXPECT_EQ(TurnedControlMode(mode), ControlModeOf(NetworkSeats(second, first)));
    }
  }
}

TEST_F(ControlTest, OnlyBacksTwoNineTenAndElevenAreAnimated) {
  for (int back = 0; back < 12; ++back) {
    game.settings.DeckBack = static_cast<int16_t>(back);
    EXPECT_EQ(game.IsAnimatedBack(), back == 2 || back == 9 || back == 10 || back == 11) << back;
  }
}

TEST_F(ControlTest, GameInProgressSwitchesTheGameMenuItems) {
  game.SetGameInProgress(true);
  EXPECT_TRUE(game.GameInProgress());
  EXPECT_TRUE(view.gameMenuItemsEnabled);
  game.SetGameInProgress(false);
  EXPECT_FALSE(game.GameInProgress());
  EXPECT_EQ(view.calls, (Calls{"GameMenuItems(on)", "GameMenuItems(off)"}));
}

TEST_F(ControlTest, TimersAreRecordedAndPassedToTheView) {
  game.SetTimerEnabled(GameTimer::Spit, true);
  EXPECT_TRUE(game.IsTimerEnabled(GameTimer::Spit));
  EXPECT_FALSE(game.IsTimerEnabled(GameTimer::Computer));
  EXPECT_TRUE(view.TimerOn(GameTimer::Spit));
  game.SetTimerEnabled(GameTimer::Spit, false);
  EXPECT_FALSE(game.IsTimerEnabled(GameTimer::Spit));
  EXPECT_EQ(view.calls, (Calls{"Timer(Spit,on)", "Timer(Spit,off)"}));
}

TEST_F(ControlTest, PlayEnabledPutsKeyboardCursorsOnTheirDrawPilesAndTakesThemAway) {
  Arrange({{0, {1}}, {1, {2}}});
  game.settings.ControlMode = 2;
  game.settings.DeckBack = 9;
  game.SetPlayEnabled(true);
  EXPECT_TRUE(game.PlayEnabled());
  EXPECT_EQ(game.CursorPile[0], 0);
  EXPECT_EQ(game.CursorPile[1], 1);
  EXPECT_EQ(view.calls, (Calls{"CustomPointer(off)", "DrawPileCard(0,-1)", "DrawPileCard(1,-1)",
                               "Timer(Animate,on)"}));
  EXPECT_EQ(view.cursorShownAt, (std::array<int, 2>{0, 1}));

  game.CursorPile[1] = 23;  // moved by the player
  view.DrawPileCard(1, -1);
  view.DrawPileCard(23, -1);
  game.AnimFrame = {4, 7};
  game.AnimDelay = {3, 9};
  view.Clear();
  game.SetPlayEnabled(false);
  EXPECT_FALSE(game.PlayEnabled());
  EXPECT_EQ(game.CursorPile, (std::array<int16_t, 2>{-1, -1}));
  EXPECT_EQ(view.calls, (Calls{"CustomPointer(off)", "DrawPileCard(0,-1)", "DrawPileCard(23,-1)",
                               "Timer(Animate,off)"}));
  EXPECT_EQ(view.cursorShownAt, (std::array<int, 2>{-1, -1}));
  EXPECT_EQ(game.AnimFrame, (std::array<int32_t, 2>{-1, -1}));
  EXPECT_EQ(game.AnimDelay, (std::array<int32_t, 2>{0, 0}));
}

TEST_F(ControlTest, PlayEnabledRunsTheComputerAndShowsTheMousePointer) {
  game.settings.ControlMode = 3;  // mouse and computer
  game.ComputerPileParity = 1;
  game.SetPlayEnabled(true);
  EXPECT_EQ(view.calls, (Calls{"Timer(Computer,on)", "CustomPointer(on)", "Timer(Animate,off)"}));
  EXPECT_EQ(game.ComputerPileParity, 0);
  EXPECT_EQ(game.CursorPile, (std::array<int16_t, 2>{-1, -1}));

  view.Clear();
  game.ComputerPileParity = 1;
  game.SetPlayEnabled(false);
  EXPECT_EQ(view.calls, (Calls{"Timer(Computer,off)", "CustomPointer(off)", "Timer(Animate,off)"}));
  EXPECT_EQ(game.ComputerPileParity, 1);
}

TEST_F(ControlTest, PlayEnabledWhilePausedDrawsNoCursorAndLeavesThePointer) {
  game.settings.ControlMode = 1;  // keyboard and mouse
  SetPaused(game, true);
  game.SetPlayEnabled(true);
  EXPECT_EQ(game.CursorPile, (std::array<int16_t, 2>{0, -1}));
  EXPECT_EQ(view.calls, (Calls{"Timer(Animate,off)"}));
}

TEST_F(ControlTest, PlayEnabledDropsTheCursorOfAPlayerWhoIsNoLongerOnTheKeyboard) {
  game.settings.ControlMode = 0;  // player 0 now on the mouse
  game.CursorPile[0] = 5;
  game.SetPlayEnabled(true);
  EXPECT_EQ(game.CursorPile, (std::array<int16_t, 2>{-1, 1}));
}

}  // namespace
}  // namespace tavik::testing
