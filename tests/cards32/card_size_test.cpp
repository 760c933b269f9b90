#include <gtest/gtest.h>

#include "cards32/cards32.h"
#include "surface.h"

namespace {

using cards32_test::Surface;

TEST(CardSize, InitReportsTheSizeCardsAreDrawnAt) {
  int width = 0, height = 0;
  EXPECT_NE(cdtInit(&width, &height), 0);
  EXPECT_EQ(width, 71);
  EXPECT_EQ(height, 96);
  // The table refuses cards smaller than its 32 x 32 cursor.
  EXPECT_GE(width, 32);
  EXPECT_GE(height, 32);
}

TEST(CardSize, CodesWithoutAPictureDrawNothing) {
  for (int code : {-1, 52, 66, 1000}) {
    Surface surface;
    const QImage before = surface.image;
    EXPECT_EQ(surface.paint([&](QPainter* p) { return cdtDraw(p, 10, 10, code, 0, 0xffffff); }),
              0)
        << code;
    EXPECT_EQ(surface.paint([&](QPainter* p) {
                return cdtDrawExt(p, 10, 10, 35, 48, code, 1, 0xffffff);
              }),
              0)
        << code;
    EXPECT_EQ(surface.image, before) << code;
  }
}

TEST(CardSize, NothingIsDrawnWithoutAnActivePainter) {
  EXPECT_EQ(cdtDraw(nullptr, 0, 0, 0, 0, 0xffffff), 0);
  QPainter idle;
  EXPECT_EQ(cdtDraw(&idle, 0, 0, 0, 0, 0xffffff), 0);
  EXPECT_EQ(cdtAnimate(&idle, 56, 0, 0, 0), 0);
}

TEST(CardSize, ANonPositiveSizeDrawsNothing) {
  Surface surface;
  const QImage before = surface.image;
  surface.paint([](QPainter* p) {
    cdtDrawExt(p, 10, 10, 0, 48, 4, 0, 0xffffff);
    return cdtDrawExt(p, 10, 10, 35, -5, 4, 0, 0xffffff);
  });
  EXPECT_EQ(surface.image, before);
}

}  // namespace
