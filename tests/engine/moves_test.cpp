/*
 * Checks what choosing a row and playing onto a play pile do to the cards, the selection, the
 * recorded drawing calls and the refusals. A test lays out the piles, sets the selection or a spit
 * request, acts, and then compares the piles and the view's record. An accepted move shows as
 * drawing calls, while a refused one leaves the cards alone and may add a refusal with its reason.
 * The last two tests reuse one game for several cases, so they must reset what the case before
 * left behind.
 */
#include "tests/engine/game_fixture.h"

namespace tavik::testing {
namespace {

// Player 0's rows: row r is face-down pile 2 + 2r under face-up pile 3 + 2r.
constexpr int kFive0 = Card(5, 0), kFive1 = Card(5, 1), kFive2 = Card(5, 2);
constexpr int kNine = Card(9, 0);
constexpr int kDownA = Card(2, 0), kDownB = Card(3, 0);

// One row action by player 0: the table and selection before it, the row acted on, and the piles,
// selection and exact drawing calls expected after it. A selection of -1 means no row.
struct RowCase {
  const char* name;
  Layout layout;
  int selected;
  bool wantsSpit;
  int row;
  Layout after;  // the listed piles' cards afterwards
  int selectedAfter;
  Calls calls;
};

// Lets GoogleTest show a failing case by its name instead of dumping the bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const RowCase kRowCases[] = {
    {"SelectsAFaceUpRow",
     {{5, {kFive0}}}, -1, false, 1,
     {{5, {kFive0}}}, 1, {"DrawPileCard(5,-1)"}},
    {"DeselectsTheSameRow",
     {{5, {kFive0}}}, 1, false, 1,
     {{5, {kFive0}}}, -1, {"DrawPileCard(5,-1)"}},
    {"TurnsUpTheTopFaceDownCard",
     {{6, {kDownA, kDownB}}},
     -1, false, 2,
     {{6, {kDownA}}, {7, {kDownB}}},
     -1,
     {"DrawPileCard(7,-1)"}},
    {"IgnoresAnEmptyRowWithNothingSelected",
     {{5, {kFive0}}}, -1, false, 3,
     {{5, {kFive0}}, {9, {}}}, -1, {}},
    {"ReselectsARowOfAnotherRank",
     {{5, {kFive0}}, {9, {kNine}}},
     1, false, 3,
     {{5, {kFive0}}, {9, {kNine}}},
     3,
     {"DrawPileCard(5,-1)", "DrawPileCard(9,-1)"}},
    {"JoinsEqualRanks",
     {{5, {kFive0}}, {9, {kFive1, kFive2}}},
     1, false, 3,
     {{5, {}}, {9, {kFive1, kFive2, kFive0}}},
     -1,
     {"EraseTopCard(5)", "DrawPileCard(5,-1)", "DrawPileCard(9,-1)"}},
    {"DeselectsThenTurnsUpARowWithoutAFaceUpCard",
     {{5, {kFive0}}, {8, {kDownA, kDownB}}},
     1, false, 3,
     {{5, {kFive0}}, {8, {kDownA}}, {9, {kDownB}}},
     -1,
     {"DrawPileCard(5,-1)", "DrawPileCard(9,-1)"}},
    {"MovesTheStackIntoAnEmptyRowCardByCard",
     {{4, {kDownA}}, {5, {kFive0, kFive1}}},
     1, false, 4,
     {{4, {kDownA}}, {5, {}}, {10, {}}, {11, {kFive1, kFive0}}},
     -1,
     {"EraseTopCard(5)", "DrawPileCard(5,-1)", "DrawPileCard(11,-1)", "EraseTopCard(5)",
      "DrawPileCard(5,-1)", "DrawPileCard(11,-1)"}},
    {"SpitRequestBlocksSelecting", {{5, {kFive0}}}, -1, true, 1, {{5, {kFive0}}}, -1, {}},
    {"SpitRequestBlocksTurningUp",
     {{6, {kDownA}}}, -1, true, 2,
     {{6, {kDownA}}, {7, {}}}, -1, {}},
};
// clang-format on

class RowActionTest : public GameTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowActionTest, ChangesRowsAndRedrawsThem) {
  const RowCase& c = GetParam();
  Arrange(c.layout);
  game.SelectedRow[0] = static_cast<int16_t>(c.selected);
  game.WantsSpit[0] = c.wantsSpit;
  game.RowAction(0, c.row);
  // Only the listed piles are compared, so a case has to list an empty pile such as {5, {}} to
  // prove that its cards left. ExpectConsistent below covers the table as a whole.
  for (const auto& [pile, cards] : c.after) EXPECT_EQ(Cards(pile), cards) << "pile " << pile;
  EXPECT_EQ(game.SelectedRow[0], c.selectedAfter);
  EXPECT_EQ(view.calls, c.calls);
  ExpectConsistent();
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, RowActionTest, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

using MovesTest = GameTest;

TEST_F(MovesTest, RowActionAddressesTheActingPlayersOwnRows) {
  // Both players have a card on their row 1: pile 5 for player 0, and ten piles further on, pile
  // 15, for player 1. Acting on the wrong player's row would therefore show in the selection and
  // in the drawing call.
  Arrange({{5, {kFive0}}, {15, {kNine}}});
  game.RowAction(1, 1);
  EXPECT_EQ(game.SelectedRow, (std::array<int16_t, 2>{-1, 1}));
  EXPECT_EQ(view.calls, Calls{"DrawPileCard(15,-1)"});
}

TEST_F(MovesTest, NothingMovesWhileARoundWinnerPicks) {
  // The spare cards go to draw pile 0, so player 0's rows are empty, as a round winner's must be.
  // Player 1 keeps a face-up card on row 1 and a face-down card on row 2, so without the pending
  // pick the two row actions below would select the one and turn up the other.
  Arrange({{15, {kFive0}}, {16, {kDownA}}, {22, {kNine}}}, 0);
  StartPlay();
  game.RoundWinner = 1;  // player 0 emptied his rows
  game.RowAction(1, 1);
  game.RowAction(1, 2);
  game.DrawAction(1);
  EXPECT_EQ(game.SelectedRow[1], -1);
  EXPECT_FALSE(game.WantsSpit[1]);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(view.refusals.empty());  // the pick is no refused move
}

TEST_F(MovesTest, ARowActionDuringTheOwnSpitRequestIsRefusedWithItsReason) {
  Arrange({{5, {kFive0}}});
  game.WantsSpit[1] = true;
  game.RowAction(0, 1);  // the other player's request does not hold player 0 back
  EXPECT_TRUE(view.refusals.empty());
  // A player who asks for the spit holds no row.
  game.SelectedRow[0] = -1;
  game.WantsSpit[0] = true;
  // Row 0 is empty here, yet the reason must be the spit request: that check comes before any look
  // at the row's cards. No play pile takes part in a row action, hence the -1 below.
  game.RowAction(0, 0);
  ASSERT_EQ(view.refusals.size(), 1u);
  EXPECT_EQ(view.refusals[0].player, 0);
  EXPECT_EQ(view.refusals[0].reason, Refusal::AskedForSpit);
  EXPECT_EQ(view.refusals[0].playPile, -1);
}

// Ranks run from 1 for the ace to 13 for the king. playRank is the card already on the play pile,
// rowRank the one played onto it.
struct PlayCase {
  int playRank, rowRank;
  bool accepted;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << c.rowRank << " onto " << c.playRank << (c.accepted ? " accepted" : " refused");
}

class PlayActionTest : public GameTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayActionTest, PlaysOnlyNeighbourRanks) {
  const PlayCase& c = GetParam();
  // Different suits keep the two cards distinct even when the ranks are equal, as in the case of 7
  // onto 7.
  const int onPile = Card(c.playRank, 1), played = Card(c.rowRank, 2);
  // The face-down card on row 4 keeps player 0's rows from running empty when his only face-up
  // card is played. Without it an accepted play would end the round, and RoundWinner could not
  // stay 0.
  Arrange({{3, {played}}, {10, {kDownA}}, {22, {onPile}}});
  game.SelectedRow[0] = 0;
  game.PlayAction(0, 0);
  if (c.accepted) {
    EXPECT_EQ(Cards(22), (std::vector<int>{onPile, played}));
    EXPECT_EQ(game.SelectedRow[0], -1);
    // The row pile is erased and redrawn before the play pile shows the card, and the order of the
    // calls is part of the check.
    EXPECT_EQ(view.calls, (Calls{"EraseTopCard(3)", "DrawPileCard(3,-1)", "DrawPileCard(22,-1)"}));
    EXPECT_TRUE(view.refusals.empty());
  } else {
    EXPECT_EQ(Cards(3), std::vector<int>{played});
    EXPECT_EQ(game.SelectedRow[0], 0);  // the selection stays
    EXPECT_TRUE(view.calls.empty());
    // The view learns which card was refused on which card.
    ASSERT_EQ(view.refusals.size(), 1u);
    const RefusedMove& refused = view.refusals[0];
    EXPECT_EQ(refused.reason, Refusal::NotNeighbours);
    EXPECT_EQ(refused.player, 0);
    EXPECT_EQ(refused.playPile, 22);
    EXPECT_EQ(refused.card, played);
    EXPECT_EQ(refused.onto, onPile);
  }
  EXPECT_EQ(game.RoundWinner, 0);
}

// Ranks form a ring, so king and ace are neighbours although 13 and 1 differ by 12. Queen and ace
// are two steps apart on that ring and are refused in both directions.
INSTANTIATE_TEST_SUITE_P(Ranks, PlayActionTest,
                         ::testing::Values(PlayCase{1, 13, true},  // K onto A
                                           PlayCase{13, 1, true},  // A onto K
                                           PlayCase{6, 7, true}, PlayCase{8, 7, true},
                                           PlayCase{1, 2, true}, PlayCase{7, 7, false},
                                           PlayCase{9, 7, false}, PlayCase{12, 1, false},
                                           PlayCase{1, 12, false}),
                         [](const auto& info) {
                           const PlayCase& c = info.param;
                           return "Rank" + std::to_string(c.rowRank) + "Onto" +
                                  std::to_string(c.playRank);
                         });

TEST_F(MovesTest, PlayNeedsASelectionAndAStartedPlayPile) {
  // Only play pile 23 is started. The card on pile 10 again keeps the rows from emptying when the
  // 7 is finally played.
  Arrange({{3, {Card(7)}}, {10, {kDownA}}, {23, {Card(8)}}});
  game.PlayAction(0, 1);  // nothing selected
  game.SelectedRow[0] = 0;
  game.PlayAction(0, 0);  // pile 22 empty
  EXPECT_EQ(Cards(3), std::vector<int>{Card(7)});
  EXPECT_TRUE(view.calls.empty());
  ASSERT_EQ(view.refusals.size(), 2u);
  EXPECT_EQ(view.refusals[0].reason, Refusal::NothingSelected);
  EXPECT_EQ(view.refusals[0].playPile, 23);
  EXPECT_EQ(view.refusals[1].reason, Refusal::EmptyPlayPile);
  // The refusal still names the card that would have been played, the top of the selected row,
  // while an empty pile gives kNoCard for the other side.
  EXPECT_EQ(view.refusals[1].card, Card(7));
  EXPECT_EQ(view.refusals[1].onto, kNoCard);
  // The selection outlived the refusal, so the 7 can go onto the 8 without choosing row 0 again.
  game.PlayAction(0, 1);  // either player may use either play pile
  EXPECT_EQ(Cards(23), (std::vector<int>{Card(8), Card(7)}));
}

TEST_F(MovesTest, PlayingTheStackTopLeavesTheRestOfTheStack) {
  // Pile 13 is player 1's face-up pile on row 0. Only its top card, the last one listed, may move;
  // the other 7 stays, so his rows are not empty and no winner is set.
  Arrange({{13, {Card(7, 0), Card(7, 1)}}, {22, {Card(6)}}});
  game.SelectedRow[1] = 0;
  game.PlayAction(1, 0);
  EXPECT_EQ(Cards(13), std::vector<int>{Card(7, 0)});
  EXPECT_EQ(game.TopCard(22), Card(7, 1));
  EXPECT_EQ(game.RoundWinner, 0);
}

// In a network game a play onto a card the other player put over the card
// it was chosen for is a race lost; at one machine it is the rule's refusal
// as ever, and so is a card chosen after the other's play.
TEST_F(GameTest, ARefusedPlayIsARaceOnlyWhereThePileChangedSinceTheCardWasChosen) {
  struct Case {
    const char* name;
    bool network;
    bool chosenFirst;
    Refusal expected;
  };
  const Case cases[] = {
      {"network, chosen before the other's play", true, true, Refusal::Beaten},
      {"one machine", false, true, Refusal::NotNeighbours},
      {"network, chosen after the other's play", true, false, Refusal::NotNeighbours},
  };
  // Player 0's 6 would fit on the 7, but player 1 covers that with his 8 first, and 6 onto 8 is
  // refused. The refusal is the same in every case; only its reason differs.
  const int six = Card(6, 1), eight = Card(8, 2), seven = Card(7, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The jacks on row 1 keep both players' rows from emptying, so player 1's play does not end
    // the round before player 0 acts.
    Arrange({{RowPile(0, 0, 1), {six}},
             {RowPile(0, 1, 1), {Card(11, 1)}},
             {RowPile(1, 0, 1), {eight}},
             {RowPile(1, 1, 1), {Card(11, 2)}},
             {kPlayPile1, {seven}}});
    view.refusals.clear();
    // The refused play of the case before leaves row 0 selected. Were it kept, choosing row 0
    // again would deselect it.
    game.SelectedRow = {-1, -1};
    game.TellRaces(c.network);
    if (c.chosenFirst) game.RowAction(0, 0);
    game.RowAction(1, 0);
    game.PlayAction(1, 0);
    ASSERT_EQ(game.TopCard(kPlayPile1), eight);
    if (!c.chosenFirst) game.RowAction(0, 0);
    game.PlayAction(0, 0);
    ASSERT_EQ(view.refusals.size(), 1u);
    EXPECT_EQ(view.refusals[0].reason, c.expected);
    EXPECT_EQ(view.refusals[0].onto, eight);
  }
}

// What SelectionAfter foresees is what the row action then does: a change
// of the selection alone, or something else.
TEST_F(GameTest, SelectionAfterForeseesTheRowActionsSelection) {
  struct Case {
    const char* name;
    int selectedBefore;
    bool wantsSpit;
    int row;
    // An empty value means the action is no mere change of selection; -1 is a real forecast, that
    // the row gets deselected.
    std::optional<int> foreseen;
  };
  const Case cases[] = {
      {"selects a row", -1, false, 0, 0},
      {"deselects it", 0, false, 0, -1},
      {"selects a row of another rank", 0, false, 1, 1},
      {"joins a row of the same rank", 0, false, 2, std::nullopt},
      {"turns up a face-down card", -1, false, 3, std::nullopt},
      {"an empty row", -1, false, 4, std::nullopt},
      {"refused while asking for a spit", -1, true, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Row 0 can be selected, row 1 has another rank, row 2 the same rank, row 3 only a face-down
    // card and row 4 nothing, so each outcome has a row of its own. Player 1's card keeps his rows
    // from being empty.
    Arrange({{RowPile(0, 0, 1), {Card(5, 1)}},
             {RowPile(0, 1, 1), {Card(9, 1)}},
             {RowPile(0, 2, 1), {Card(5, 2)}},
             {RowPile(0, 3, 0), {Card(12, 1)}},
             {RowPile(1, 0, 1), {Card(2, 1)}}},
            0);
    StartPlay();
    game.SelectedRow = {static_cast<int16_t>(c.selectedBefore), -1};
    game.WantsSpit = {c.wantsSpit, false};
    EXPECT_EQ(game.SelectionAfter(0, c.row), c.foreseen);
    const GameSnapshot before = game.Snapshot();
    game.Act({0, ActionKind::SelectRow, c.row});
    const GameSnapshot after = game.Snapshot();
    // All the parts are needed. Joining row 0 to row 2 also changes the selection, from 0 to -1,
    // but moves a card. An action that does nothing leaves cards and piles alike, so the selection
    // must be seen to differ.
    const bool selectionAlone = after.cardOrder == before.cardOrder &&
                                after.pileStart == before.pileStart && view.refusals.empty() &&
                                after.selectedRow != before.selectedRow;
    EXPECT_EQ(selectionAlone, c.foreseen.has_value());
    if (c.foreseen) {
      EXPECT_EQ(game.SelectedRow[0], *c.foreseen);
    }
    // An old refusal would make selectionAlone false in the next case.
    view.refusals.clear();
  }
}

}  // namespace
}  // namespace tavik::testing
