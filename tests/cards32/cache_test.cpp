// Cards are rendered once per look, size and pixel ratio, on first use, and
// each request gets the picture of its own size, ratio and colour back.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "cards32/card_cache.h"
#include "cards32/cards32.h"
#include "surface.h"

namespace {

using cards32_test::Surface;

struct Request {
  int code;
  int mode;
  uint32_t colour;
  QSize size;
  double ratio;
};

QImage drawAlone(const Request& r) {
  Surface surface(QSize(150, 200), r.ratio);
  const auto draw = [&](QPainter* p) {
    return cdtDrawExt(p, 3, 4, r.size.width(), r.size.height(), r.code, r.mode, r.colour);
  };
  EXPECT_NE(surface.paint(draw), 0) << r.code;
  return surface.image;
}

class CardCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { cdtTerm(); }
  void TearDown() override { cdtTerm(); }
  std::size_t cached() const { return cards32::cardCache().size(); }
};

TEST_F(CardCacheTest, NothingIsRenderedBeforeItIsNeeded) {
  int width, height;
  EXPECT_NE(cdtInit(&width, &height), 0);
  EXPECT_EQ(cached(), 0u);
}

TEST_F(CardCacheTest, EachLookSizeAndRatioIsRenderedOnce) {
  Surface one(QSize(150, 200), 1.0);
  Surface two(QSize(150, 200), 2.0);
  auto draw = [](Surface& s, int code, int mode, uint32_t colour, int w = 71, int h = 96) {
    EXPECT_NE(s.paint([&](QPainter* p) { return cdtDrawExt(p, 0, 0, w, h, code, mode, colour); }),
              0);
  };
  draw(one, 5, 0, 0xffffff);
  EXPECT_EQ(cached(), 1u);
  draw(one, 5, 0, 0xffffff);
  draw(one, 5, 0, 0x123456);  // faces do not depend on the colour
  draw(one, 5, 1, 0xffffff);  // nor on any mode but the selected one
  EXPECT_EQ(cached(), 1u);
  draw(one, 5, 2, 0xffffff);
  draw(two, 5, 0, 0xffffff);
  draw(one, 5, 0, 0xffffff, 35, 48);
  EXPECT_EQ(cached(), 4u);
  draw(one, 53, 1, 0x008000);
  draw(one, 53, 1, 0x000080);  // the empty place does
  EXPECT_EQ(cached(), 6u);
  cdtTerm();
  EXPECT_EQ(cached(), 0u);
}

// Requests interleaved over sizes, ratios, modes and colours draw what a
// cold library draws for each of them alone.
TEST_F(CardCacheTest, EveryRequestGetsItsOwnPicture) {
  const std::vector<Request> requests{
      {12, 0, 0xffffff, {71, 96}, 1.0}, {12, 0, 0xffffff, {71, 96}, 2.0},
      {12, 0, 0xffffff, {35, 48}, 1.0}, {12, 0, 0xffffff, {35, 48}, 2.0},
      {12, 2, 0xffffff, {71, 96}, 1.0}, {12, 2, 0xffffff, {71, 96}, 2.0},
      {60, 1, 0xffffff, {71, 96}, 2.0}, {60, 1, 0xffffff, {35, 48}, 1.0},
      {53, 1, 0x008000, {71, 96}, 1.0}, {53, 1, 0x800000, {71, 96}, 1.0},
      {53, 1, 0x008000, {71, 96}, 2.0}, {13, 0, 0xffffff, {71, 96}, 1.0},
  };
  std::vector<QImage> cold;
  for (const Request& r : requests) {
    cdtTerm();
    cold.push_back(drawAlone(r));
  }
  cdtTerm();
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < requests.size(); ++i)
      EXPECT_EQ(drawAlone(requests[i]), cold[i]) << "request " << i << " round " << round;
}

// At ratio 2 a card is rendered with twice the pixels, not enlarged.
TEST_F(CardCacheTest, RatioTwoIsRenderedAtFullResolution) {
  for (int code : {0, 47, 58}) {
    const QImage sharp = drawAlone({code, 1, 0xffffff, {71, 96}, 2.0});
    QImage enlarged = drawAlone({code, 1, 0xffffff, {71, 96}, 1.0})
                          .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(2.0);
    EXPECT_GT(cards32_test::differingPixels(sharp, enlarged), 1000) << code;
  }
}

}  // namespace
