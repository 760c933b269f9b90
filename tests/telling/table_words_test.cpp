// The table in words: each pile's name for a table of laid-out games, in each
// way of naming the players, and the whole table and the cards left as the
// keys for them say it.
#include <gtest/gtest.h>

#include <string>

#include "engine/game.h"
#include "telling/table_words.h"
#include "tests/support/card_codes.h"
#include "tests/support/card_layout.h"
#include "tests/support/recording_view.h"

namespace tavik::testing {
namespace {

constexpr int kClubs = 0;
constexpr int kDiamonds = 1;
constexpr int kHearts = 2;
constexpr int kSpades = 3;

constexpr int kTwoHumans = 0;          // Player 1 mouse, Player 2 keyboard
constexpr int kAgainstComputer = 3;    // Player 1 mouse, Player 2 the computer
constexpr int kComputerIsPlayer1 = 6;  // Player 1 the computer, Player 2 keyboard

struct NameCase {
  const char* name;
  int controlMode;
  PileLayout piles;
  int pile;
  const char* expected;
  int selectedRow = -1;  // Player 1's, or Player 2's for a pile of his
  bool asks = false;     // the pile's owner asks for a spit
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const NameCase kNameCases[] = {
    {"CardOnFaceDownCards", kAgainstComputer,
     {{6, {Card(3), Card(4)}}, {7, {Card(7, kHearts)}}}, 7,
     "Your row 3: 7 of hearts on 2 face-down cards"},
    {"RowByItsFaceDownPile", kAgainstComputer,
     {{6, {Card(3), Card(4)}}, {7, {Card(7, kHearts)}}}, 6,
     "Your row 3: 7 of hearts on 2 face-down cards"},
    {"EmptyRow", kAgainstComputer, {}, 11, "Your row 5: empty"},
    {"OnlyFaceDownCards", kTwoHumans, {{4, {Card(9)}}}, 5, "Player 1's row 2: 1 face-down card"},
    {"LoneCardSelected", kAgainstComputer, {{3, {Card(12, kSpades)}}}, 3,
     "Your row 1: queen of spades, selected", 0},
    {"SelectionOfAnotherRowIsNotSaid", kAgainstComputer,
     {{3, {Card(12, kSpades)}}, {5, {Card(2)}}}, 5, "Your row 2: 2 of clubs", 0},
    {"TwoJoined", kTwoHumans, {{19, {Card(13, kDiamonds), Card(13, kClubs)}}}, 19,
     "Player 2's row 4: king of clubs on another king"},
    {"ThreeJoinedOnFaceDownCards", kAgainstComputer,
     {{4, {Card(1)}}, {5, {Card(6, kClubs), Card(6, kSpades), Card(6, kDiamonds)}}}, 5,
     "Your row 2: 6 of diamonds on 2 more sixes and 1 face-down card, selected", 1},
    {"LeftPlayPile", kAgainstComputer,
     {{23, {Card(2), Card(3), Card(4), Card(5), Card(6), Card(7), Card(8), Card(10), Card(11),
            Card(12), Card(13), Card(2, kHearts), Card(3, kHearts), Card(9, kClubs)}}}, 23,
     "Left play pile: 9 of clubs, 14 cards"},
    {"RightPlayPileOfOneAce", kTwoHumans, {{22, {Card(1, kClubs)}}}, 22,
     "Right play pile: ace of clubs, 1 card"},
    {"EmptyPlayPile", kTwoHumans, {}, 22, "Right play pile: empty"},
    {"ComputerAsksForASpit", kAgainstComputer,
     {{1, {Card(1), Card(2), Card(3), Card(4), Card(5), Card(6), Card(7), Card(8), Card(9),
           Card(10), Card(11)}}}, 1,
     "Computer's draw pile: 11 cards, asks for a spit", -1, true},
    {"YourEmptyDrawPile", kComputerIsPlayer1, {}, 1, "Your draw pile: empty"},
    {"ComputerAsPlayer1", kComputerIsPlayer1, {{3, {Card(11, kHearts)}}}, 3,
     "Computer's row 1: jack of hearts"},
    {"PlayerAsksWithAnEmptyDrawPile", kTwoHumans, {}, 0,
     "Player 1's draw pile: empty, asks for a spit", -1, true},
    {"NoPileOfAPlayer", kTwoHumans, {}, kDeckPile, ""},
};
// clang-format on

class PileNameTest : public ::testing::TestWithParam<NameCase> {
 protected:
  RecordingView view;
  MtRandom random{1};
  Game game{view, random};
};

TEST_P(PileNameTest, SaysWhatLiesThere) {
  const NameCase& c = GetParam();
  game.settings.ControlMode = static_cast<int16_t>(c.controlMode);
  ArrangePiles(game, c.piles);
  const int owner = c.pile >= 0 ? PileOwner(c.pile) : 0;
  game.SelectedRow[owner] = static_cast<int16_t>(c.selectedRow);
  game.WantsSpit[owner] = c.asks;
  EXPECT_EQ(PileName(game, c.pile), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Piles, PileNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardNameTest, WritesRankAndSuitOut) {
  EXPECT_EQ(CardName(Card(1, kClubs)), "ace of clubs");
  EXPECT_EQ(CardName(Card(7, kHearts)), "7 of hearts");
  EXPECT_EQ(CardName(Card(10, kDiamonds)), "10 of diamonds");
  EXPECT_EQ(CardName(Card(12, kSpades)), "queen of spades");
  EXPECT_EQ(CardName(Card(13, kHearts)), "king of hearts");
  EXPECT_EQ(CardName(kNoCard), "no card");
}

class TableWordsTest : public ::testing::Test {
 protected:
  TableWordsTest() {
    ArrangePiles(game, {{0, {Card(1), Card(2), Card(3)}},
                        {1, {Card(4)}},
                        {2, {Card(5)}},
                        {3, {Card(7, kHearts)}},
                        {9, {Card(8, kSpades)}},
                        {12, {Card(9), Card(10)}},
                        {17, {Card(11, kClubs), Card(11, kSpades)}},
                        {22, {Card(6, kHearts)}},
                        {23, {Card(12, kClubs), Card(13, kClubs)}}});
    game.RoundCount = 2;
  }

  RecordingView view;
  MtRandom random{1};
  Game game{view, random};
};

TEST_F(TableWordsTest, TheWholeTableSaysYourPilesFirst) {
  game.settings.ControlMode = kComputerIsPlayer1;
  game.WantsSpit[0] = true;
  game.SelectedRow[1] = 2;
  EXPECT_EQ(TableInWords(game),
            "Play piles: left, king of clubs, 2 cards; right, 6 of hearts, 1 card. "
            "Your draw pile: 1 card. Your rows: 1, 2 face-down cards; 2, empty; 3, jack of "
            "spades on another jack, selected; 4, empty; 5, empty. "
            "Computer's draw pile: 3 cards, asks for a spit. Computer's rows: 1, 7 of hearts on "
            "1 face-down card; 2, empty; 3, empty; 4, 8 of spades; 5, empty.");
}

TEST_F(TableWordsTest, CardsLeftNameEachSide) {
  game.settings.ControlMode = kAgainstComputer;
  EXPECT_EQ(CardsLeftInWords(game),
            "Round 2. You: 3 cards in the rows, 3 in the draw pile; Computer: 4 cards in the "
            "rows, 1 in the draw pile.");
  game.settings.ControlMode = kTwoHumans;
  game.RoundCount = 0;
  EXPECT_EQ(CardsLeftInWords(game),
            "Player 1: 3 cards in the rows, 3 in the draw pile; Player 2: 4 cards in the rows, 1 "
            "in the draw pile.");
}

// The verbs that agree with these names are in the announcements' own
// texts, one for "you" and one for the others (announcer_test.cpp).
TEST(PlayerWordsTest, PlayersAreNamedAfterTheControlMode) {
  RecordingView view;
  MtRandom random{1};
  Game game{view, random};
  game.settings.ControlMode = kAgainstComputer;
  EXPECT_EQ(Listener(game), 0);
  EXPECT_EQ(PlayerName(game, 0), "You");
  EXPECT_EQ(PlayerName(game, 1), "Computer");
  game.settings.ControlMode = kComputerIsPlayer1;
  EXPECT_EQ(Listener(game), 1);
  EXPECT_EQ(PlayerName(game, 0), "Computer");
  EXPECT_EQ(PlayerName(game, 1), "You");
  game.settings.ControlMode = kTwoHumans;
  EXPECT_EQ(Listener(game), kNoPlayer);
  EXPECT_EQ(PlayerName(game, 0), "Player 1");
  EXPECT_EQ(PlayerName(game, 1), "Player 2");
}

}  // namespace
}  // namespace tavik::testing
