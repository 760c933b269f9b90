// The moment a round is won: for a while after the winning card, the keys
// and clicks that could pick a play pile go nowhere; other keys, and the
// same ones later, act as always.
#include "board/pick_guard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include "board/player_input.h"
#include "tests/board/table_fixture.h"
#include "tests/support/card_codes.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {
namespace {

using namespace std::chrono_literals;

enum class Input { ClickOnPlayPile, Play1Key, Play2Key, SelectOnPlayPile, RowKey };

struct GuardCase {
  Input input;
  std::chrono::milliseconds after;  // since the winning card
  bool acts;
};

std::ostream& operator<<(std::ostream& out, const GuardCase& c) {
  return out << "input " << static_cast<int>(c.input) << " after " << c.after.count() << " ms";
}

// Player 1 is down to one card, a 5 on his row 1, which goes on the 4 of
// play pile 1; play pile 2 holds every card not named.
class PickGuardTest : public TableFixture {
 protected:
  PickGuardTest() {
    for (int a = 0; a < kKeyActionCount; ++a)
      game.settings.KeyBindings[0][a] = static_cast<uint8_t>(0x41 + a);
    Arrange(game, {{0, SomeCards(40, 5)},
                   {1, SomeCards(45, 5)},
                   {RowPile(0, 0, 1), {Card(5)}},
                   {kPlayPile1, {Card(4)}}});
  }

  void Play(int controlMode) {
    game.settings.ControlMode = static_cast<int16_t>(controlMode);
    SetGameInProgress(game, true);
    SetPlayEnabled(game, true);
  }

  void WinTheRound() {
    guard.Act({0, ActionKind::SelectRow, 0});
    guard.Act({0, ActionKind::PlayOnPile, 0});
    ASSERT_EQ(game.RoundWinner, 1);
  }

  void Press(KeyAction action) { PlayerKeyDown(game, guard, 0x41 + action); }
  void ClickOn(int pile) {
    const Position at = layout.PileOrigin(game, pile);
    PlayerMouseDown(game, guard, layout, at.x + 5, at.y + 5);
  }

  PickGuard::Clock::time_point now{};
  PickGuard guard{game, game, [this] { return now; }};
};

class PickGuardTimesTest : public PickGuardTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(PickGuardTimesTest, InputThatCouldPickWaitsForTheMomentToPass) {
  const GuardCase& c = GetParam();
  const bool mouse = c.input == Input::ClickOnPlayPile;
  Play(mouse ? 0 : 2);
  // Where the keyboard player's cursor stands when his last card goes.
  const int cursor = c.input == Input::SelectOnPlayPile ? kPlayPile2 : RowPile(0, 0, 1);
  if (!mouse) guard.Act({0, ActionKind::MoveCursor, cursor});
  WinTheRound();
  now += c.after;

  int wanted = -1;  // the cursor's place when the input acts
  switch (c.input) {
    case Input::ClickOnPlayPile: ClickOn(kPlayPile2); break;
    case Input::SelectOnPlayPile: Press(kSelect); break;
    case Input::Play1Key:
      Press(kPlay1);
      wanted = kPlayPile1;
      break;
    case Input::Play2Key:
      Press(kPlay2);
      wanted = kPlayPile2;
      break;
    case Input::RowKey:
      Press(kRow2);
      wanted = RowPile(0, 1, 1);
      break;
  }
  if (wanted == -1) {
    EXPECT_EQ(game.RoundWinner == 0, c.acts) << "the play pile is picked";
  } else {
    EXPECT_EQ(game.CursorPile[0] == wanted, c.acts) << "the cursor moves";
    EXPECT_EQ(game.RoundWinner, 1);
  }
}

// clang-format off
constexpr GuardCase kGuardCases[] = {
    {Input::ClickOnPlayPile,  1ms,   false},
    {Input::ClickOnPlayPile,  499ms, false},
    {Input::ClickOnPlayPile,  500ms, true},
    {Input::ClickOnPlayPile,  2s,    true},
    {Input::SelectOnPlayPile, 1ms,   false},
    {Input::SelectOnPlayPile, 499ms, false},
    {Input::SelectOnPlayPile, 600ms, true},
    {Input::Play1Key,         1ms,   false},
    {Input::Play1Key,         499ms, false},
    {Input::Play1Key,         500ms, true},
    {Input::Play2Key,         1ms,   false},
    {Input::Play2Key,         499ms, false},
    {Input::Play2Key,         700ms, true},
    {Input::RowKey,           1ms,   true},
    {Input::RowKey,           499ms, true},
    {Input::RowKey,           2s,    true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryInput, PickGuardTimesTest, ::testing::ValuesIn(kGuardCases));

// A round won on another machine reaches this screen later: the moment
// starts when the screen hears of the win.
TEST_F(PickGuardTest, TheMomentStartsWhenTheScreenHearsOfTheWin) {
  Play(0);
  game.Act({0, ActionKind::SelectRow, 0});
  game.Act({0, ActionKind::PlayOnPile, 0});
  now += 300ms;
  guard.GameChanged();
  now += 400ms;
  EXPECT_TRUE(guard.Guarding());
  ClickOn(kPlayPile1);
  EXPECT_EQ(game.RoundWinner, 1);
  now += 100ms;
  EXPECT_FALSE(guard.Guarding());
  ClickOn(kPlayPile1);
  EXPECT_EQ(game.RoundWinner, 0) << "picked, and the next round dealt";
}

TEST_F(PickGuardTest, NothingIsHeldBackWhileNobodyPicks) {
  Play(0);
  guard.GameChanged();
  EXPECT_FALSE(guard.Guarding());
  guard.Act({0, ActionKind::SelectRow, 0});
  EXPECT_EQ(game.SelectedRow[0], 0);
  guard.Act({0, ActionKind::PlayOnPile, 0});
  EXPECT_EQ(game.TopCard(kPlayPile1), Card(5)) << "the winning card itself is played at once";
}

}  // namespace
}  // namespace tavik::testing
