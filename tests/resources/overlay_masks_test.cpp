// The spit digits and the pause word drawn for the pixels they cover: one bit
// per pixel, white on black, with the look of the carried pictures and edges
// cut at the screen's resolution rather than in the pictures' coarse steps.
#include "resources/overlay_masks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "resources/pictures.h"

namespace tavik {
namespace {

// The places along x and along y where an edge of the lettering lies: a
// picture stretched from w x h pixels has its edges at no more than w + h
// places, however large it is drawn.
int EdgePlaces(const QImage& image) {
  std::set<int> xs;
  std::set<int> ys;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 1; x < image.width(); ++x)
      if (image.pixelIndex(x, y) != image.pixelIndex(x - 1, y)) xs.insert(x);
  for (int x = 0; x < image.width(); ++x)
    for (int y = 1; y < image.height(); ++y)
      if (image.pixelIndex(x, y) != image.pixelIndex(x, y - 1)) ys.insert(y);
  return static_cast<int>(xs.size() + ys.size());
}

struct MaskCase {
  const char* text;
  const char* picture;
  QSize design;
  bool curved;  // the digit 1 is straight lines only: it has no stairs to lose
};

const MaskCase kMasks[] = {{"1", "SPIT_1", kSpitDigitDesign, false},
                           {"2", "SPIT_2", kSpitDigitDesign, true},
                           {"3", "SPIT_3", kSpitDigitDesign, true},
                           {"Paused", "PAUSED", kPausedDesign, true}};

TEST(OverlayMasks, AreOneBitWhiteOnBlackAtTheSizeAsked) {
  for (const MaskCase& c : kMasks) {
    for (const QSize size : {QSize(60, 74), c.design, c.design * 2.5, QSize(333, 517)}) {
      SCOPED_TRACE(std::string(c.text) + " " + std::to_string(size.width()));
      const QImage mask = OverlayMask(QString::fromLatin1(c.text), c.design, size);
      ASSERT_EQ(mask.size(), size);
      EXPECT_EQ(mask.format(), QImage::Format_Mono);
      EXPECT_EQ(mask.colorTable(), QList<QRgb>({qRgb(0, 0, 0), qRgb(255, 255, 255)}));
      for (int x = 0; x < size.width(); ++x) {
        EXPECT_EQ(mask.pixelIndex(x, 0), 0) << "black all round: the table shows there";
        EXPECT_EQ(mask.pixelIndex(x, size.height() - 1), 0);
      }
    }
  }
  EXPECT_TRUE(OverlayMask(QStringLiteral("3"), kSpitDigitDesign, QSize()).isNull());
}

// Against the carried picture stretched to the same pixels: the same shape,
// and many more steps along its edges.
TEST(OverlayMasks, KeepThePicturesLookWithFinerEdges) {
  for (const MaskCase& c : kMasks) {
    SCOPED_TRACE(c.text);
    const QSize size = c.design * 3;
    const QImage mask = OverlayMask(QString::fromLatin1(c.text), c.design, size);
    const QImage stretched = LoadBitmapPicture(QString::fromLatin1(c.picture))
                                 .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int same = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        same += mask.pixelIndex(x, y) == stretched.pixelIndex(x, y) ? 1 : 0;
    EXPECT_GT(same, size.width() * size.height() * 97 / 100);
    const int coarse = c.design.width() + c.design.height();
    EXPECT_LE(EdgePlaces(stretched), coarse);
    if (c.curved) {
      EXPECT_GT(EdgePlaces(mask), coarse * 3 / 2);
    } else {
      EXPECT_GE(EdgePlaces(mask), EdgePlaces(stretched) / 2);
    }
  }
}

TEST(OverlayMasks, TheSameTextAndSizeGiveTheSamePixels) {
  const QImage first = OverlayMask(QStringLiteral("Pausiert"), kPausedDesign, QSize(500, 180));
  for (const QSize other : {QSize(501, 180), QSize(500, 181)})
    static_cast<void>(OverlayMask(QStringLiteral("Pausiert"), kPausedDesign, other));
  EXPECT_EQ(OverlayMask(QStringLiteral("Pausiert"), kPausedDesign, QSize(500, 180)), first);
  EXPECT_NE(OverlayMask(QStringLiteral("Paused"), kPausedDesign, QSize(500, 180)), first);
}

}  // namespace
}  // namespace tavik
