// The game's table of moving backs and the card library's drawings agree:
// the game runs the animation timer for exactly the backs that have frames.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "cards32/cards32.h"
#include "engine/backs.h"

namespace tavik {
namespace {

TEST(BackMotion, TheGameAnimatesExactlyTheBacksTheLibraryMoves) {
  int width = 0;
  int height = 0;
  ASSERT_NE(cdtInit(&width, &height), 0);
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  for (int back = 0; back < kBackDesignCount; ++back) {
    const bool hasFrames = cdtAnimate(&painter, cards32::kFirstBack + back, 0, 0, 0) != 0;
    EXPECT_EQ(MotionOfBack(back) != BackMotion::Still, hasFrames) << "back " << back;
  }
  EXPECT_EQ(kBackDesignCount, cards32::kBackCount);
  EXPECT_EQ(MotionOfBack(-1), BackMotion::Still);
  EXPECT_EQ(MotionOfBack(12), BackMotion::Still);
}

}  // namespace
}  // namespace tavik
