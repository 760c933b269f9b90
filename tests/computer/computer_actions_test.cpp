// The computer player changes the game only through the actions it sends,
// like any other player.
#include <gtest/gtest.h>

#include <vector>

#include "computer/computer_player.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {
namespace {

constexpr int kKeyboardAndComputer = 5;  // the computer is Player 2

// Records each action and passes it on to the game only when told to.
class RecordingActions final : public PlayerActions {
 public:
  explicit RecordingActions(Game& game) : game_(game) {}
  void Act(const PlayerAction& action) override {
    actions.push_back(action);
    if (passOn) game_.Act(action);
  }
  std::vector<PlayerAction> actions;
  bool passOn = true;

 private:
  Game& game_;
};

class ComputerActionsTest : public ::testing::Test {
 protected:
  ComputerActionsTest() {
    game.settings.ControlMode = kKeyboardAndComputer;
    game.settings.ShuffleTimes = 40;
    game.StartNewGame();
  }

  RecordingView view;
  SequenceRandom random{{0.3, 0.8, 0.1, 0.6, 0.45}};
  Game game{view, random};
  RecordingActions actions{game};
  ComputerPlayer computer{game, actions};
};

TEST_F(ComputerActionsTest, ItsMovesArriveAsActionsOfItsSeat) {
  computer.OnTimerTick();  // nothing to play on yet: it asks for the spit
  ASSERT_EQ(actions.actions.size(), 1u);
  EXPECT_EQ(actions.actions[0], (PlayerAction{1, ActionKind::DrawOrSpit}));
  EXPECT_TRUE(game.WantsSpit[1]);

  game.Act({0, ActionKind::DrawOrSpit});  // the spit
  for (int tick = 0; tick < 20; ++tick) computer.OnTimerTick();
  ASSERT_GT(actions.actions.size(), 1u);
  for (const PlayerAction& action : actions.actions) EXPECT_EQ(action.seat, 1);
}

// Actions that go nowhere leave the table as it was, however often it ticks.
TEST_F(ComputerActionsTest, ActionsNotPassedOnChangeNothing) {
  actions.passOn = false;
  const auto order = game.CardOrder();
  const auto starts = game.PileStart().values;
  for (int tick = 0; tick < 20; ++tick) computer.OnTimerTick();
  EXPECT_FALSE(actions.actions.empty());
  EXPECT_EQ(game.CardOrder(), order);
  EXPECT_EQ(game.PileStart().values, starts);
  EXPECT_FALSE(game.WantsSpit[1]);
  EXPECT_EQ(game.SelectedRow[1], -1);
}

}  // namespace
}  // namespace tavik::testing
