// A game session driven through players' actions, shown on recording screens
// and a recording window: no widget, no window system.
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "session/game_session.h"
#include "tests/session/recording_screen.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {
namespace {

using std::chrono::milliseconds;
using Calls = std::vector<std::string>;

constexpr int kTwoKeyboards = 2;
constexpr int kKeyboardAndComputer = 5;  // Player 1 keys, Player 2 the computer

Settings SessionSettings(int controlMode) {
  Settings settings;
  settings.ControlMode = static_cast<int16_t>(controlMode);
  settings.ShuffleTimes = 40;
  return settings;
}

class GameSessionTest : public ::testing::Test {
 protected:
  explicit GameSessionTest(int controlMode = kTwoKeyboards)
      : session(SessionSettings(controlMode), random) {
    session.AddScreen(first);
    session.AddScreen(second);
    session.SetWindow(&window);
  }

  const Game& game() const { return session.GameState(); }
  void NewGame() { session.GameState().StartNewGame(); }

  SequenceRandom random{{0.3, 0.8, 0.1, 0.6, 0.45}};
  GameSession session;
  RecordingScreen first;
  RecordingScreen second;
  RecordingWindow window;
};

TEST_F(GameSessionTest, EveryScreenIsShownTheGameInItsOrder) {
  NewGame();
  // Two screens, the same calls: 52 cards to the draw piles, then the rows.
  ASSERT_GE(first.calls.size(), 52u);
  EXPECT_EQ(first.calls, second.calls);
  EXPECT_GE(std::count(first.calls.begin(), first.calls.end(), "DrawPileCard(0,-1)"), 26);
  EXPECT_EQ(window.calls, (Calls{"GameMenuItems(on)"}));
  EXPECT_GT(window.changes, 0);

  first.calls.clear();
  second.calls.clear();
  session.Act({0, ActionKind::DrawOrSpit});
  session.Act({1, ActionKind::DrawOrSpit});
  EXPECT_EQ(first.calls, second.calls);
  ASSERT_GE(first.calls.size(), 2u);
  EXPECT_EQ(first.calls[0], "ToggleReadyMarker(0)");
  EXPECT_EQ(first.calls[1], "ToggleReadyMarker(1)");
  // Both asked: the spit has begun, and play with it.
  EXPECT_TRUE(game().PlayEnabled());
  EXPECT_GT(game().PileCount(kPlayPile1), 0);
}

TEST_F(GameSessionTest, AScreenRemovedIsShownNothingMore) {
  session.RemoveScreen(second);
  NewGame();
  EXPECT_FALSE(first.calls.empty());
  EXPECT_TRUE(second.calls.empty());
}

TEST_F(GameSessionTest, ARefusedMoveReachesTheWindowAndNoScreen) {
  NewGame();
  session.Act({0, ActionKind::DrawOrSpit});
  session.Act({1, ActionKind::DrawOrSpit});
  first.calls.clear();
  session.Act({1, ActionKind::PlayOnPile, 0});  // nothing selected
  ASSERT_EQ(window.refusals.size(), 1u);
  EXPECT_EQ(window.refusals[0].player, 1);
  EXPECT_EQ(window.refusals[0].reason, Refusal::NothingSelected);
  EXPECT_TRUE(first.calls.empty());
  // A screen on another machine hears of it too.
  ASSERT_EQ(second.refusals.size(), 1u);
  EXPECT_EQ(second.refusals[0].reason, Refusal::NothingSelected);
}

// A draw: both ask for a spit with empty draw piles. Screens hear of the
// message before the window shows it.
TEST_F(GameSessionTest, AMessageReachesEveryScreenThenTheWindow) {
  NewGame();
  Game& g = session.GameState();
  for (int p = 0; p < 2; ++p)
    while (g.PileCount(p) > 0) g.TransferCard(p, kPlayPile1);
  first.messages.clear();
  session.Act({0, ActionKind::DrawOrSpit});
  session.Act({1, ActionKind::DrawOrSpit});
  ASSERT_EQ(first.messages, (Calls{"It's a draw."}));
  EXPECT_EQ(second.messages, first.messages);
  // What the message speaks of is over before it, in the middle of the
  // change that shows it.
  EXPECT_EQ(first.changesOverAtMessages, (std::vector<int>{3}));
  EXPECT_EQ(window.calls.back(), "Message(It's a draw.)");
}

// However many drawing calls and nested operations a change of the game
// makes, it is over once, for every screen and for the window.
TEST_F(GameSessionTest, EachChangeIsOverOnce) {
  const auto over = [this](const std::function<void()>& change) {
    first.changesOver = 0;
    second.changesOver = 0;
    window.changes = 0;
    change();
    EXPECT_EQ(second.changesOver, first.changesOver);
    EXPECT_EQ(window.changes, first.changesOver);
    return first.changesOver;
  };
  EXPECT_EQ(over([this] { NewGame(); }), 1) << "a whole deal";
  EXPECT_EQ(over([this] { session.Act({0, ActionKind::DrawOrSpit}); }), 1) << "a request";
  EXPECT_EQ(over([this] { session.Act({1, ActionKind::DrawOrSpit}); }), 1) << "the spit";
  EXPECT_EQ(over([this] { session.Act({1, ActionKind::PlayOnPile, 0}); }), 1) << "a refusal";
  EXPECT_EQ(over([this] { session.GameState().PauseCommand(); }), 1) << "the pause";
  EXPECT_EQ(over([this] {
              session.Act({0, ActionKind::MoveCursor, 3});
            }),
            1)
      << "an action the pause keeps out";
  EXPECT_EQ(over([this] { session.SetComputerInterval(); }), 0) << "no change of the game";
}

// Records the actions it is given instead of the game.
class RecordingSink final : public PlayerActions {
 public:
  void Act(const PlayerAction& action) override { actions.push_back(action); }
  std::vector<PlayerAction> actions;
};

TEST_F(GameSessionTest, ASinkTakesTheActionsInsteadOfTheGame) {
  NewGame();
  RecordingSink sink;
  session.SetActionSink(&sink);
  session.Act({0, ActionKind::DrawOrSpit});
  EXPECT_EQ(sink.actions, (std::vector<PlayerAction>{{0, ActionKind::DrawOrSpit}}));
  EXPECT_FALSE(game().WantsSpit[0]);
  session.SetActionSink(nullptr);
  session.Act({0, ActionKind::DrawOrSpit});
  EXPECT_TRUE(game().WantsSpit[0]);
}

TEST_F(GameSessionTest, PausingStopsEveryActionAndTellsTheWindow) {
  NewGame();
  session.GameState().PauseCommand();
  EXPECT_EQ(window.calls.back(), "PauseCaption(Un&pause)");
  first.calls.clear();
  session.Act({0, ActionKind::DrawOrSpit});
  session.Act({1, ActionKind::MoveCursor, kPlayPile1});
  EXPECT_TRUE(first.calls.empty());
  EXPECT_FALSE(game().WantsSpit[0]);
  EXPECT_NE(game().CursorPile[1], kPlayPile1);
}

TEST_F(GameSessionTest, WithoutAWindowTheGameStillPlays) {
  session.SetWindow(nullptr);
  NewGame();
  session.Act({0, ActionKind::DrawOrSpit});
  EXPECT_TRUE(game().WantsSpit[0]);
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(GameSessionTest, TheBackAnimationTicksOnEveryScreen) {
  session.GameState().settings.DeckBack = 2;  // a back that moves all the time
  NewGame();
  ASSERT_TRUE(session.IsTimerRunning(GameTimer::Animate));
  EXPECT_TRUE(QTest::qWaitFor([&] { return second.animateTicks > 0; }, 2000));
  EXPECT_GT(first.animateTicks, 0);
}

class ComputerSessionTest : public GameSessionTest {
 protected:
  ComputerSessionTest() : GameSessionTest(kKeyboardAndComputer) {
    session.GameState().settings.ComputerSpeed = 999;  // a hundredth of a second
    session.SetComputerInterval();
  }
};

// At a round's start nothing can be played: the computer asks for the spit
// on its own timer, through the session, and the screens show it.
TEST_F(ComputerSessionTest, TheComputerActsOnItsTimer) {
  EXPECT_EQ(session.TimerInterval(GameTimer::Computer), milliseconds(10));
  NewGame();
  ASSERT_TRUE(session.IsTimerRunning(GameTimer::Computer));
  ASSERT_TRUE(QTest::qWaitFor([&] { return game().WantsSpit[1]; }, 2000));
  EXPECT_EQ(first.calls.back(), "ToggleReadyMarker(1)");
  // The human joins; the computer answers at once, inside his action.
  session.Act({0, ActionKind::DrawOrSpit});
  EXPECT_GT(game().PileCount(kPlayPile1), 0);
}

TEST_F(ComputerSessionTest, StoppedTimersLeaveTheGameAlone) {
  NewGame();
  session.StopTimers();
  QTest::qWait(100);
  EXPECT_FALSE(game().WantsSpit[1]);
}

}  // namespace
}  // namespace tavik::testing
