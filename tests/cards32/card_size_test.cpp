#include <gtest/gtest.h>

#include "cards32/cards32.h"

namespace {

TEST(CardSize, InitReportsTheSizeCardsAreDrawnAt) {
  int width = 0, height = 0;
  EXPECT_NE(cdtInit(&width, &height), 0);
  EXPECT_EQ(width, 71);
  EXPECT_EQ(height, 96);
  // The table refuses cards smaller than its 32 x 32 cursor.
  EXPECT_GE(width, 32);
  EXPECT_GE(height, 32);
}

}  // namespace
