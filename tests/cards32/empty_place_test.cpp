// The place of an empty pile is drawn on the colour it is given (the
// table's colour, 0x00BBGGRR) with an outline that still shows on it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cards32/cards32.h"
#include "surface.h"

namespace {

using cards32_test::Surface;

struct PlaceCase {
  const char* name;
  uint32_t colour;  // as the game passes it
  QColor expected;
};
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class EmptyPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(EmptyPlace, FillsItsRectangleWithTheColourGivenAndShowsAnOutline) {
  const PlaceCase place = GetParam();
  for (double ratio : {1.0, 2.0}) {
    Surface surface(QSize(90, 110), ratio);
    ASSERT_NE(surface.paint([&](QPainter* p) { return cdtDraw(p, 5, 6, 53, 1, place.colour); }), 0);
    const QImage& image = surface.image;
    auto at = [&](double x, double y) { return image.pixelColor(x * ratio, y * ratio); };
    EXPECT_EQ(at(5, 6), place.expected);            // corner
    EXPECT_EQ(at(5 + 70, 6 + 95), place.expected);  // opposite corner
    EXPECT_EQ(at(5 + 35, 6 + 48), place.expected);  // middle
    int outline = 0;
    for (int x = 0; x < 71 * ratio; ++x)
      outline += image.pixelColor(5 * ratio + x, (6 + 48) * ratio) != place.expected;
    EXPECT_GT(outline, 0) << "no outline across the middle";
    // Quiet: the outline is a small part of the place.
    EXPECT_LT(outline, 10 * ratio);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Colours, EmptyPlace,
    ::testing::Values(PlaceCase{"TableGreen",    0x008000,   QColor(0, 128, 0)},
                      PlaceCase{"RedLowByte",    0x0000ff,   QColor(255, 0, 0)},
                      PlaceCase{"BlueHighByte",  0xff0000,   QColor(0, 0, 255)},
                      PlaceCase{"Black",         0x000000,   QColor(0, 0, 0)},
                      PlaceCase{"White",         0xffffff,   QColor(255, 255, 255)},
                      PlaceCase{"EachByteApart", 0x00563412, QColor(0x12, 0x34, 0x56)}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(EmptyPlaceSize, FollowsTheSizeAsked) {
  Surface surface(QSize(60, 60));
  const auto draw = [](QPainter* p) { return cdtDrawExt(p, 2, 3, 35, 48, 53, 1, 0x008000); };
  ASSERT_NE(surface.paint(draw), 0);
  EXPECT_EQ(surface.image.pixelColor(2, 3), QColor(0, 128, 0));
  EXPECT_EQ(surface.image.pixelColor(36, 50), QColor(0, 128, 0));
  EXPECT_EQ(surface.image.pixelColor(37, 50), cards32_test::kUntouched);
  EXPECT_EQ(surface.image.pixelColor(36, 51), cards32_test::kUntouched);
}

}  // namespace
