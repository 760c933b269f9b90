#include "tests/engine/game_fixture.h"

namespace tavik::testing {
namespace {

class PauseTest : public GameTest {
 protected:
  void Table(int controlMode) {
    ArrangeUnder({{0, {Card(2, 0)}},
                  {1, {Card(2, 1)}},
                  {3, {Card(5, 0)}},
                  {13, {Card(9, 1)}},
                  {23, {Card(7, 2)}}},
                 kPlayPile1);
    StartPlay(controlMode);
  }
};

TEST_F(PauseTest, PausingHidesTheCursorsAndShowsThePausePicture) {
  Table(2);
  game.CursorPile[1] = 23;
  view.RedrawTable();
  view.Clear();

  game.PauseCommand();
  EXPECT_TRUE(game.Paused());
  EXPECT_EQ(view.calls, (Calls{"CustomPointer(off)", "DrawPileCard(0,-1)", "DrawPileCard(23,-1)",
                               "PauseCaption(Un&pause)", "DrawPausedPicture"}));
  EXPECT_EQ(view.overlays, std::set<std::string>{"PAUSED"});
  EXPECT_EQ(view.cursorShownAt, (std::array<int, 2>{-1, -1}));
  EXPECT_EQ(game.CursorPile, (std::array<int16_t, 2>{0, 23}));  // kept for the unpause

  view.Clear();
  game.PauseCommand();
  EXPECT_FALSE(game.Paused());
  EXPECT_EQ(view.calls, (Calls{"CustomPointer(off)", "PauseCaption(&Pause)", "DrawPausedPicture",
                               "DrawPileCard(0,-1)", "DrawPileCard(23,-1)"}));
  EXPECT_TRUE(view.overlays.empty());
  EXPECT_EQ(view.cursorShownAt, (std::array<int, 2>{0, 23}));
}

TEST_F(PauseTest, TheCountdownDigitAndThePausePictureSwapInOrder) {
  Table(2);
  game.SetPlayEnabled(false);
  game.SpitCountdown = 2;
  game.SetTimerEnabled(GameTimer::Spit, true);
  view.DrawSpitDigit();
  view.Clear();

  game.PauseCommand();
  EXPECT_EQ(view.CallsSince(view.calls.size() - 2),
            (Calls{"DrawSpitDigit(2)", "DrawPausedPicture"}));
  EXPECT_EQ(view.overlays, std::set<std::string>{"PAUSED"});
  game.PauseCommand();
  EXPECT_EQ(view.CallsSince(view.calls.size() - 2),
            (Calls{"DrawPausedPicture", "DrawSpitDigit(2)"}));
  EXPECT_EQ(view.overlays, std::set<std::string>{"SPIT_2"});
}

TEST_F(PauseTest, UnpausingShowsTheMousePointerOnlyToAMousePlayerWhoMayAct) {
  struct Case {
    int mode, roundWinner;
    bool playEnabled, pointer;
  };
  const Case cases[] = {
      {0, 0, true, true}, {0, 2, true, false}, {0, 1, true, true},   {1, 1, true, false},
      {1, 2, true, true}, {2, 0, true, false}, {3, 0, false, false},  // countdown running
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " winner " << c.roundWinner);
    Table(c.mode);
    if (c.roundWinner > 0) game.MoveTopCard(c.roundWinner == 1 ? 3 : 13, kPlayPile1);
    game.RoundWinner = static_cast<int16_t>(c.roundWinner);
    if (!c.playEnabled) {
      game.SetPlayEnabled(false);
      game.SpitCountdown = 2;
      game.SetTimerEnabled(GameTimer::Spit, true);
    }
    game.PauseCommand();
    EXPECT_FALSE(view.customPointer);
    game.PauseCommand();
    EXPECT_EQ(view.customPointer, c.pointer);
  }
}

TEST_F(PauseTest, UnpausingDoesNotRedrawTheCursorOfARoundLoser) {
  Table(2);
  game.MoveTopCard(3, kPlayPile1);  // player 0 emptied his rows and picks
  game.RoundWinner = 1;
  game.CursorPile[1] = 13;
  game.PauseCommand();
  view.Clear();
  game.PauseCommand();
  EXPECT_EQ(view.Count("DrawPileCard(13,-1)"), 0);
  EXPECT_EQ(view.Count("DrawPileCard(0,-1)"), 1);
}

TEST_F(PauseTest, TheComputerAnswersAStandingRequestWhenTheGameGoesOn) {
  Table(3);
  JoiningComputer computer(game, 1);
  game.SetComputerHook(&computer);
  game.WantsSpit[0] = true;
  game.PauseCommand();
  EXPECT_EQ(computer.calls, 0);
  game.PauseCommand();
  EXPECT_EQ(computer.calls, 2);  // once on the unpause, once from its own request
  EXPECT_EQ(game.RoundCount, 1);
}

// Both draw piles are empty and the human asked for a spit: were the computer
// asked while New Game unpauses, it would draw the game being replaced.
TEST_F(PauseTest, NewGameUnpausesWithoutAskingTheComputer) {
  Table(3);
  ArrangeUnder({{3, {Card(5, 0)}}, {13, {Card(9, 1)}}, {22, {Card(7, 2)}}}, kPlayPile1);
  JoiningComputer computer(game, 1);
  game.SetComputerHook(&computer);
  game.WantsSpit[0] = true;
  game.PauseCommand();
  game.StartNewGame();
  EXPECT_EQ(computer.calls, 0);
  EXPECT_TRUE(view.messages.empty());
  EXPECT_FALSE(game.Paused());
  EXPECT_TRUE(game.GameInProgress());
  EXPECT_EQ(game.RoundCount, 0);
  EXPECT_EQ(game.WantsSpit, (std::array<bool, 2>{false, false}));
}

}  // namespace
}  // namespace tavik::testing
