// Cards are drawn exactly over their rectangle: nothing outside it is
// touched (the table draws piles edge to edge), and the rounded corners
// leave the surface showing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cards32/cards32.h"
#include "surface.h"
#include "tests/support/param_names.h"

namespace {

using cards32_test::changedRect;
using cards32_test::kUntouched;
using cards32_test::Surface;

struct Drawn {
  int code;
  int mode;
  uint32_t colour;
};

std::vector<Drawn> everyPicture() {
  std::vector<Drawn> all;
  for (int code = 0; code < 52; ++code) {
    all.push_back({code, 0, 0xffffff});
    all.push_back({code, 2, 0xffffff});
  }
  for (int back = 54; back <= 65; ++back) all.push_back({back, 1, 0xffffff});
  all.push_back({53, 1, 0x008000});
  return all;
}

QRect deviceRect(QRect logical, double ratio) {
  return QRect(QPoint(std::lround(logical.left() * ratio), std::lround(logical.top() * ratio)),
               logical.size() * ratio);
}

void expectCornersUntouched(const Surface& surface, QRect card, const Drawn& drawn) {
  if (drawn.code == 53) return;  // the empty place fills its whole rectangle
  for (QPoint corner : {card.topLeft(), card.topRight(), card.bottomLeft(), card.bottomRight()})
    EXPECT_EQ(surface.pixel(corner.x(), corner.y()), kUntouched.rgb())
        << "code " << drawn.code << " corner " << corner.x() << "," << corner.y();
}

class DrawingBounds : public ::testing::TestWithParam<double> {};

TEST_P(DrawingBounds, EveryCardCoversExactlyItsRectangle) {
  const double ratio = GetParam();
  const QRect card(13, 7, 71, 96);
  for (const Drawn& drawn : everyPicture()) {
    Surface surface(QSize(100, 120), ratio);
    const QImage before = surface.image;
    const auto draw = [&](QPainter* p) {
      return cdtDraw(p, card.x(), card.y(), drawn.code, drawn.mode, drawn.colour);
    };
    EXPECT_NE(surface.paint(draw), 0);
    EXPECT_EQ(changedRect(before, surface.image), deviceRect(card, ratio))
        << "code " << drawn.code << " mode " << drawn.mode;
    expectCornersUntouched(surface, deviceRect(card, ratio), drawn);
  }
}

TEST_P(DrawingBounds, ScaledCardsCoverExactlyTheSizeAsked) {
  const double ratio = GetParam();
  const std::vector<Drawn> some{{0, 0, 0xffffff},  {51, 0, 0xffffff}, {23, 2, 0xffffff},
                                {44, 0, 0xffffff}, {54, 1, 0xffffff}, {65, 1, 0xffffff},
                                {53, 1, 0x008000}};
  for (QSize size : {QSize(35, 48), QSize(20, 30), QSize(50, 68), QSize(142, 192)}) {
    for (const Drawn& drawn : some) {
      Surface surface(QSize(160, 210), ratio);
      const QImage before = surface.image;
      const QRect card(QPoint(9, 5), size);
      const auto draw = [&](QPainter* p) {
        return cdtDrawExt(p, card.x(), card.y(), size.width(), size.height(), drawn.code,
                          drawn.mode, drawn.colour);
      };
      EXPECT_NE(surface.paint(draw), 0);
      EXPECT_EQ(changedRect(before, surface.image), deviceRect(card, ratio))
          << "code " << drawn.code << " at " << size.width() << "x" << size.height();
      expectCornersUntouched(surface, deviceRect(card, ratio), drawn);
    }
  }
}

// The table draws a top card again over itself whenever a cursor or the
// selection changes: the second draw must leave exactly what the first did.
TEST_P(DrawingBounds, DrawingACardAgainOverItselfChangesNothing) {
  const double ratio = GetParam();
  for (const Drawn& drawn : everyPicture()) {
    Surface surface(QSize(100, 120), ratio, QColor(0, 128, 0));
    const auto draw = [&](QPainter* p) {
      return cdtDraw(p, 13, 7, drawn.code, drawn.mode, drawn.colour);
    };
    EXPECT_NE(surface.paint(draw), 0);
    const QImage once = surface.image.copy();
    EXPECT_NE(surface.paint(draw), 0);
    EXPECT_EQ(cards32_test::differingPixels(once, surface.image), 0)
        << "code " << drawn.code << " mode " << drawn.mode;
  }
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, DrawingBounds, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return tavik::testing::RatioName(info.param); });

// At a fractional ratio a card may not fill its last partial device pixel,
// but it never spills into the neighbouring card's pixels.
TEST(DrawingBoundsFractional, CardsStayInsideTheirRectangle) {
  constexpr double ratio = 1.5;
  const QRect card(13, 7, 71, 96);
  const QRect allowed(QPoint(std::floor(card.left() * ratio), std::floor(card.top() * ratio)),
                      QPoint(std::ceil((card.right() + 1) * ratio) - 1,
                             std::ceil((card.bottom() + 1) * ratio) - 1));
  for (int code : {0, 37, 53, 56, 60}) {
    Surface surface(QSize(100, 120), ratio);
    const QImage before = surface.image;
    const auto draw = [&](QPainter* p) {
      return cdtDraw(p, card.x(), card.y(), code, 1, 0x008000);
    };
    EXPECT_NE(surface.paint(draw), 0);
    const QRect changed = changedRect(before, surface.image);
    EXPECT_FALSE(changed.isEmpty()) << code;
    EXPECT_TRUE(allowed.contains(changed)) << code;
  }
}

}  // namespace
