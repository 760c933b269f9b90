// Players' actions reaching the rules: who may act when, the cursor's places,
// and actions that name nothing on the table, as a player at another machine
// might send them.
#include <climits>
#include <string>

#include "tests/engine/game_fixture.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {
namespace {

constexpr int kMouseAndKeyboard = 0;  // Player 1 mouse, Player 2 keyboard
constexpr int kTwoKeyboards = 2;

class ActionsTest : public GameTest {
 protected:
  // Both players hold cards in rows 0 and 1, with a 5 and a 9 on the play piles.
  void Deal(int controlMode = kTwoKeyboards) {
    ArrangeOverRows({{3, {Card(6)}},
                     {5, {Card(12)}},
                     {13, {Card(4, 1)}},
                     {15, {Card(12, 1)}},
                     {kPlayPile1, {Card(5, 2)}},
                     {kPlayPile2, {Card(9, 2)}}});
    StartPlay(controlMode);
    for (int p = 0; p < 2; ++p)
      game.CursorPile[p] = static_cast<int16_t>(game.IsKeyboardPlayer(p) ? p : -1);
  }

  // Everything an action could change.
  std::string State() const {
    std::string s;
    for (int16_t c : game.CardOrder()) s += std::to_string(c) + ',';
    for (int p = kDeckPile; p <= kEndMarker; ++p) s += std::to_string(game.PileStart()[p]) + ',';
    for (int p = 0; p < 2; ++p)
      s += std::to_string(game.WantsSpit[p]) + std::to_string(game.SelectedRow[p]) + ',' +
           std::to_string(game.CursorPile[p]) + ',';
    return s + std::to_string(game.RoundWinner) + std::to_string(game.PlayEnabled());
  }
};

struct GateCase {
  const char* name;
  bool paused;
  bool playEnabled;
  int seat;
  bool applied;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

const GateCase kGateCases[] = {
    {"PlayerOneDuringPlay", false, true, 0, true}, {"PlayerTwoDuringPlay", false, true, 1, true},
    {"WhilePaused", true, true, 0, false},         {"WhilePlayIsOff", false, false, 1, false},
    {"ANegativeSeat", false, true, -1, false},     {"ASeatBeyondTwo", false, true, 2, false},
};

class ActionGateTest : public ActionsTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ActionGateTest, AnActionCountsOnlyWhileItsSeatMayAct) {
  const GateCase& c = GetParam();
  Deal();
  SetPaused(game, c.paused);
  if (!c.playEnabled) {  // the game is over
    game.SetPlayEnabled(false);
    game.SetGameInProgress(false);
    view.Clear();
  }
  const std::string before = State();
  EXPECT_EQ(game.TakesActionFrom(c.seat), c.applied);
  game.Act({c.seat, ActionKind::DrawOrSpit});
  if (c.applied) {
    EXPECT_TRUE(game.WantsSpit[c.seat]);
    EXPECT_EQ(view.calls, (Calls{"ToggleReadyMarker(" + std::to_string(c.seat) + ")"}));
  } else {
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(view.calls.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Seats, ActionGateTest, ::testing::ValuesIn(kGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionsTest, EachKindReachesItsRule) {
  Deal();
  game.Act({0, ActionKind::SelectRow, 0});  // the 6
  EXPECT_EQ(game.SelectedRow[0], 0);
  game.Act({0, ActionKind::PlayOnPile, 0});  // onto the 5
  EXPECT_EQ(game.TopCard(kPlayPile1), Card(6));
  EXPECT_EQ(game.SelectedRow[0], -1);
  game.Act({1, ActionKind::DrawOrSpit});
  EXPECT_TRUE(game.WantsSpit[1]);
  game.Act({0, ActionKind::MoveCursor, RowPile(0, 4, 1)});
  EXPECT_EQ(game.CursorPile[0], RowPile(0, 4, 1));
}

// Out-of-range rows, piles and kinds, as a damaged or hostile message might
// carry them: nothing changes and nothing is drawn.
TEST_F(ActionsTest, AnActionNamingNothingChangesNothing) {
  Deal();
  const std::string before = State();
  for (int target : {-1, kEndMarker, 99, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(target);
    game.Act({0, ActionKind::SelectRow, target});
    game.Act({0, ActionKind::PlayOnPile, target});
    game.Act({0, ActionKind::PickPlayPile, target});
    game.Act({0, ActionKind::MoveCursor, target});
    game.Act({0, static_cast<ActionKind>(200), target});
  }
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(view.refusals.empty());
}

struct CursorCase {
  const char* name;
  int controlMode;
  int seat;
  int pile;
  bool moves;
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

// Player 1's draw pile is 0 and his rows' face-up piles 3..11; Player 2's are
// 1 and 13..21; the play piles 22 and 23 are both players'.
const CursorCase kCursorCases[] = {
    {"OntoOwnRow", kTwoKeyboards, 0, 7, true},
    {"OntoOwnLastRow", kTwoKeyboards, 1, 21, true},
    {"OntoAPlayPile", kTwoKeyboards, 1, kPlayPile1, true},
    {"OntoTheOtherPlayPile", kTwoKeyboards, 0, kPlayPile2, true},
    {"BackOntoOwnDrawPile", kTwoKeyboards, 0, 0, false},  // already there
    {"OntoAFaceDownPile", kTwoKeyboards, 0, 4, false},
    {"OntoTheOthersRow", kTwoKeyboards, 0, 13, false},
    {"OntoTheOthersDrawPile", kTwoKeyboards, 1, 0, false},
    {"OntoTheDeck", kTwoKeyboards, 0, kDeckPile, false},
    {"OfAMousePlayer", kMouseAndKeyboard, 0, 3, false},
    {"OfPlayersWithAMouseEach", kTwoMice, 1, 13, false},
};

class CursorMoveTest : public ActionsTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorMoveTest, TheCursorGoesOnlyToItsPlayersPlaces) {
  const CursorCase& c = GetParam();
  Deal(c.controlMode);
  const int from = game.CursorPile[c.seat];
  game.Act({c.seat, ActionKind::MoveCursor, c.pile});
  if (c.moves) {
    EXPECT_EQ(game.CursorPile[c.seat], c.pile);
    // The card it left and the card it reached are drawn again.
    EXPECT_EQ(view.calls, (Calls{"DrawPileCard(" + std::to_string(from) + ",-1)",
                                 "DrawPileCard(" + std::to_string(c.pile) + ",-1)"}));
  } else {
    EXPECT_EQ(game.CursorPile[c.seat], from);
    EXPECT_TRUE(view.calls.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Places, CursorMoveTest, ::testing::ValuesIn(kCursorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Player 1 plays his last card and must pick a play pile: Player 2 may not
// act until he has, and only the winner's pick counts.
TEST_F(ActionsTest, WhileTheWinnerPicksOnlyHisPickCounts) {
  // Every other card is Player 2's.
  ArrangeUnder({{3, {Card(6)}},
                {0, {Card(1), Card(2)}},
                {13, {Card(4, 1)}},
                {kPlayPile1, {Card(5, 2)}},
                {kPlayPile2, {Card(9, 2)}},
                {1, {}}},
               1);
  for (int r = 1; r < kRowCount; ++r)
    ASSERT_EQ(game.PileCount(RowPile(0, r, 0), RowPile(0, r, 1)), 0) << "row " << r;
  StartPlay(kTwoKeyboards);
  game.Act({0, ActionKind::SelectRow, 0});
  game.Act({0, ActionKind::PlayOnPile, 0});
  ASSERT_EQ(game.RoundWinner, 1);

  const std::string picking = State();
  for (const PlayerAction& refused :
       {PlayerAction{1, ActionKind::PickPlayPile, 1}, PlayerAction{1, ActionKind::DrawOrSpit},
        PlayerAction{1, ActionKind::SelectRow, 0}, PlayerAction{1, ActionKind::MoveCursor, 13}})
    game.Act(refused);
  EXPECT_EQ(State(), picking);

  game.Act({0, ActionKind::PickPlayPile, 1});  // the 9 alone
  EXPECT_EQ(game.RoundWinner, 0);
  EXPECT_EQ(game.PileCount(0) + game.RowCards(0), 3);
}

}  // namespace
}  // namespace tavik::testing
