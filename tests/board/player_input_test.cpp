// Keys and clicks reaching the game: cursors, pile keys, Select, clicks on
// piles, and nothing at all while play is off or the game is paused.
#include <gtest/gtest.h>

#include <QPoint>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/player_input.h"
#include "tests/board/table_fixture.h"
#include "tests/support/game_setup.h"
#include "tests/support/param_names.h"

namespace tavik::testing {
namespace {

// Player 1's keys are 'A'.., Player 2's the keypad codes 0x61.., in the order
// of the actions.
int KeyOf(int player, KeyAction action) { return (player == 0 ? 0x41 : 0x61) + action; }

class InputTest : public TableFixture {
 protected:
  InputTest() {
    for (int p = 0; p < 2; ++p)
      for (int a = 0; a < kKeyActionCount; ++a)
        game.settings.KeyBindings[p][a] = static_cast<uint8_t>(KeyOf(p, static_cast<KeyAction>(a)));
    Arrange(game, {});
    Play(2);
  }

  // A running game with play on, without drawing anything.
  void Play(int controlMode) {
    game.settings.ControlMode = static_cast<int16_t>(controlMode);
    SetGameInProgress(game, true);
    SetPlayEnabled(game, true);
    for (int p = 0; p < 2; ++p) game.CursorPile[p] = game.IsKeyboardPlayer(p) ? p : -1;
    view.Clear();
  }

  void Press(int player, KeyAction action) { PlayerKeyDown(game, game, KeyOf(player, action)); }
  void Click(int x, int y) { PlayerMouseDown(game, game, layout, x, y); }
};

// The places a player's cursor may stand on: his draw pile, the face-up
// piles of his rows and both play piles.
std::vector<int> OwnPlaces(int player) {
  std::vector<int> places{player, kPlayPile1, kPlayPile2};
  for (int row = 0; row < kRowCount; ++row) places.push_back(RowPile(player, row, 1));
  return places;
}

bool IsRowPile(int pile) { return PileKind(pile) == kKindRow; }
bool IsPlayPile(int pile) { return PileKind(pile) == kKindPlay; }

class CursorMoveTest : public InputTest, public ::testing::WithParamInterface<int> {
 protected:
  // Where `key` takes the player's cursor from `from`; the table redraws
  // exactly the place left and the place reached, and the other cursor
  // stays.
  int Moved(KeyAction key, int from) {
    const int player = GetParam();
    game.CursorPile[player] = static_cast<int16_t>(from);
    view.Clear();
    Press(player, key);
    const int to = game.CursorPile[player];
    EXPECT_EQ(view.calls, (Calls{"DrawPileCard(" + std::to_string(from) + ",-1)",
                                 "DrawPileCard(" + std::to_string(to) + ",-1)"}))
        << "key " << key << " from " << from;
    EXPECT_EQ(game.CursorPile[1 - player], 1 - player) << "the other cursor stays";
    return to;
  }
};

TEST_P(CursorMoveTest, EveryKeyMovesTheCursorToAnotherOfThePlayersOwnPlaces) {
  const std::vector<int> own = OwnPlaces(GetParam());
  for (int from : own) {
    for (KeyAction key : {kLeft, kRight, kUp, kDown}) {
      const int to = Moved(key, from);
      EXPECT_NE(to, from) << "key " << key << " from " << from;
      EXPECT_NE(std::find(own.begin(), own.end(), to), own.end())
          << "key " << key << " from " << from << " reached " << to;
    }
  }
}

// Along the rows Right goes one row on and Left one back, undoing each
// other; past either end of the rows both reach the draw pile, which rings
// with the two play piles both ways round.
TEST_P(CursorMoveTest, LeftAndRightUndoEachOtherButOffTheEndsOfTheRows) {
  const int player = GetParam();
  for (int row = 0; row + 1 < kRowCount; ++row) {
    const int here = RowPile(player, row, 1);
    const int next = RowPile(player, row + 1, 1);
    EXPECT_EQ(Moved(kRight, here), next) << row;
    EXPECT_EQ(Moved(kLeft, next), here) << row;
  }
  EXPECT_EQ(Moved(kLeft, RowPile(player, 0, 1)), player);
  EXPECT_EQ(Moved(kRight, RowPile(player, kRowCount - 1, 1)), player);
  for (KeyAction way : {kLeft, kRight}) {
    const KeyAction back = way == kLeft ? kRight : kLeft;
    const int first = Moved(way, player);
    const int second = Moved(way, first);
    EXPECT_TRUE(IsPlayPile(first) && IsPlayPile(second) && first != second) << way;
    EXPECT_EQ(Moved(way, second), player) << way;
    EXPECT_EQ(Moved(back, first), player) << way;
    EXPECT_EQ(Moved(back, second), first) << way;
  }
}

// Up and Down cross the table between the rows and the play piles, both the
// same way; from the draw pile one reaches a play pile and the other a row.
TEST_P(CursorMoveTest, UpAndDownCrossBetweenTheRowsAndThePlayPiles) {
  const int player = GetParam();
  for (int from : OwnPlaces(player)) {
    const int up = Moved(kUp, from);
    const int down = Moved(kDown, from);
    if (from == player) {
      EXPECT_NE(IsPlayPile(up), IsPlayPile(down));
      EXPECT_TRUE(IsRowPile(up) || IsRowPile(down));
    } else {
      EXPECT_EQ(up, down) << from;
      EXPECT_EQ(IsPlayPile(up), IsRowPile(from)) << from << " to " << up;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, CursorMoveTest, ::testing::Values(0, 1),
                         [](const auto& info) {
                           return "Player" + std::to_string(info.param + 1);
                         });

TEST_F(InputTest, CursorOffTheTableDoesNotMove) {
  game.CursorPile[0] = -1;
  for (KeyAction key : {kLeft, kRight, kUp, kDown, kSelect}) Press(0, key);
  EXPECT_EQ(game.CursorPile[0], -1);
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(InputTest, PileKeysJumpToTheirPiles) {
  // clang-format off
  const std::pair<KeyAction, int> jumps[] = {{kRow1, 13}, {kRow2, 15}, {kRow3, 17}, {kRow4, 19},
                                             {kRow5, 21}, {kPlay1, 22}, {kPlay2, 23}, {kDraw, 1}};
  // clang-format on
  int from = 1;
  for (const auto& [key, to] : jumps) {
    view.Clear();
    Press(1, key);
    EXPECT_EQ(game.CursorPile[1], to);
    EXPECT_EQ(view.calls, (Calls{"DrawPileCard(" + std::to_string(from) + ",-1)",
                                 "DrawPileCard(" + std::to_string(to) + ",-1)"}));
    from = to;
  }
  Press(0, kRow3);
  EXPECT_EQ(game.CursorPile[0], 7);
}

TEST_F(InputTest, PileKeyOnThePileAlreadyUnderTheCursorRedrawsNothing) {
  Press(0, kDraw);
  EXPECT_EQ(game.CursorPile[0], 0);
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(InputTest, SelectActsOnThePileUnderTheCursor) {
  Arrange(game,
          {{0, {Card(10)}}, {3, {Card(7)}}, {5, {Card(2)}}, {17, {Card(5, 1)}}, {23, {Card(8)}}});

  Press(0, kSelect);  // own draw pile: the spit request
  EXPECT_TRUE(game.WantsSpit[0]);
  Press(0, kSelect);
  EXPECT_FALSE(game.WantsSpit[0]);

  game.CursorPile[1] = 17;  // Player 2's row 2
  Press(1, kSelect);
  EXPECT_EQ(game.SelectedRow[1], 2);

  game.CursorPile[0] = 3;  // Player 1's row 0 (a 7), then play pile 2 (an 8)
  Press(0, kSelect);
  EXPECT_EQ(game.SelectedRow[0], 0);
  game.CursorPile[0] = 23;
  const int onPile = game.PileCount(23);
  Press(0, kSelect);
  EXPECT_EQ(game.PileCount(23), onPile + 1);
  EXPECT_EQ(game.TopCard(23), Card(7));
  EXPECT_EQ(game.PileCount(3), 0);
  EXPECT_EQ(game.CursorPile[0], 23);
}

TEST_F(InputTest, KeyBoundToTwoActionsDoesTheEarlierOne) {
  // Select comes last: the same key as Left moves the cursor and does not act.
  game.settings.KeyBindings[0][kSelect] = static_cast<uint8_t>(KeyOf(0, kLeft));
  Press(0, kLeft);
  EXPECT_EQ(game.CursorPile[0], 22);
  EXPECT_FALSE(game.WantsSpit[0]);

  // Row1 comes before Play2.
  game.settings.KeyBindings[0][kPlay2] = static_cast<uint8_t>(KeyOf(0, kRow1));
  Press(0, kRow1);
  EXPECT_EQ(game.CursorPile[0], 3);
}

TEST_F(InputTest, KeyOfBothPlayersActsForPlayer1ThenPlayer2) {
  game.settings.KeyBindings[1][kSelect] = static_cast<uint8_t>(KeyOf(0, kLeft));
  Press(0, kLeft);
  EXPECT_EQ(game.CursorPile[0], 22);
  EXPECT_TRUE(game.WantsSpit[1]);
  EXPECT_EQ(view.calls,
            (Calls{"DrawPileCard(0,-1)", "DrawPileCard(22,-1)", "ToggleReadyMarker(1)"}));
}

TEST_F(InputTest, KeysOfNonKeyboardPlayersAreIgnored) {
  Play(0);  // Player 1 has the mouse
  Press(0, kLeft);
  Press(0, kDraw);
  EXPECT_EQ(game.CursorPile[0], -1);
  Play(5);  // Player 2 is the computer
  Press(1, kRow1);
  EXPECT_EQ(game.CursorPile[1], -1);
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(InputTest, NothingCountsWhilePausedOrWithPlayOff) {
  Play(0);
  Arrange(game, {{0, {Card(3)}}, {1, {Card(4)}}});
  SetPaused(game, true);
  Press(1, kLeft);
  Press(1, kSelect);
  Click(565 + 5, 234 + 5);
  SetPaused(game, false);
  SetPlayEnabled(game, false);
  Press(1, kLeft);
  Press(1, kSelect);
  Click(565 + 5, 234 + 5);
  EXPECT_EQ(game.CursorPile[1], 1);
  EXPECT_FALSE(game.WantsSpit[0]);
  EXPECT_FALSE(game.WantsSpit[1]);
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(InputTest, NothingCountsDuringTheSpitCountdown) {
  Play(0);  // Player 1 clicks, Player 2 uses keys
  game.settings.SpitDelay = true;
  Arrange(game, {{0, {Card(3)}}, {1, {Card(4)}}, {3, {Card(9)}}, {13, {Card(10)}}});
  Click(565 + 5, 234 + 5);
  Press(1, kSelect);
  ASSERT_EQ(game.SpitCountdown, 3);
  ASSERT_FALSE(game.PlayEnabled());

  view.Clear();
  for (int a = 0; a < kKeyActionCount; ++a) Press(1, static_cast<KeyAction>(a));
  Click(565 + 5, 234 + 5);  // own draw pile
  Click(155 + 5, 339 + 5);  // own row 0
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(game.WantsSpit[0]);
  EXPECT_TRUE(game.WantsSpit[1]);
  EXPECT_EQ(game.CursorPile[1], -1);
  EXPECT_EQ(game.SpitCountdown, 3);
}

// Whatever holds play (a pause, play off, a countdown, the other player's
// pick), no key of Player 2 and no click of Player 1 on his own draw pile or
// row counts: nothing moves, nothing is drawn.
struct HoldCase {
  const char* what;
  void (*hold)(Game&);
};

std::ostream& operator<<(std::ostream& out, const HoldCase& c) { return out << c.what; }

const HoldCase kHoldCases[] = {
    {"paused", [](Game& g) { SetPaused(g, true); }},
    {"play off", [](Game& g) { SetPlayEnabled(g, false); }},
    {"countdown",
     [](Game& g) {
       g.SpitCountdown = 3;
       SetPlayEnabled(g, false);
       g.WantsSpit = {true, true};
       g.CursorPile[1] = -1;
     }},
    {"both held",
     [](Game& g) {
       SetPaused(g, true);
       SetPlayEnabled(g, false);
     }},
};

class HeldInputTest : public InputTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HeldInputTest, NoInputCountsWhilePlayIsHeld) {
  Play(0);  // Player 1 clicks, Player 2 uses keys
  Arrange(game, {{0, {Card(3)}}, {1, {Card(4)}}, {3, {Card(9)}}, {13, {Card(10)}}});
  GetParam().hold(game);
  const auto cursors = game.CursorPile;
  const auto wantsSpit = game.WantsSpit;
  for (int a = 0; a < kKeyActionCount; ++a) Press(1, static_cast<KeyAction>(a));
  Click(565 + 5, 234 + 5);  // Player 1's draw pile
  Click(155 + 5, 339 + 5);  // Player 1's row 0
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(game.CursorPile, cursors);
  EXPECT_EQ(game.WantsSpit, wantsSpit);
  EXPECT_EQ(game.SelectedRow, (std::array<int16_t, 2>{-1, -1}));
  EXPECT_EQ(game.PileCount(3), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryHold, HeldInputTest, ::testing::ValuesIn(kHoldCases), PrintedName());

// The loser of a round may do nothing while the winner picks, by key or by
// click, whichever seat he has. Mode 0: Player 1 clicks and Player 2 keys;
// mode 1 the other way round.
struct PickCase {
  int controlMode;
  int roundWinner;
};

std::ostream& operator<<(std::ostream& out, const PickCase& c) {
  return out << "mode " << c.controlMode << " winner " << c.roundWinner;
}

class LoserInputTest : public InputTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(LoserInputTest, TheLoserDoesNothingWhileTheWinnerPicks) {
  const PickCase& c = GetParam();
  Play(c.controlMode);
  Arrange(game, {{0, {Card(3)}}, {1, {Card(4)}}, {3, {Card(9)}}, {13, {Card(10)}}});
  game.RoundWinner = static_cast<int16_t>(c.roundWinner);
  const int loser = 2 - c.roundWinner;
  const auto cursors = game.CursorPile;
  if (game.IsKeyboardPlayer(loser)) {
    for (int a = 0; a < kKeyActionCount; ++a) Press(loser, static_cast<KeyAction>(a));
  } else if (loser == 0) {
    Click(565 + 5, 234 + 5);  // his draw pile
    Click(155 + 5, 339 + 5);  // his row 0
    Click(380 + 5, 234 + 5);  // play pile 1
  } else {
    Click(22 + 5, 234 + 5);   // his draw pile
    Click(155 + 5, 25 + 5);   // his row 0
    Click(380 + 5, 234 + 5);  // play pile 1
  }
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(game.CursorPile, cursors);
  EXPECT_EQ(game.RoundWinner, c.roundWinner);
  EXPECT_EQ(game.WantsSpit, (std::array<bool, 2>{false, false}));
}

INSTANTIATE_TEST_SUITE_P(EverySeat, LoserInputTest,
                         ::testing::Values(PickCase{0, 1}, PickCase{0, 2}, PickCase{1, 1},
                                           PickCase{1, 2}),
                         PrintedName());

// Player 1's Select starts the countdown; the same key is Player 2's Play1,
// which must not move his cursor once play is off.
TEST_F(InputTest, SecondPlayerDoesNotActOnceTheFirstHasEndedPlay) {
  game.settings.SpitDelay = true;
  Arrange(game, {{0, {Card(3)}}, {1, {Card(4)}}, {3, {Card(9)}}, {13, {Card(10)}}});
  Press(1, kSelect);
  game.settings.KeyBindings[1][kPlay1] = static_cast<uint8_t>(KeyOf(0, kSelect));
  Press(0, kSelect);
  EXPECT_EQ(game.SpitCountdown, 3);
  EXPECT_EQ(game.CursorPile[1], -1);
}

TEST_F(InputTest, LoserOfTheRoundMayNotActWhileTheWinnerPicks) {
  game.RoundWinner = 1;  // Player 1 picks
  Press(1, kLeft);
  EXPECT_EQ(game.CursorPile[1], 1);
  Press(0, kLeft);
  EXPECT_EQ(game.CursorPile[0], 22);

  game.RoundWinner = 2;  // Player 2 picks
  Press(0, kLeft);
  EXPECT_EQ(game.CursorPile[0], 22);
  Press(1, kLeft);
  EXPECT_EQ(game.CursorPile[1], 22);
}

// Mouse clicks, one click per case. Player 1 clicks in mode 0, Player 2 in
// mode 1. The draw piles are at (565, 234) (Player 1) and (22, 234), the play
// piles at (380, 234) and (210, 234); the rows are at x 155, 237, ... from
// y 339 (Player 1) and y 25 (Player 2). A face-down card is 3 pixels below
// the one under it, a face-up card 13.
struct ClickCase {
  const char* what;
  int controlMode;
  PileLayout piles;
  QPoint at;
  std::array<int16_t, 2> selectedBefore{-1, -1};
  std::array<bool, 2> wantsSpitBefore{false, false};
  int roundWinner = 0;
  // After the click:
  std::array<int16_t, 2> selected{-1, -1};
  std::array<bool, 2> wantsSpit{false, false};
  std::vector<std::pair<int, int>> counts{};  // pile, cards on it
  std::vector<std::pair<int, int>> tops{};    // pile, its top card
  bool drawsNothing = false;
};

std::ostream& operator<<(std::ostream& out, const ClickCase& c) { return out << c.what; }

const std::vector<int> kFives = {Card(5, 0), Card(5, 1), Card(5, 2)};

// clang-format off
const ClickCase kClickCases[] = {
    // A click on the own draw pile, on any of its cards, flips the request.
    {.what = "P1 top card of his draw pile asks for the spit", .controlMode = 0,
     .piles = {{0, SomeCards(0, 5)}, {1, SomeCards(5, 5)}}, .at = {565 + 4 + 59, 234 - 4},
     .wantsSpit = {true, false}},
    {.what = "P1 bottom card's corner takes the request back", .controlMode = 0,
     .piles = {{0, SomeCards(0, 5)}, {1, SomeCards(5, 5)}}, .at = {565, 234 + 79},
     .wantsSpitBefore = {true, false}, .wantsSpit = {false, false}},
    {.what = "P2 his draw pile asks for the spit", .controlMode = 1,
     .piles = {{0, SomeCards(0, 5)}, {1, SomeCards(5, 5)}, {13, {Card(5)}}},
     .at = {22 + 5, 234 + 5}, .wantsSpit = {false, true}},
    {.what = "P2 bottom card's corner takes the request back", .controlMode = 1,
     .piles = {{0, SomeCards(0, 5)}, {1, SomeCards(5, 5)}}, .at = {22, 234 + 79},
     .wantsSpitBefore = {false, true}, .wantsSpit = {false, false}},
    // The other player's piles and the bare table are no target.
    {.what = "P1 on Player 2's draw pile", .controlMode = 0,
     .piles = {{1, SomeCards(0, 5)}, {13, {Card(5)}}, {3, {Card(6)}}}, .at = {22 + 5, 234 + 5},
     .drawsNothing = true},
    {.what = "P1 on Player 2's row 0", .controlMode = 0,
     .piles = {{1, SomeCards(0, 5)}, {13, {Card(5)}}, {3, {Card(6)}}}, .at = {155 + 5, 25 + 5},
     .drawsNothing = true},
    {.what = "P1 on the corner of the table", .controlMode = 0,
     .piles = {{1, SomeCards(0, 5)}, {13, {Card(5)}}, {3, {Card(6)}}}, .at = {5, 5},
     .drawsNothing = true},
    {.what = "P1 between Player 2's draw pile and play pile 2", .controlMode = 0,
     .piles = {{1, SomeCards(0, 5)}, {13, {Card(5)}}, {3, {Card(6)}}}, .at = {155 + 5, 234 + 5},
     .drawsNothing = true},
    {.what = "P2 on Player 1's draw pile", .controlMode = 1,
     .piles = {{0, SomeCards(0, 5)}, {1, SomeCards(5, 5)}, {13, {Card(5)}}},
     .at = {565 + 5, 234 + 5}, .drawsNothing = true},
    {.what = "P2 on Player 1's row 0", .controlMode = 1,
     .piles = {{0, SomeCards(0, 5)}, {3, {Card(6)}}, {13, {Card(5)}}}, .at = {155 + 5, 339 + 5},
     .drawsNothing = true},
    {.what = "P2 on the corner of the table", .controlMode = 1,
     .piles = {{0, SomeCards(0, 5)}, {3, {Card(6)}}, {13, {Card(5)}}}, .at = {5, 5},
     .drawsNothing = true},
    // A click on a row selects it.
    {.what = "P1 his row 0", .controlMode = 0, .piles = {{3, {Card(6)}}, {13, {Card(5)}}},
     .at = {155 + 5, 339 + 5}, .selected = {0, -1}},
    {.what = "P2 his row 0", .controlMode = 1,
     .piles = {{0, SomeCards(0, 5)}, {1, SomeCards(5, 5)}, {13, {Card(5)}}},
     .at = {155 + 5, 25 + 5}, .selected = {-1, 0}},
    // A play pile takes the selected card when it may.
    {.what = "P1 play pile 2 holds a 9: refused, still selected", .controlMode = 0,
     .piles = {{3, {Card(7)}}, {5, {Card(2)}}, {22, {Card(6)}}, {23, {Card(9)}}},
     .at = {210 + 5, 234 + 5}, .selectedBefore = {0, -1}, .selected = {0, -1},
     .counts = {{3, 1}, {23, 1}}},
    {.what = "P1 play pile 1 takes his 7", .controlMode = 0,
     .piles = {{3, {Card(7)}}, {5, {Card(2)}}, {22, {Card(6)}}, {23, {Card(9)}}},
     .at = {380 + 5, 234 + 5}, .selectedBefore = {0, -1}, .counts = {{3, 0}},
     .tops = {{22, Card(7)}}},
    {.what = "P2 play pile 2 holds a 9: refused, still selected", .controlMode = 1,
     .piles = {{13, {Card(7)}}, {15, {Card(2)}}, {22, {Card(6)}}, {23, {Card(9)}}},
     .at = {210 + 5, 234 + 5}, .selectedBefore = {-1, 0}, .selected = {-1, 0},
     .counts = {{13, 1}, {23, 1}}},
    {.what = "P2 play pile 1 takes his 7", .controlMode = 1,
     .piles = {{13, {Card(7)}}, {15, {Card(2)}}, {22, {Card(6)}}, {23, {Card(9)}}},
     .at = {380 + 5, 234 + 5}, .selectedBefore = {-1, 0}, .counts = {{13, 0}},
     .tops = {{22, Card(7)}}},
    // An empty row is hit through its place: the selected stack moves there.
    {.what = "P1 empty row 0 takes the stack of row 1", .controlMode = 0,
     .piles = {{5, {Card(2)}}, {7, {Card(9)}}}, .at = {155 + 30, 339 + 40},
     .selectedBefore = {1, -1}, .counts = {{3, 1}, {5, 0}}},
    {.what = "P2 empty row 0 takes the stack of row 1", .controlMode = 1,
     .piles = {{15, {Card(2)}}, {17, {Card(9)}}}, .at = {155 + 30, 25 + 40},
     .selectedBefore = {-1, 1}, .counts = {{13, 1}, {15, 0}}},
    // A face-up card over face-down cards is one row, acted on once.
    {.what = "P1 face-up card over two face-down cards", .controlMode = 0,
     .piles = {{4, SomeCards(20, 2)}, {5, {Card(5)}}}, .at = {237 + 5, 345 + 40},
     .selected = {1, -1}},
    {.what = "P2 face-up card over two face-down cards", .controlMode = 1,
     .piles = {{14, SomeCards(20, 2)}, {15, {Card(5)}}}, .at = {237 + 5, 31 + 40},
     .selected = {-1, 1}},
    // Below the bottom card of a spread stack, on the top card only.
    {.what = "P1 lower part of a spread stack", .controlMode = 0, .piles = {{5, kFives}},
     .at = {237 + 5, 430}, .selected = {1, -1}},
    {.what = "P2 lower part of a spread stack", .controlMode = 1, .piles = {{15, kFives}},
     .at = {237 + 5, 116}, .selected = {-1, 1}},
    // Below face-down cards alone, where the face-up pile would start, the
    // row is missed; the face-down card itself is turned up.
    {.what = "P1 below a lone face-down card", .controlMode = 0,
     .piles = {{4, SomeCards(20, 1)}}, .at = {237 + 5, 339 + 80 + 1}, .drawsNothing = true},
    {.what = "P1 on a lone face-down card", .controlMode = 0, .piles = {{4, SomeCards(20, 1)}},
     .at = {237 + 5, 339 + 79}, .counts = {{4, 0}, {5, 1}}},
    {.what = "P2 below a lone face-down card", .controlMode = 1,
     .piles = {{14, SomeCards(20, 1)}}, .at = {237 + 5, 25 + 80 + 1}, .drawsNothing = true},
    {.what = "P2 on a lone face-down card", .controlMode = 1, .piles = {{14, SomeCards(20, 1)}},
     .at = {237 + 5, 25 + 79}, .counts = {{14, 0}, {15, 1}}},
    // The loser of the round may not click while the winner picks.
    {.what = "P1 loser on his draw pile", .controlMode = 0,
     .piles = {{0, SomeCards(0, 5)}, {1, SomeCards(5, 5)}}, .at = {565 + 5, 234 + 5},
     .roundWinner = 2, .drawsNothing = true},
    {.what = "P2 loser on his draw pile", .controlMode = 1,
     .piles = {{0, SomeCards(0, 5)}, {1, SomeCards(5, 5)}}, .at = {22 + 5, 234 + 5},
     .roundWinner = 1, .drawsNothing = true},
};
// clang-format on

class ClickTest : public InputTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ClickActsOnThePileUnderIt) {
  const ClickCase& c = GetParam();
  Play(c.controlMode);
  const int spare = ArrangeInPlay(game, c.piles);
  game.SelectedRow = c.selectedBefore;
  game.WantsSpit = c.wantsSpitBefore;
  game.RoundWinner = static_cast<int16_t>(c.roundWinner);
  Click(c.at.x(), c.at.y());
  EXPECT_EQ(game.SelectedRow, c.selected);
  EXPECT_EQ(game.WantsSpit, c.wantsSpit);
  // The counts are of the cards the case lays out, not of the spare ones.
  for (const auto& [pile, count] : c.counts)
    EXPECT_EQ(game.PileCount(pile) - (pile == kPlayPile2 ? spare : 0), count) << pile;
  for (const auto& [pile, top] : c.tops) EXPECT_EQ(game.TopCard(pile), top) << pile;
  if (c.drawsNothing) {
    EXPECT_TRUE(view.calls.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClick, ClickTest, ::testing::ValuesIn(kClickCases), PrintedName());

}  // namespace
}  // namespace tavik::testing
