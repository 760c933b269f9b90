// Loading a saved game into the running one: the computer-settings question,
// the control mode and eligibility it leads to, and a clean start of play.

#include <gtest/gtest.h>

#include <optional>

#include "engine/saved_game.h"
#include "tests/engine/game_fixture.h"

namespace tavik {
namespace {

using testing::Card;

class ApplySavedGameTest : public testing::GameTest {
 protected:
  // A slot with the computer on player 2 at speed 800, in round 3, eligible:
  // the cards reversed, 40 in the draw piles, four in each player's rows
  // and two on each play pile.
  static SavedGameSlot Slot() {
    SavedGameSlot slot;
    slot.Name = "Saved";
    slot.Player1 = "Ann";
    slot.Player2 = "Computer";
    for (int i = 0; i < kCardCount; ++i) slot.PreviewCards[i] = static_cast<int16_t>(51 - i);
    const int16_t starts[25] = {0,  20, 40, 41, 41, 41, 42, 43, 43, 43, 44, 44, 44,
                                45, 45, 45, 46, 46, 46, 47, 47, 48, 48, 50, 52};
    for (int p = 0; p < 25; ++p) slot.PreviewPileStart[p] = starts[p];
    slot.SlotRound = 3;
    slot.SlotRoundStarted = true;
    slot.SlotComputer = 1;
    slot.SlotSpeed = 800;
    slot.SlotHallOfFame = true;
    return slot;
  }
};

TEST_F(ApplySavedGameTest, ComputerSettingsDecideTheQuestionModeAndEligibility) {
  constexpr std::optional<MessageAnswer> kNotAsked = std::nullopt;
  const struct {
    const char* what;
    int mode;
    int speed;
    int slotRound;
    bool slotEligible;
    std::optional<MessageAnswer> answer;
    int mode_after;
    int speed_after;
    bool eligible;
  } cases[] = {
      {"same computer and speed", 5, 800, 3, true, kNotAsked, 5, 800, true},
      {"same, slot not eligible", 3, 800, 3, false, kNotAsked, 3, 800, false},
      {"computer on the other side, Yes", 4, 800, 3, true, MessageAnswer::Yes, 3, 800, true},
      {"other side, keyboard player is the computer, Yes", 6, 800, 3, true, MessageAnswer::Yes, 3,
       800, true},
      {"other speed, Yes", 5, 500, 3, true, MessageAnswer::Yes, 5, 800, true},
      {"other speed, Yes, slot not eligible", 5, 500, 3, false, MessageAnswer::Yes, 5, 800, false},
      {"other speed, No in round 3", 5, 500, 3, true, MessageAnswer::No, 5, 500, false},
      {"other speed, No in round 0", 5, 500, 0, false, MessageAnswer::No, 5, 500, true},
      {"nobody is the computer (0)", 0, 500, 3, true, kNotAsked, 0, 500, false},
      {"nobody is the computer (1)", 1, 800, 3, true, kNotAsked, 1, 800, false},
      {"nobody is the computer (2)", 2, 800, 0, true, kNotAsked, 2, 800, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game.settings.ControlMode = static_cast<int16_t>(c.mode);
    game.settings.ComputerSpeed = static_cast<int16_t>(c.speed);
    game.HallOfFameEligible = !c.eligible;
    SavedGameSlot slot = Slot();
    slot.SlotRound = static_cast<int16_t>(c.slotRound);
    slot.SlotHallOfFame = c.slotEligible;
    view.messages.clear();
    if (c.answer) view.answers.push_back(*c.answer);

    ASSERT_TRUE(ApplySavedGame(game, slot));
    ASSERT_EQ(view.messages.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      const Message& asked = view.messages.front();
      EXPECT_EQ(asked.title, "Change control settings?");
      EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
      EXPECT_EQ(asked.icon, MessageIcon::Question);
      EXPECT_EQ(asked.defaultAnswer, MessageAnswer::Yes);
    }
    EXPECT_EQ(game.settings.ControlMode, c.mode_after);
    EXPECT_EQ(game.settings.ComputerSpeed, c.speed_after);
    EXPECT_EQ(game.HallOfFameEligible, c.eligible);
    EXPECT_EQ(game.RoundCount, c.slotRound);
  }
}

TEST_F(ApplySavedGameTest, SlotWithoutComputerGivesKeyboardAgainstKeyboardOnYes) {
  for (int mode : {3, 4, 5, 6}) {
    game.settings.ControlMode = static_cast<int16_t>(mode);
    SavedGameSlot slot = Slot();
    slot.SlotComputer = kNoPlayer;
    slot.SlotSpeed = 50;
    view.answers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(ApplySavedGame(game, slot));
    EXPECT_EQ(game.settings.ControlMode, 2) << mode;
    EXPECT_EQ(game.settings.ComputerSpeed, 50) << mode;
    // The computer of the old mode stops.
    EXPECT_FALSE(game.IsTimerEnabled(GameTimer::Computer)) << mode;
  }
}

TEST_F(ApplySavedGameTest, CancelChangesNothing) {
  Arrange({{kPlayPile1, {Card(4)}}}, 0);
  StartPlay(4);
  game.settings.ComputerSpeed = 300;
  game.GameName = "Old";
  const auto cards = game.CardOrder();
  const auto starts = game.PileStart().values;
  view.answers.push_back(MessageAnswer::Cancel);

  EXPECT_FALSE(ApplySavedGame(game, Slot()));
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(game.settings.ControlMode, 4);
  EXPECT_EQ(game.settings.ComputerSpeed, 300);
  EXPECT_EQ(game.CardOrder(), cards);
  EXPECT_EQ(game.PileStart().values, starts);
  EXPECT_EQ(game.GameName, "Old");
  EXPECT_TRUE(view.TimerOn(GameTimer::Computer));
}

TEST_F(ApplySavedGameTest, LoadedGameStartsPlayWithNothingPending) {
  Arrange({{kPlayPile1, {Card(4)}}, {3, {Card(7)}}}, 0);
  StartPlay(5);
  game.settings.ComputerSpeed = 800;
  // A spit countdown running, both players asked, a row selected and a
  // round winner still to pick.
  game.WantsSpit = {true, true};
  game.SpitCountdown = 2;
  game.SetTimerEnabled(GameTimer::Spit, true);
  game.SelectedRow[0] = 0;
  game.RoundWinner = 1;
  game.LastRoundWinner = 1;

  ASSERT_TRUE(ApplySavedGame(game, Slot()));
  EXPECT_EQ(game.SpitCountdown, 0);
  EXPECT_FALSE(view.TimerOn(GameTimer::Spit));
  EXPECT_EQ(game.RoundWinner, 0);
  EXPECT_EQ(game.LastRoundWinner, 0);  // the saved game does not know it
  EXPECT_EQ(game.WantsSpit, (std::array<bool, 2>{false, false}));
  EXPECT_EQ(game.SelectedRow, (std::array<int16_t, 2>{-1, -1}));
  EXPECT_TRUE(game.GameInProgress());
  EXPECT_TRUE(game.PlayEnabled());
  EXPECT_TRUE(view.TimerOn(GameTimer::Computer));
  EXPECT_EQ(game.CursorPile[0], 0);  // the keyboard player's cursor on his draw pile
  EXPECT_EQ(game.GameName, "Saved");
  EXPECT_EQ(game.Player1Name, "Ann");
  EXPECT_EQ(game.Player2Name, "Computer");
  EXPECT_EQ(game.CardOrder()[0], 51);
  EXPECT_EQ(game.PileStart()[1], 20);
  EXPECT_EQ(game.PileStart()[23], 50);
  EXPECT_TRUE(game.RoundStarted);
  ExpectConsistent();
}

}  // namespace
}  // namespace tavik
