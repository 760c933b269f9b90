/*
 * Pins the pile numbering and the neighbour rule to written-out values, and checks that RowPile
 * and the owner, row and face lookups undo each other.
 */
#include <gtest/gtest.h>

#include "engine/piles.h"

namespace tavik {
namespace {

TEST(PileTables, DescribeEveryPile) {
  struct Case {
    int pile, kind, owner, row;
    bool faceUp;
  };
  // The play piles 22 and 23 have an owner but no row, and PileFaceUp is false for them; only the
  // deck, -1, has no owner.
  const Case cases[] = {
      {-1, -1, -1, -1, false}, {0, 0, 0, -1, false}, {1, 0, 1, -1, false},   {2, 2, 0, 0, false},
      {3, 2, 0, 0, true},      {11, 2, 0, 4, true},  {12, 2, 1, 0, false},   {13, 2, 1, 0, true},
      {20, 2, 1, 4, false},    {21, 2, 1, 4, true},  {22, 22, 0, -1, false}, {23, 22, 1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pile);
    EXPECT_EQ(PileKind(c.pile), c.kind);
    EXPECT_EQ(PileOwner(c.pile), c.owner);
    EXPECT_EQ(PileRow(c.pile), c.row);
    EXPECT_EQ(PileFaceUp(c.pile), c.faceUp);
  }
}

TEST(PileTables, RowPileIsTheInverseOfOwnerRowAndFace) {
  for (int player = 0; player < 2; ++player)
    for (int row = 0; row < kRowCount; ++row)
      for (int up = 0; up < 2; ++up) {
        const int p = RowPile(player, row, up);
        // For example player 1, row 4, face up gives 2 + 10 + 8 + 1 = 21, the last row pile.
        EXPECT_EQ(p, 2 + 10 * player + 2 * row + up);
        EXPECT_EQ(PileOwner(p), player);
        EXPECT_EQ(PileRow(p), row);
        EXPECT_EQ(PileFaceUp(p), up == 1);
      }
}

TEST(Cards, NeighbourRanksWrapFromKingToAce) {
  // Codes run four to a rank, so the rank is code / 4 + 1: 27 gives 7 and 51 gives 13.
  EXPECT_TRUE(AreNeighbours(Rank(0), Rank(51)));    // A and K
  EXPECT_TRUE(AreNeighbours(Rank(27), Rank(20)));   // 7 and 6
  EXPECT_TRUE(AreNeighbours(Rank(24), Rank(28)));   // 7 and 8
  EXPECT_FALSE(AreNeighbours(Rank(24), Rank(25)));  // 7 and 7
  EXPECT_FALSE(AreNeighbours(Rank(24), Rank(32)));  // 7 and 9
}

}  // namespace
}  // namespace tavik
