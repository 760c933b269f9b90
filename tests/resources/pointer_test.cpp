#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>

#include "resources/pictures.h"

namespace tavik {
namespace {

// Where the pointer's hotspot falls, in pixels of its picture, given how the
// window system reads it.
QPoint HotSpotPixel(const QCursor& pointer, HotSpotUnits units) {
  const qreal ratio =
      units == HotSpotUnits::PicturePixels ? 1.0 : pointer.pixmap().devicePixelRatio();
  return QPoint(static_cast<int>(pointer.hotSpot().x() * ratio),
                static_cast<int>(pointer.hotSpot().y() * ratio));
}

TEST(PlayerCursorPointer, PointsWithTheMiddleOfTheTargetAtEveryPixelRatio) {
  const QRgb red = qRgb(255, 0, 0);
  for (HotSpotUnits units : {HotSpotUnits::PicturePixels, HotSpotUnits::DeviceIndependentPixels})
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
      SCOPED_TRACE(testing::Message() << "units " << static_cast<int>(units) << " ratio " << ratio);
      const QCursor pointer = PlayerCursorPointer(4, ratio, units);
      ASSERT_EQ(pointer.shape(), Qt::BitmapCursor);
      const QImage picture = pointer.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
      const int side = qRound(32 * ratio);
      ASSERT_EQ(picture.size(), QSize(side, side)) << "sharp: one picture pixel per screen pixel";

      const QPoint point = HotSpotPixel(pointer, units);
      EXPECT_EQ(point, QPoint(int(16 * ratio), int(16 * ratio)));
      // The clear middle of the plus, with the red plus all around it.
      EXPECT_EQ(qAlpha(picture.pixel(point)), 0);
      const int arm = qCeil(ratio);
      for (const QPoint& step : {QPoint(arm, 0), QPoint(-1, 0), QPoint(0, arm), QPoint(0, -1)})
        EXPECT_EQ(picture.pixel(point + step), red) << step.x() << "," << step.y();
    }
}

TEST(PlayerCursorPointer, CarriesThePixelRatioOnlyWhereTheHotSpotIsDeviceIndependent) {
  EXPECT_EQ(PlayerCursorPointer(0, 2.0, HotSpotUnits::PicturePixels).hotSpot(), QPoint(32, 32));
  EXPECT_EQ(PlayerCursorPointer(0, 2.0, HotSpotUnits::PicturePixels).pixmap().devicePixelRatio(),
            1.0);
  const QCursor independent = PlayerCursorPointer(0, 2.0, HotSpotUnits::DeviceIndependentPixels);
  EXPECT_EQ(independent.hotSpot(), QPoint(16, 16));
  EXPECT_EQ(independent.pixmap().devicePixelRatio(), 2.0);
}

TEST(PlayerCursorPointer, ShowsEachPlayersColour) {
  const QRgb colours[] = {qRgb(0, 0, 255),   qRgb(0, 255, 255), qRgb(0, 255, 0),
                          qRgb(255, 255, 0), qRgb(255, 0, 0),   qRgb(255, 0, 255)};
  for (int i = 0; i < 6; ++i) {
    const QImage picture = PlayerCursorPointer(i, 1.0).pixmap().toImage();
    EXPECT_EQ(picture.pixel(17, 16), colours[i]) << i;
  }
}

TEST(PlayerCursorPointer, AnUnknownPictureGivesTheArrow) {
  for (int index : {-1, 6, 100})
    EXPECT_EQ(PlayerCursorPointer(index, 1.0).shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace tavik
