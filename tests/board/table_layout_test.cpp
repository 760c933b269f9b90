// Where piles lie, how the gaps follow the window, and what a click hits.
#include <gtest/gtest.h>

#include "board/table_layout.h"
#include "tests/board/table_fixture.h"

namespace tavik::testing {
namespace {

using LayoutTest = TableFixture;

TEST_F(LayoutTest, WorkedExampleOfA700By500Table) {
  TableLayout fresh(60, 80);
  EXPECT_EQ(fresh.NewColumnGap(700), 22);
  EXPECT_EQ(fresh.NewRowGap(game, 500), 25);

  const int columns[] = {22, 155, 237, 319, 401, 483, 565};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(layout.ColumnX(c), columns[c]) << "column " << c;
  EXPECT_EQ(layout.RowY(game, 0), 25);
  EXPECT_EQ(layout.RowY(game, 1), 234);
  EXPECT_EQ(layout.RowY(game, 2), 339);
  EXPECT_EQ(layout.PileOrigin(game, kPlayPile1).x, 380);
  EXPECT_EQ(layout.PileOrigin(game, kPlayPile2).x, 210);
  EXPECT_EQ(layout.RowStep(game, false), 3);
  EXPECT_EQ(layout.RowStep(game, true), 13);
}

TEST_F(LayoutTest, EveryPileHasItsPlaceInTheGrid) {
  struct Case {
    int pile, x, y;
  };
  const Case cases[] = {
      {0, 565, 234},   // Player 1's draw pile, right end of the middle row
      {1, 22, 234},    // Player 2's draw pile, left end
      {2, 155, 339},   // Player 1, row 0, face down
      {3, 155, 339},   // ... its empty face-up pile with no face-down cards
      {10, 483, 339},  // Player 1, row 4
      {12, 155, 25},   // Player 2, row 0
      {20, 483, 25},   // Player 2, row 4
      {22, 380, 234}, {23, 210, 234},
  };
  for (const Case& c : cases) {
    const Position at = layout.PileOrigin(game, c.pile);
    EXPECT_EQ(at.x, c.x) << "pile " << c.pile;
    EXPECT_EQ(at.y, c.y) << "pile " << c.pile;
  }
}

TEST_F(LayoutTest, RowsRoundHalfToEvenAndStepsRoundDown) {
  // 1.625 x 76 + 2 + 51 = 176.5 rounds to 176; the steps are 4.75 and 9.5.
  game.settings.FaceDownGap = 1.0f / 16;
  game.settings.FaceUpGap = 1.0f / 8;
  TableLayout odd(60, 76);
  EXPECT_EQ(odd.RowY(game, 1), 176);
  EXPECT_EQ(odd.RowY(game, 2), 254);  // 253.5: rounds up to the even 254
  EXPECT_EQ(odd.RowStep(game, false), 4);
  EXPECT_EQ(odd.RowStep(game, true), 9);
}

TEST_F(LayoutTest, SmallestTable) {
  EXPECT_EQ(TableLayout(32, 40).MinColumnGap, 2);  // narrow cards need room for the play piles
  EXPECT_EQ(TableLayout(33, 40).MinColumnGap, 1);
  EXPECT_EQ(TableLayout(71, 96).MinColumnGap, 1);

  TableLayout smallest(60, 80);
  EXPECT_EQ(smallest.ColumnGap, 1);
  EXPECT_EQ(smallest.RowGap, 1);
  // 7 x 60 + 8 x 1 + 102; (8/24 + 1 + 3) x 80 + 55 = 401.67, whole pixels up.
  EXPECT_EQ(smallest.MinClientWidth(), 530);
  EXPECT_EQ(smallest.MinClientHeight(game), 402);
  // The smallest size keeps the smallest gaps; a pixel less asks for less.
  EXPECT_EQ(smallest.NewColumnGap(530), 1);
  EXPECT_LT(smallest.NewColumnGap(529), 1);
  EXPECT_EQ(smallest.NewRowGap(game, 402), 1);
  EXPECT_LT(smallest.NewRowGap(game, 401), 1);

  // Whatever the gaps are now, the smallest table is the same.
  EXPECT_EQ(layout.MinClientWidth(), 698);  // gaps 22 and 25
  EXPECT_EQ(layout.SmallestClientWidth(), 530);
  EXPECT_EQ(layout.SmallestClientHeight(game), 402);
  EXPECT_EQ(layout.ColumnGap, 22) << "the layout keeps its gaps";
  EXPECT_EQ(layout.RowGap, 25);

  TableLayout narrow(32, 40);
  EXPECT_EQ(narrow.MinClientWidth(), 342);  // 7 x 32 + 8 x 2 + 2 x 51
  EXPECT_EQ(narrow.NewColumnGap(narrow.MinClientWidth()), 2);
  EXPECT_LT(narrow.NewColumnGap(narrow.MinClientWidth() - 1), 2);
}

TEST_F(LayoutTest, GapsMoveInStepsOfEightAndFourPixels) {
  for (int width = 698; width < 706; ++width) EXPECT_EQ(layout.NewColumnGap(width), 22) << width;
  EXPECT_EQ(layout.NewColumnGap(697), 21);
  EXPECT_EQ(layout.NewColumnGap(706), 23);
  // Height 500 leaves 102.33 pixels for four gaps; 502 leaves 104.33.
  EXPECT_EQ(layout.NewRowGap(game, 498), 25);
  EXPECT_EQ(layout.NewRowGap(game, 501), 25);
  EXPECT_EQ(layout.NewRowGap(game, 502), 26);
}

TEST_F(LayoutTest, EmptyPilesAreHitOnTheirPlace) {
  Arrange(game, {});
  for (int pile : {0, 22, 2, 12}) {
    const Position at = layout.PileOrigin(game, pile);
    const Position top = layout.CardPos(game, pile, -1);
    EXPECT_EQ(top.x, at.x);
    EXPECT_EQ(top.y, at.y);
    EXPECT_TRUE(layout.HitPile(game, at.x, at.y, pile)) << pile;
    EXPECT_TRUE(layout.HitPile(game, at.x + 59, at.y + 79, pile)) << pile;
    EXPECT_FALSE(layout.HitPile(game, at.x - 1, at.y, pile)) << pile;
    EXPECT_FALSE(layout.HitPile(game, at.x + 60, at.y, pile)) << pile;
    EXPECT_FALSE(layout.HitPile(game, at.x, at.y - 1, pile)) << pile;
    EXPECT_FALSE(layout.HitPile(game, at.x, at.y + 80, pile)) << pile;
  }
}

TEST_F(LayoutTest, DrawPileOf26CardsGrowsRightAndUp) {
  Arrange(game, {{0, SomeCards(0, 26)}});
  const Position top = layout.CardPos(game, 0, -1);
  EXPECT_EQ(top.x, 565 + 25);
  EXPECT_EQ(top.y, 234 - 25);
  const Position third = layout.CardPos(game, 0, 2);
  EXPECT_EQ(third.x, 567);
  EXPECT_EQ(third.y, 232);
  // The whole stack is hit: its outline from the bottom card to the top card.
  EXPECT_TRUE(layout.HitPile(game, 565, 234 + 79, 0));
  EXPECT_TRUE(layout.HitPile(game, 565 + 25 + 59, 234 - 25, 0));
  EXPECT_FALSE(layout.HitPile(game, 565 + 25 + 60, 234, 0));
  EXPECT_FALSE(layout.HitPile(game, 565, 234 - 26, 0));
}

TEST_F(LayoutTest, TurnedUpCardLiesWhereItLayFaceDown) {
  // Player 1's row 4: four face-down cards, nothing face up.
  Arrange(game, {{10, SomeCards(0, 4)}});
  const Position lastFaceDown = layout.CardPos(game, 10, -1);
  EXPECT_EQ(lastFaceDown.y, 339 + 3 * 3);
  EXPECT_EQ(layout.PileOrigin(game, 11).y, 339 + 3 * 4);

  game.MoveTopCard(10, 11);
  const Position turned = layout.CardPos(game, 11, -1);
  EXPECT_EQ(turned.x, lastFaceDown.x);
  EXPECT_EQ(turned.y, lastFaceDown.y);
  EXPECT_EQ(layout.PileOrigin(game, 11).y, 339 + 3 * 3);
}

TEST_F(LayoutTest, FaceUpCardsSpreadDownOneFaceUpStepEach) {
  // Player 2's row 2: two face-down cards under three face-up cards.
  Arrange(game, {{16, SomeCards(0, 2)}, {17, SomeCards(2, 3)}});
  EXPECT_EQ(layout.PileOrigin(game, 17).y, 25 + 6);
  EXPECT_EQ(layout.CardPos(game, 17, 1).y, 25 + 6 + 13);
  EXPECT_EQ(layout.CardPos(game, 17, -1).y, 25 + 6 + 26);
  EXPECT_EQ(layout.CardPos(game, 17, -1).x, 319);
}

// A row pile is hit anywhere on its whole spread, also on the lower part of
// its top card, which lies below the bottom card.
TEST_F(LayoutTest, RowPileIsHitOnItsWholeSpread) {
  Arrange(game, {{4, SomeCards(0, 2)}, {5, SomeCards(2, 3)}});  // Player 1, row 1
  const int x = 237;
  const int first = 339 + 6;         // the face-up pile's bottom card
  const int last = first + 26 + 79;  // the bottom edge of its top card
  EXPECT_TRUE(layout.HitPile(game, x, first, 5));
  EXPECT_TRUE(layout.HitPile(game, x + 59, last, 5));
  EXPECT_TRUE(layout.HitPile(game, x + 30, first + 90, 5));  // below the bottom card
  EXPECT_FALSE(layout.HitPile(game, x, first - 1, 5));
  EXPECT_FALSE(layout.HitPile(game, x, last + 1, 5));
  EXPECT_FALSE(layout.HitPile(game, x + 60, first, 5));
  // The face-down pile under it: its own two cards.
  EXPECT_TRUE(layout.HitPile(game, x, 339, 4));
  EXPECT_TRUE(layout.HitPile(game, x, 339 + 3 + 79, 4));
  EXPECT_FALSE(layout.HitPile(game, x, 339 + 3 + 80, 4));
}

TEST(PointInRectTest, BoundsAreInclusive) {
  EXPECT_TRUE(PointInRect(10, 20, 10, 20, 30, 40));
  EXPECT_TRUE(PointInRect(30, 40, 10, 20, 30, 40));
  EXPECT_FALSE(PointInRect(9, 20, 10, 20, 30, 40));
  EXPECT_FALSE(PointInRect(31, 20, 10, 20, 30, 40));
  EXPECT_FALSE(PointInRect(10, 41, 10, 20, 30, 40));
  EXPECT_TRUE(PointInRect(-5, -5, -10, -10, 0, 0));
}

}  // namespace
}  // namespace tavik::testing
