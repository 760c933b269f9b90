/*
 * Checks how a new game shuffles, splits and deals the 52 cards, and which state, timers and
 * drawing calls it leaves behind. With shuffling off, a card's place follows from its code: the
 * deck is dealt from its top, code 51 first, alternately to the draw piles 0 and 1, and the rows
 * are then dealt from those piles. Tests of a later round lay out the draw piles themselves and
 * call DealRows directly, and the shuffle tests call ShufflePile on a single pile with scripted or
 * seeded random numbers.
 */
#include "tests/engine/game_fixture.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {
namespace {

class DealTest : public GameTest {
 protected:
  DealTest() {
    // Zero passes leave the deck in code order, so the expected rows can be worked out by hand.
    // Tests that need shuffling set their own value.
    game.settings.ShuffleTimes = 0;
    game.settings.ControlMode = 2;
  }

  std::vector<int> FaceDown(int player, int row) const { return Cards(RowPile(player, row, 0)); }
  std::vector<int> FaceUp(int player, int row) const { return Cards(RowPile(player, row, 1)); }
};

// Both ends are included. The step is 2 because the split gives each player every second code, so
// Descending(51, 31) lists 11 codes, bottom card first.
std::vector<int> Descending(int from, int to) {
  std::vector<int> codes;
  for (int c = from; c >= to; c -= 2) codes.push_back(c);
  return codes;
}

TEST_F(DealTest, UnshuffledFirstGameDealsFromCodeOrder) {
  game.StartNewGame();
  ExpectConsistent();
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    const int shift = p;  // player 0 got the odd codes, player 1 the even ones
    // The split turns the order round: code 51 lies at the bottom of player 0's draw pile and 1 on
    // top. The rows are dealt in passes: 1 goes face up on row 0, then 3, 5, 7, 9 face down on
    // rows 1 to 4; the next pass puts 11 face up on row 1 and 13, 15, 17 face down, and so on up
    // to 29.
    const std::vector<std::vector<int>> down = {{}, {3}, {5, 13}, {7, 15, 21}, {9, 17, 23, 27}};
    const std::vector<int> up = {1, 11, 19, 25, 29};
    for (int r = 0; r < kRowCount; ++r) {
      std::vector<int> expectedDown;
      for (int c : down[r]) expectedDown.push_back(c - shift);
      EXPECT_EQ(FaceDown(p, r), expectedDown) << "row " << r;
      EXPECT_EQ(FaceUp(p, r), std::vector<int>{up[r] - shift}) << "row " << r;
    }
  }
  EXPECT_EQ(Cards(0), Descending(51, 31));
  EXPECT_EQ(Cards(1), Descending(50, 30));
  EXPECT_EQ(game.PileCount(22, 23), 0);
  EXPECT_EQ(game.PileCount(kDeckPile), 0);
}

TEST_F(DealTest, NewGameLeavesACleanRunningGame) {
  game.settings.ControlMode = 3;
  game.settings.DeckBack = 10;
  // From here on each field gets a value that a fresh game must not have, so a reset that is left
  // out shows up below.
  SetPaused(game, false);
  game.RoundCount = 4;
  game.RoundStarted = true;
  game.RoundWinner = 2;  // a pick was pending
  game.SpitCountdown = 2;
  game.SetTimerEnabled(GameTimer::Spit, true);
  game.WantsSpit = {true, false};
  game.SelectedRow = {-1, 3};
  game.HallOfFameEligible = false;
  game.StartNewGame();

  EXPECT_TRUE(game.GameInProgress());
  EXPECT_TRUE(game.PlayEnabled());
  EXPECT_EQ(game.RoundCount, 0);
  EXPECT_FALSE(game.RoundStarted);
  EXPECT_EQ(game.RoundWinner, 0);
  EXPECT_EQ(game.SpitCountdown, 0);
  EXPECT_FALSE(game.IsTimerEnabled(GameTimer::Spit));
  EXPECT_EQ(game.WantsSpit, (std::array<bool, 2>{false, false}));
  EXPECT_EQ(game.SelectedRow, (std::array<int16_t, 2>{-1, -1}));
  EXPECT_TRUE(game.HallOfFameEligible);
  EXPECT_TRUE(view.gameMenuItemsEnabled);
  EXPECT_TRUE(view.TimerOn(GameTimer::Computer));
  EXPECT_TRUE(view.TimerOn(GameTimer::Animate));
  EXPECT_TRUE(view.customPointer);
  // Each player has 26 cards after the split and puts 1 + 2 + 3 + 4 + 5 = 15 of them on his rows,
  // which leaves 11.
  EXPECT_EQ(game.PileCount(0), 11);
  EXPECT_EQ(game.PileCount(1), 11);
}

TEST_F(DealTest, HallOfFameEligibilityIsLeftAloneWithoutAComputer) {
  // Both values are tried because a game that forced the flag one way would still pass with the
  // other.
  for (bool eligible : {false, true}) {
    game.HallOfFameEligible = eligible;
    game.StartNewGame();
    EXPECT_EQ(game.HallOfFameEligible, eligible);
  }
}

TEST_F(DealTest, SplitDrawsEachDrawPileAfterEveryCard) {
  game.StartNewGame();
  const std::vector<std::string>& split = view.calls;
  // Skip what comes before the split: the menu items, the pointer, the timers.
  const auto first = std::find(split.begin(), split.end(), "DrawPileCard(0,-1)");
  ASSERT_NE(first, split.end());
  for (int i = 0; i < kCardCount; ++i)
    EXPECT_EQ(first[i], "DrawPileCard(" + std::to_string(i % 2) + ",-1)") << i;
  EXPECT_EQ(first[kCardCount], "EraseTopCard(0)");  // the row deal begins
  // One erase for each of the 2 * 15 cards that leave a draw pile for a row; the split itself must
  // record none.
  EXPECT_EQ(view.Count("EraseTopCard("), 30);
}

TEST_F(DealTest, TheFirstDealSkipsTheRepaintLaterDealsRepaint) {
  game.StartNewGame();
  EXPECT_EQ(view.Count("RedrawTable"), 0);
  EXPECT_TRUE(game.TableDealtBefore);
  view.Clear();
  game.StartNewGame();
  EXPECT_EQ(view.Count("RedrawTable"), 1);
}

TEST_F(DealTest, ANewGameAfterALoadedGameRepaints) {
  Arrange({{0, {4, 5}}, {22, {6}}, {3, {7}}});  // as a loaded game leaves the table
  // This is the game's first StartNewGame, yet it must repaint, unlike the first deal in the test
  // above.
  game.StartNewGame();
  EXPECT_EQ(view.Count("RedrawTable"), 1);
  ExpectConsistent();
}

TEST_F(DealTest, NewGameWhilePausedUnpausesFirst) {
  game.StartNewGame();
  game.PauseCommand();
  view.Clear();
  game.StartNewGame();
  EXPECT_FALSE(game.Paused());
  EXPECT_FALSE(view.pauseCaptionUnpause);
  // Unpausing has to come before the deal's own drawing, so its pointer change must be the first
  // call recorded.
  EXPECT_EQ(view.calls.front(), "CustomPointer(off)");
  EXPECT_EQ(view.Count("DrawPausedPicture"), 1);
}

TEST_F(DealTest, PlayerHoldingSevenCardsGetsRepairedRows) {
  // The first pass deals 46 face up to row 0 and 45, 44, 43, 42 face down to rows 1 to 4. The
  // second puts 41 face up on row 1 and 40 face down on row 2, and the pile is empty. Rows 2, 3
  // and 4 then lack a face-up card, so the top face-down card of each is turned up: 40, 43 and 42.
  const std::vector<int> seven = {40, 41, 42, 43, 44, 45, 46};  // 46 on top
  Arrange({{0, seven}}, 1);
  game.SetGameInProgress(true);  // a new round of a running game
  game.DealRows();
  ExpectConsistent();
  EXPECT_EQ(FaceUp(0, 0), std::vector<int>{46});
  EXPECT_EQ(FaceDown(0, 0), std::vector<int>{});
  EXPECT_EQ(FaceUp(0, 1), std::vector<int>{41});
  EXPECT_EQ(FaceDown(0, 1), std::vector<int>{45});
  EXPECT_EQ(FaceDown(0, 2), std::vector<int>{44});
  EXPECT_EQ(FaceUp(0, 2), std::vector<int>{40});
  EXPECT_EQ(FaceDown(0, 3), std::vector<int>{});
  EXPECT_EQ(FaceUp(0, 3), std::vector<int>{43});
  EXPECT_EQ(FaceDown(0, 4), std::vector<int>{});
  EXPECT_EQ(FaceUp(0, 4), std::vector<int>{42});
  EXPECT_EQ(game.PileCount(0), 0);
  // The other player's deal is a full one.
  for (int r = 0; r < kRowCount; ++r) {
    EXPECT_EQ(game.PileCount(RowPile(1, r, 0)), r);
    EXPECT_EQ(game.PileCount(RowPile(1, r, 1)), 1);
  }
  EXPECT_EQ(game.PileCount(1), 45 - 15);
  EXPECT_TRUE(game.PlayEnabled());
}

TEST_F(DealTest, PlayerHoldingNoCardsGetsEmptyRows) {
  Arrange({}, 0);
  game.SetGameInProgress(true);
  game.DealRows();
  // With two arguments PileCount adds up a range of piles, here all ten row piles of player 1.
  EXPECT_EQ(game.PileCount(RowPile(1, 0, 0), RowPile(1, 4, 1)), 0);
  for (int r = 0; r < kRowCount; ++r) {
    EXPECT_EQ(game.PileCount(RowPile(0, r, 0)), r);
    EXPECT_EQ(game.PileCount(RowPile(0, r, 1)), 1);
  }
  EXPECT_EQ(game.PileCount(0), 52 - 15);
  EXPECT_EQ(view.Count("EraseTopCard("), 15);
}

TEST_F(DealTest, ShuffleSwapsTwoDistinctPlacesOfThePile) {
  SequenceRandom fixed({0.5, 0.5, 0.25});
  Game shuffled(view, fixed);
  shuffled.settings.ShuffleTimes = 1;
  shuffled.ShufflePile(kDeckPile);
  // 0.5 * 52 = 26 twice, so the second place is drawn again: 0.25 * 52 = 13.
  EXPECT_EQ(fixed.drawn, 3);
  EXPECT_EQ(shuffled.CardOrder()[26], 13);
  EXPECT_EQ(shuffled.CardOrder()[13], 26);
  for (int i = 0; i < kCardCount; ++i)
    if (i != 13 && i != 26) {
      EXPECT_EQ(shuffled.CardOrder()[i], i);
    }
}

TEST_F(DealTest, ShuffleStaysInsideItsPile) {
  MtRandom mt(1234);
  Game shuffled(view, mt);
  shuffled.settings.ShuffleTimes = 1000;
  // Piles 0 and 1 split the deck: 10 cards then 42.
  Reshape(shuffled, [](GameSnapshot& s) {
    s.pileStart[0 + 1] = 0;
    // Every pile after pile 1 starts at 52, the end marker too, so those piles are empty and pile
    // 1 holds places 10 to 51.
    for (int p = 1; p <= kEndMarker; ++p)
      s.pileStart[static_cast<size_t>(p + 1)] = p == 1 ? 10 : 52;
  });
  shuffled.ShufflePile(1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(shuffled.CardOrder()[i], i);
  std::vector<int> rest(shuffled.CardOrder().begin() + 10, shuffled.CardOrder().end());
  std::vector<int> inOrder;
  for (int c = 10; c < kCardCount; ++c) inOrder.push_back(c);
  EXPECT_NE(rest, inOrder);
  // Sorted, the 42 cards must be the codes 10 to 51 again: none lost, doubled or swapped with pile
  // 0.
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(rest, inOrder);
}

TEST_F(DealTest, ShuffleOfATinyPileOrWithNoTimesDrawsNothing) {
  Arrange({{0, {7}}, {1, {8, 9}}});
  game.settings.ShuffleTimes = 1000;
  game.ShufflePile(0);
  // Pile 5 is empty, as Arrange sends the unlisted cards to the deck. A pile of fewer than two
  // cards has no second place to swap with, so drawing until the places differ could not end.
  game.ShufflePile(5);
  EXPECT_EQ(random.drawn, 0);
  game.settings.ShuffleTimes = 0;
  game.ShufflePile(1);
  EXPECT_EQ(random.drawn, 0);
  EXPECT_EQ(Cards(1), (std::vector<int>{8, 9}));
}

// Some standard library generators can round up to exactly 1.0.
TEST_F(DealTest, ShuffleStaysInThePileWhenTheGeneratorGivesOne) {
  // 1.0 * 52 = 52 is one past the last place and must be held at 51. The second draw gives place
  // 0, so the two end cards change places.
  SequenceRandom nearOne({1.0, 0.0});
  Game shuffled(view, nearOne);
  shuffled.settings.ShuffleTimes = 1;
  shuffled.ShufflePile(kDeckPile);
  EXPECT_EQ(shuffled.CardOrder()[51], 0);
  EXPECT_EQ(shuffled.CardOrder()[0], 51);
}

}  // namespace
}  // namespace tavik::testing
