#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "resources/pictures.h"

namespace tavik {
namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& wanted) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += wanted(image.pixel(x, y)) ? 1 : 0;
  return count;
}

bool IsClear(QRgb pixel) { return qAlpha(pixel) == 0; }

TEST(BitmapPictures, LoadAsWhiteOnBlackWithOneBitPerPixel) {
  struct Case {
    const char* name;
    int width, height;
  };
  const Case cases[] = {
      {"SPIT_1", 119, 147}, {"SPIT_2", 119, 147}, {"SPIT_3", 119, 147}, {"PAUSED", 410, 147}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage picture = LoadBitmapPicture(QString::fromLatin1(c.name));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(c.width, c.height));
    EXPECT_EQ(picture.format(), QImage::Format_Mono);
    EXPECT_EQ(picture.depth(), 1);
    EXPECT_EQ(picture.colorTable(), QList<QRgb>({kBlack, kWhite}));
    // Black ground all round the edge, so exclusive-or leaves the table
    // untouched outside the lettering; a good share of white lettering.
    for (int x = 0; x < picture.width(); ++x) {
      EXPECT_EQ(picture.pixelIndex(x, 0), 0);
      EXPECT_EQ(picture.pixelIndex(x, picture.height() - 1), 0);
    }
    const int white = CountPixels(picture, [](QRgb p) { return p == kWhite; });
    const int area = picture.width() * picture.height();
    EXPECT_GT(white, area / 8) << "the lettering should be bold";
    EXPECT_LT(white, area / 2);
  }
}

TEST(BitmapPictures, TheThreeDigitsDiffer) {
  const QImage one = LoadBitmapPicture(QStringLiteral("SPIT_1"));
  const QImage two = LoadBitmapPicture(QStringLiteral("SPIT_2"));
  const QImage three = LoadBitmapPicture(QStringLiteral("SPIT_3"));
  EXPECT_NE(one, two);
  EXPECT_NE(two, three);
  EXPECT_NE(one, three);
}

TEST(IconPictures, LoadAs32By32WithClearParts) {
  for (const char* name : {"CURSOR_0", "CURSOR_1", "CURSOR_2", "CURSOR_3", "CURSOR_4", "CURSOR_5",
                           "CONTROL_0", "CONTROL_1", "CONTROL_2"}) {
    SCOPED_TRACE(name);
    const QImage picture = LoadIconPicture(QString::fromLatin1(name));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_TRUE(IsClear(picture.pixel(0, 0)));
    EXPECT_GT(CountPixels(picture, IsClear), 100);
    EXPECT_GT(CountPixels(picture, [](QRgb p) { return qAlpha(p) == 255; }), 60);
  }
}

TEST(IconPictures, CursorsAreOneTargetInSixColours) {
  const QRgb colours[] = {qRgb(0, 0, 255),   qRgb(0, 255, 255), qRgb(0, 255, 0),
                          qRgb(255, 255, 0), qRgb(255, 0, 0),   qRgb(255, 0, 255)};
  const QImage first = LoadIconPicture(QStringLiteral("CURSOR_0"));
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const QImage cursor = LoadIconPicture(QStringLiteral("CURSOR_%1").arg(i));
    const QRgb colour = colours[i];
    EXPECT_TRUE(IsClear(cursor.pixel(16, 16))) << "the point itself stays clear";
    for (const QPoint& arm : {QPoint(17, 16), QPoint(15, 16), QPoint(16, 17), QPoint(16, 15)})
      EXPECT_EQ(cursor.pixel(arm), colour) << "the plus around the point";
    EXPECT_EQ(cursor.pixel(30, 16), colour) << "the outer frame";
    EXPECT_EQ(cursor.pixel(31, 16), kBlack) << "its dark edge";
    EXPECT_EQ(cursor.pixel(29, 16), kBlack) << "its dark edge";
    // Nothing but clear, black and the colour, and the same shape as CURSOR_0.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QRgb p = cursor.pixel(x, y);
        ASSERT_TRUE(IsClear(p) || p == kBlack || p == colour) << x << "," << y;
        ASSERT_EQ(IsClear(p), IsClear(first.pixel(x, y))) << x << "," << y;
      }
  }
}

TEST(IconPictures, ControlsAreBlackLineDrawings) {
  for (const char* name : {"CONTROL_0", "CONTROL_1", "CONTROL_2"}) {
    SCOPED_TRACE(name);
    const QImage picture = LoadIconPicture(QString::fromLatin1(name));
    EXPECT_EQ(CountPixels(picture, [](QRgb p) { return qAlpha(p) > 0 && qGray(p) > 0; }), 0);
  }
}

TEST(Pictures, UnknownNamesGiveNullImages) {
  for (const char* name : {"", "SPIT_0", "SPIT_4", "spit_1", "CURSOR_6", "CURSOR_-1", "CONTROL_3",
                           "tavik-spit-32", "../help/index"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(LoadBitmapPicture(QString::fromLatin1(name)).isNull());
    EXPECT_TRUE(LoadIconPicture(QString::fromLatin1(name)).isNull());
  }
  // Each kind of picture is loaded only by its own loader.
  EXPECT_TRUE(LoadBitmapPicture(QStringLiteral("CURSOR_0")).isNull());
  EXPECT_TRUE(LoadIconPicture(QStringLiteral("PAUSED")).isNull());
}

TEST(Pictures, ProgramIconComesInEveryDesktopSize) {
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage picture = icon.pixmap(QSize(size, size), 1.0).toImage();
    ASSERT_EQ(picture.size(), QSize(size, size));
    EXPECT_TRUE(IsClear(picture.pixel(0, 0)));
    EXPECT_GT(CountPixels(picture, [](QRgb p) { return p == kWhite; }), size * size / 5)
        << "the card";
    EXPECT_GT(CountPixels(picture, [](QRgb p) { return p == kBlack; }), size / 2);
    EXPECT_GT(CountPixels(picture, [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 60; }), 0)
        << "the red suit mark";
  }
}

// The about box's portrait keeps its logical size and has twice the pixels
// where the screen has them.
TEST(Pictures, PortraitIsSharpAtEveryPixelRatio) {
  struct Case {
    qreal ratio;
    QSize pixels;
    qreal pictureRatio;
  };
  const Case cases[] = {{1.0, {113, 313}, 1.0},
                        {1.25, {113, 313}, 1.0},
                        {2.0, {226, 626}, 2.0},
                        {3.0, {226, 626}, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    const QPixmap portrait = PortraitPicture(c.ratio);
    EXPECT_EQ(portrait.size(), c.pixels);
    EXPECT_EQ(portrait.devicePixelRatio(), c.pictureRatio);
    EXPECT_EQ(portrait.deviceIndependentSize(), QSizeF(113, 313));
    const QImage picture = portrait.toImage();
    const int all = picture.width() * picture.height();
    // A drawing, not an empty ground: dark lines and a good part in colour.
    EXPECT_GT(CountPixels(picture, [](QRgb p) { return qGray(p) < 60; }), all / 50);
    EXPECT_GT(CountPixels(picture, [](QRgb p) { return qRed(p) > qBlue(p) + 40; }), all / 10);
  }
}

}  // namespace
}  // namespace tavik
