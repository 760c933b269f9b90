// Every face can be told from every other, at the table's size and at the
// dialogs' preview size, and a selected card cannot be mistaken for a plain
// one.
#include <gtest/gtest.h>

#include <vector>

#include "cards32/cards32.h"
#include "surface.h"

namespace {

using cards32_test::differingPixels;
using cards32_test::Surface;

QImage face(int code, int mode, QSize size) {
  Surface surface(size);
  EXPECT_NE(surface.paint([&](QPainter* p) {
    return cdtDrawExt(p, 0, 0, size.width(), size.height(), code, mode, 0xffffff);
  }), 0) << code;
  return surface.image;
}

class Faces : public ::testing::TestWithParam<QSize> {};

TEST_P(Faces, EveryFaceDiffersFromEveryOther) {
  const QSize size = GetParam();
  std::vector<QImage> faces;
  for (int code = 0; code < 52; ++code) faces.push_back(face(code, 0, size));
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b) EXPECT_NE(faces[a], faces[b]) << a << " and " << b;
}

TEST_P(Faces, TheSelectedLookChangesMostOfTheCard) {
  const QSize size = GetParam();
  const int area = size.width() * size.height();
  for (int code = 0; code < 52; ++code) {
    const int changed = differingPixels(face(code, 0, size), face(code, 2, size));
    EXPECT_GT(changed, area / 2) << "code " << code;
  }
}

TEST_P(Faces, ModesOtherThanSelectedDrawThePlainFace) {
  const QSize size = GetParam();
  for (int code : {0, 25, 51}) {
    EXPECT_EQ(face(code, 1, size), face(code, 0, size)) << code;
    EXPECT_EQ(face(code, 7, size), face(code, 0, size)) << code;
  }
}

INSTANTIATE_TEST_SUITE_P(TableAndPreview, Faces, ::testing::Values(QSize(71, 96), QSize(35, 48)));

// Red suits are drawn red and black suits dark: the colour is half of what
// a player reads from a card.
TEST(FaceColours, SuitsFollowTheCodeModFour) {
  auto reddest = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        count += c.red() > 150 && c.green() < 80 && c.blue() < 80;
      }
    return count;
  };
  for (int rank = 0; rank < 10; ++rank)
    for (int suit = 0; suit < 4; ++suit) {
      const int red = reddest(face(rank * 4 + suit, 0, QSize(71, 96)));
      const bool redSuit = suit == 1 || suit == 2;
      if (redSuit)
        EXPECT_GT(red, 40) << "rank " << rank << " suit " << suit;
      else
        EXPECT_EQ(red, 0) << "rank " << rank << " suit " << suit;
    }
}

}  // namespace
