// The computer player's choices, tick by tick, on small laid-out tables. Most
// tests run once with the computer at the bottom and once at the top.

#include "computer/computer_player.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/computer/table_setup.h"
#include "tests/support/game_setup.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik {
namespace {

using testing::DescribeRows;
using testing::LayTable;
using testing::PileCards;
using testing::TopName;

int FaceDown(int player, int row) { return RowPile(player, row, 0); }
int FaceUp(int player, int row) { return RowPile(player, row, 1); }

// The control mode in which the computer plays seat c against a mouse player.
int ModeWithComputerAt(int c) { return c == 1 ? 3 : 4; }

class ComputerPlayerTest : public ::testing::TestWithParam<int> {
 protected:
  int c = GetParam();  // the computer's seat
  int h = 1 - GetParam();

  // The cards not laid out lie under the opponent's draw pile: a game in
  // progress keeps none in the deck.
  void Start(const PileCards& piles) { Start(piles, h); }
  void Start(const PileCards& piles, int sparePile) {
    game.settings.ControlMode = static_cast<int16_t>(ModeWithComputerAt(c));
    LayTable(game, piles, sparePile);
    game.WantsSpit = {false, false};
    game.SelectedRow = {-1, -1};
    game.RoundWinner = 0;
    game.SpitCountdown = 0;
    game.RoundStarted = true;
    game.SetGameInProgress(true);
    game.SetPlayEnabled(true);
  }

  // The pile that holds a card code now.
  int PileOf(int code) const {
    int at = 0;
    while (game.CardOrder()[at] != code) ++at;
    int pile = kDeckPile;
    while (game.PileStart()[pile + 1] <= at) ++pile;
    return pile;
  }

  std::vector<int> CodesOf(int pile) const {
    return {game.CardOrder().begin() + game.PileStart()[pile],
            game.CardOrder().begin() + game.PileStart()[pile + 1]};
  }

  // Cards in the computer's draw pile and rows.
  int ComputerCards() const {
    return game.PileCount(c) + game.PileCount(RowPile(c, 0, 0), RowPile(c, 4, 1));
  }

  testing::RecordingView view;
  testing::SequenceRandom random;
  Game game{view, random};
  ComputerPlayer computer{game, game};
};

INSTANTIATE_TEST_SUITE_P(BothSeats, ComputerPlayerTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Bottom" : "Top"; });

TEST_P(ComputerPlayerTest, SelectsTheRowFittingAPlayPileThenPlaysItOnTheNextTick) {
  // Row 2 (a 9) is selected and fits neither pile; row 4's 6 fits the 5 on pile 22.
  Start({{22, {"5"}},
         {23, {"K"}},
         {FaceUp(c, 0), {"8"}},
         {FaceUp(c, 1), {"10"}},
         {FaceUp(c, 2), {"9"}},
         {FaceUp(c, 3), {"J"}},
         {FaceDown(c, 4), {"3"}},
         {FaceUp(c, 4), {"6"}}});
  game.SelectedRow[c] = 2;

  computer.OnTimerTick();
  EXPECT_EQ(DescribeRows(game, c), "0/8 0/10 0/9 0/J 1/6 sel=4 spit=0");
  EXPECT_EQ(TopName(game, 22), "5");

  computer.OnTimerTick();
  EXPECT_EQ(DescribeRows(game, c), "0/8 0/10 0/9 0/J 1/- sel=-1 spit=0");
  EXPECT_EQ(TopName(game, 22), "6");

  computer.OnTimerTick();
  EXPECT_EQ(DescribeRows(game, c), "0/8 0/10 0/9 0/J 0/3 sel=-1 spit=0");
}

TEST_P(ComputerPlayerTest, JoinsEqualStacksUncoveringTheRowWithMoreFaceDownCards) {
  // Rows 1 and 3 both show a 9; row 3 has two face-down cards, row 1 none.
  Start({{22, {"5"}},
         {23, {"K"}},
         {FaceUp(c, 0), {"3"}},
         {FaceUp(c, 1), {"9"}},
         {FaceUp(c, 2), {"7"}},
         {FaceDown(c, 3), {"2", "J"}},
         {FaceUp(c, 3), {"9"}},
         {FaceUp(c, 4), {"10"}}});

  const std::vector<std::string> ticks = {
      "0/3 0/9 0/7 2/9 0/10 sel=3 spit=0",     // selects row 3
      "0/3 0/9,9 0/7 2/- 0/10 sel=-1 spit=0",  // moves its 9 onto row 1
      "0/3 0/9,9 0/7 1/J 0/10 sel=-1 spit=0",  // turns up row 3's top card
  };
  for (size_t i = 0; i < ticks.size(); ++i) {
    computer.OnTimerTick();
    EXPECT_EQ(DescribeRows(game, c), ticks[i]) << "tick " << i + 1;
  }
}

// With a row already selected, the computer's one tick toward joining two
// equal stacks: the pair is rows 1 and 3 (both 9s, row 3 on two face-down
// cards), and nothing fits a play pile.
TEST_P(ComputerPlayerTest, JoinsEqualStacksFromWhateverRowIsSelected) {
  struct Case {
    const char* what;
    int selected;
    const char* row4;  // the top of row 4
    const char* after;
  };
  const Case cases[] = {
      {"nothing selected: selects the row to uncover", -1, "10",
       "0/3 0/9 1/7 2/9 0/10 sel=3 spit=0"},
      {"row 1 selected: its 9 joins row 3", 1, "10", "0/3 0/- 1/7 2/9,9 0/10 sel=-1 spit=0"},
      {"row 3 selected: its 9 joins row 1", 3, "10", "0/3 0/9,9 1/7 2/- 0/10 sel=-1 spit=0"},
      {"another rank selected: selects row 3 instead", 2, "10",
       "0/3 0/9 1/7 2/9 0/10 sel=3 spit=0"},
      {"a third 9 selected: it joins row 1", 4, "9", "0/3 0/9,9 1/7 2/9 0/- sel=-1 spit=0"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Start({{22, {"5"}},
           {23, {"K"}},
           {FaceUp(c, 0), {"3"}},
           {FaceUp(c, 1), {"9"}},
           {FaceDown(c, 2), {"Q"}},
           {FaceUp(c, 2), {"7"}},
           {FaceDown(c, 3), {"2", "J"}},
           {FaceUp(c, 3), {"9"}},
           {FaceUp(c, 4), {t.row4}}});
    game.SelectedRow[c] = static_cast<int16_t>(t.selected);
    computer.OnTimerTick();
    EXPECT_EQ(DescribeRows(game, c), t.after);
  }
}

TEST_P(ComputerPlayerTest, ArrangesItsRowsAtTheStartOfARoundThenAsksForTheSpit) {
  // Both play piles empty: join the 7s, turn up, fill the empty row, then ask.
  Start({{FaceUp(c, 0), {"7"}},
         {FaceDown(c, 1), {"3"}},
         {FaceUp(c, 1), {"7"}},
         {FaceDown(c, 2), {"J", "5"}},
         {FaceDown(c, 4), {"2"}},
         {FaceUp(c, 4), {"9"}},
         // The opponent could still move; at the start of a round that does not matter.
         {FaceUp(h, 0), {"4"}},
         {FaceDown(h, 1), {"8"}}});
  game.RoundStarted = false;

  const std::vector<std::string> ticks = {
      "0/7 1/7 2/- 0/- 1/9 sel=1 spit=0",     // selects the 7 over a face-down card
      "0/7,7 1/- 2/- 0/- 1/9 sel=-1 spit=0",  // joins it onto row 0
      "0/7,7 0/3 2/- 0/- 1/9 sel=-1 spit=0",  // turns up row 1
      "0/7,7 0/3 1/5 0/- 1/9 sel=-1 spit=0",  // turns up row 2
      "0/7,7 0/3 1/5 0/- 1/9 sel=2 spit=0",   // empty row 3: selects the lowest deepest row
      "0/7,7 0/3 1/- 0/5 1/9 sel=-1 spit=0",  // moves the 5 into row 3
      "0/7,7 0/3 0/J 0/5 1/9 sel=-1 spit=0",  // turns up row 2
      "0/7,7 0/3 0/J 0/5 1/9 sel=-1 spit=1",  // nothing left: asks for the spit
      "0/7,7 0/3 0/J 0/5 1/9 sel=-1 spit=1",  // and waits for it
  };
  for (size_t i = 0; i < ticks.size(); ++i) {
    computer.OnTimerTick();
    EXPECT_EQ(DescribeRows(game, c), ticks[i]) << "tick " << i + 1;
  }
  EXPECT_EQ(game.PileCount(22, 23), 0);
  EXPECT_FALSE(game.WantsSpit[h]);
}

TEST_P(ComputerPlayerTest, PlaysOnWhenTheOpponentAsksAndJoinsWhenNothingIsLeft) {
  game.settings.SpitDelay = true;
  Start({{22, {"5"}},
         {23, {"K"}},
         {FaceUp(c, 0), {"6"}},
         {FaceUp(c, 1), {"9"}},
         {FaceUp(c, 2), {"3"}},
         {FaceUp(c, 3), {"10"}},
         {c, {"4"}}},
        h);

  game.DrawAction(h);
  EXPECT_TRUE(game.WantsSpit[h]);
  EXPECT_EQ(DescribeRows(game, c), "0/6 0/9 0/3 0/10 0/- sel=-1 spit=0") << "a probe never acts";
  EXPECT_FALSE(game.ComputerProbe);

  computer.OnTimerTick();
  EXPECT_EQ(DescribeRows(game, c), "0/6 0/9 0/3 0/10 0/- sel=0 spit=0");

  computer.OnTimerTick();
  EXPECT_EQ(TopName(game, 22), "6");
  EXPECT_EQ(DescribeRows(game, c), "0/- 0/9 0/3 0/10 0/- sel=-1 spit=1")
      << "joins within the tick of its last play";
  EXPECT_EQ(game.SpitCountdown, 3);
  EXPECT_TRUE(game.IsTimerEnabled(GameTimer::Spit));

  for (int i = 0; i < 3; ++i) game.SpitTimerTick();
  EXPECT_EQ(TopName(game, 22 + c), "4");
  EXPECT_FALSE(game.WantsSpit[0] || game.WantsSpit[1]);
  EXPECT_FALSE(game.ComputerProbe);
}

TEST_P(ComputerPlayerTest, FillsAnEmptyRowOnlyWithAStackThatUncoversCards) {
  // Row 0 (no face-down card) is selected; row 3 is empty; row 2 hides two cards.
  Start({{22, {"5"}},
         {23, {"K"}},
         {FaceUp(c, 0), {"9"}},
         {FaceDown(c, 1), {"2"}},
         {FaceUp(c, 1), {"8"}},
         {FaceDown(c, 2), {"3", "J"}},
         {FaceUp(c, 2), {"10"}}});
  game.SelectedRow[c] = 0;

  computer.OnTimerTick();
  EXPECT_EQ(DescribeRows(game, c), "0/9 1/8 2/10 0/- 0/- sel=2 spit=0");
  computer.OnTimerTick();
  EXPECT_EQ(DescribeRows(game, c), "0/9 1/8 2/- 0/10 0/- sel=-1 spit=0");
}

// A probe that found its play on the second pile leaves one fruitless search
// counted; if the opponent then spoils that play, the next tick still tries
// the first pile again.
TEST_P(ComputerPlayerTest, SearchesBothPilesAgainAfterTheOpponentSpoilsAPlay) {
  const int own = c;  // k of the pile tried first
  const int other = 1 - c;
  Start({{22 + own, {"K"}},
         {22 + other, {"5"}},
         {FaceUp(c, 0), {"6"}},
         {FaceUp(c, 1), {"2"}},
         {FaceUp(h, 0), {"A"}},
         {FaceUp(h, 1), {"4"}},
         {FaceUp(h, 2), {"9"}}});

  game.DrawAction(h);  // the computer still has its 6 to play: no answer
  game.DrawAction(h);  // withdrawn
  ASSERT_FALSE(game.WantsSpit[c]);
  game.RowAction(h, 0);
  game.PlayAction(h, own);  // A on the K: the computer's 2 fits now
  game.RowAction(h, 1);
  game.PlayAction(h, other);  // 4 on the 5: its 6 no longer fits
  ASSERT_EQ(TopName(game, 22 + own), "A");
  ASSERT_EQ(TopName(game, 22 + other), "4");

  computer.OnTimerTick();
  EXPECT_EQ(DescribeRows(game, c), "0/6 0/2 0/- 0/- 0/- sel=1 spit=0");
}

struct OpponentCase {
  const char* what;
  std::vector<std::pair<int, std::vector<std::string>>> piles;  // {row * 2 + faceUp, cards}
  bool computerAsks;
};

TEST_P(ComputerPlayerTest, AsksForTheSpitOnlyWhenTheOpponentCannotMoveEither) {
  const std::vector<OpponentCase> cases = {
      {"a playable card", {{1, {"6"}}}, false},
      {"a card to turn up", {{0, {"9"}}, {3, {"8"}}}, false},
      {"an empty row while holding face-down cards", {{0, {"2"}}, {1, {"8"}}}, false},
      {"two equal stacks while holding face-down cards",
       {{0, {"2"}}, {1, {"9"}}, {3, {"9"}}, {5, {"10"}}, {7, {"J"}}, {9, {"8"}}},
       false},
      {"two equal stacks and an empty row without face-down cards", {{1, {"9"}}, {3, {"9"}}}, true},
      {"only a stuck face-down card",
       {{0, {"2"}}, {1, {"8"}}, {3, {"10"}}, {5, {"J"}}, {7, {"3"}}, {9, {"7"}}},
       true},
  };
  for (const OpponentCase& test : cases) {
    // The computer is stuck: its 9 fits neither a 5 nor a K, and nothing else is left.
    PileCards piles = {{22, {"5"}}, {23, {"K"}}, {FaceUp(c, 0), {"9"}}};
    for (const auto& [slot, cards] : test.piles) piles[RowPile(h, slot / 2, slot % 2)] = cards;
    Start(piles, c);

    computer.OnTimerTick();
    EXPECT_EQ(game.WantsSpit[c], test.computerAsks) << test.what;
    EXPECT_EQ(DescribeRows(game, c).substr(0, 15), "0/9 0/- 0/- 0/-") << test.what;
  }
}

TEST_P(ComputerPlayerTest, JoinsTheOpponentsRequestAtOnceWhenItHasNothingToDo) {
  // The opponent could still play his 6, but he asked: the computer joins in
  // the same event and the cards flip.
  Start({{22, {"5"}}, {23, {"K"}}, {FaceUp(c, 0), {"9"}}, {FaceUp(h, 0), {"6"}}}, c);
  const int drawBefore = game.PileCount(c);

  game.DrawAction(h);

  EXPECT_FALSE(game.WantsSpit[0] || game.WantsSpit[1]);
  EXPECT_EQ(game.PileCount(c), drawBefore - 1);
  EXPECT_EQ(game.PileCount(22 + c), 2);
  EXPECT_FALSE(game.ComputerProbe);
}

struct PickCase {
  int count22;
  int count23;
  int pickedPile;  // for the computer at the bottom; the top seat mirrors the tie
  int pickedPileTop;
};

// Distinct ranks for the two play piles, so the picked pile can be told apart.
std::vector<std::string> PileOfRanks(int count, const std::vector<std::string>& ranks) {
  return {ranks.begin(), ranks.begin() + count};
}

TEST_P(ComputerPlayerTest, PicksTheSmallerPlayPileAndItsOwnOnATie) {
  const std::vector<PickCase> cases = {
      {6, 4, 23, 23},
      {4, 6, 22, 22},
      {5, 5, 22, 23},
  };
  const std::vector<std::string> low = {"A", "A", "2", "2", "3", "3"};
  const std::vector<std::string> high = {"J", "J", "Q", "Q", "K", "K"};
  for (const PickCase& test : cases) {
    Start({{22, PileOfRanks(test.count22, low)},
           {23, PileOfRanks(test.count23, high)},
           {FaceUp(h, 0), {"7"}},
           {c, {"8", "9"}}},
          h);
    game.RoundWinner = static_cast<int16_t>(c + 1);
    const int picked = c == 0 ? test.pickedPile : test.pickedPileTop;
    const std::vector<int> pickedCodes = CodesOf(picked);

    computer.OnTimerTick();

    const std::string name = std::to_string(test.count22) + " vs " + std::to_string(test.count23);
    EXPECT_EQ(game.RoundWinner, 0) << name;
    EXPECT_EQ(ComputerCards(), 2 + static_cast<int>(pickedCodes.size())) << name;
    for (int code : pickedCodes) {
      const int pile = PileOf(code);
      EXPECT_TRUE(pile == c || PileOwner(pile) == c)
          << name << ": card " << code << " on pile " << pile;
    }
  }
}

TEST_P(ComputerPlayerTest, PicksAtOnceWhenItsLastCardEndsTheRound) {
  const std::vector<PickCase> cases = {
      {5, 4, 23, 23},  // 6 against 4 after the play
      {4, 5, 22, 23},  // 5 against 5 after the play
  };
  for (const PickCase& test : cases) {
    std::vector<std::string> pile22(test.count22 - 1, "J");
    pile22.push_back("5");
    Start({{22, pile22},
           {23, PileOfRanks(test.count23, {"2", "2", "2", "2", "3"})},
           {FaceUp(c, 0), {"6"}},
           {FaceUp(h, 0), {"7"}},
           {c, {"8", "9"}}},
          h);
    game.SelectedRow[c] = 0;
    const int picked = c == 0 ? test.pickedPile : test.pickedPileTop;
    const int pickedCount = game.PileCount(picked) + (picked == 22 ? 1 : 0);

    computer.OnTimerTick();

    EXPECT_EQ(game.RoundWinner, 0);
    EXPECT_EQ(game.PileCount(22, 23), 0) << "a new round is dealt";
    EXPECT_EQ(ComputerCards(), 2 + pickedCount);
  }
}

TEST_P(ComputerPlayerTest, DoesNothingWhileItMustWait) {
  struct IdleCase {
    const char* what;
    void (*set)(Game&, int c);
  };
  const std::vector<IdleCase> cases = {
      {"paused", [](Game& g, int) { testing::SetPaused(g, true); }},
      {"the opponent picks a play pile",
       [](Game& g, int c) { g.RoundWinner = static_cast<int16_t>(2 - c); }},
      {"its own request stands", [](Game& g, int c) { g.WantsSpit[c] = true; }},
      {"no computer plays",
       [](Game& g, int) {
         g.settings.ControlMode = 2;  // a tick already on its way
         g.SetTimerEnabled(GameTimer::Computer, false);
       }},
  };
  for (const IdleCase& test : cases) {
    // Without waiting it would turn up row 0.
    Start({{22, {"5"}}, {23, {"K"}}, {FaceDown(c, 0), {"4"}}, {FaceUp(c, 1), {"9"}}});
    testing::SetPaused(game, false);
    test.set(game, c);
    const std::string before = DescribeRows(game, c);

    computer.OnTimerTick();

    EXPECT_EQ(DescribeRows(game, c), before) << test.what;
  }
}

}  // namespace
}  // namespace tavik
