#include "resources/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

namespace tavik {
namespace {

// The pixel the target points with: the clear middle of its plus.
constexpr int kPointerPixel = 16;
constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

const QStringList kBitmapNames = {QStringLiteral("SPIT_1"), QStringLiteral("SPIT_2"),
                                  QStringLiteral("SPIT_3"), QStringLiteral("PAUSED")};
const QStringList kIconNames = {
    QStringLiteral("CURSOR_0"),  QStringLiteral("CURSOR_1"),  QStringLiteral("CURSOR_2"),
    QStringLiteral("CURSOR_3"),  QStringLiteral("CURSOR_4"),  QStringLiteral("CURSOR_5"),
    QStringLiteral("CONTROL_0"), QStringLiteral("CONTROL_1"), QStringLiteral("CONTROL_2")};

QString PicturePath(const QString& fileName) {
  return QStringLiteral(":/tavik/pictures/") + fileName + QStringLiteral(".png");
}

// Our pictures are all PNG: reading them as such spares loading and asking
// every image format plugin, which costs more than the pictures themselves.
QImage ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// The table combines these pictures with exclusive-or and relies on colour 1
// being white, whatever palette order the file was stored with.
QImage BlackAndWhite(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QImage bits(rgb.size(), QImage::Format_Mono);
  bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  bits.fill(0);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      bits.setPixel(x, y, qGray(rgb.pixel(x, y)) >= 128 ? 1 : 0);
  return bits;
}

const QStringList kPortraitNames = {QStringLiteral("PORTRAIT"), QStringLiteral("PORTRAIT@2x")};

QImage ReadPicture(const QString& name) {
  const QImage stored = ReadPng(PicturePath(name));
  if (kBitmapNames.contains(name)) return BlackAndWhite(stored);
  if (kIconNames.contains(name)) return stored.convertToFormat(QImage::Format_ARGB32);
  if (kPortraitNames.contains(name)) return stored;
  return QImage();
}

// A cursor picture is drawn with every card it sits on, and the about box
// may be opened many times, so each picture is read from the resources once
// and shared afterwards.
QImage CachedPicture(const QString& name) {
  static QHash<QString, QImage> cache;
  auto found = cache.constFind(name);
  if (found == cache.constEnd()) found = cache.insert(name, ReadPicture(name));
  return *found;
}

}  // namespace

QImage LoadBitmapPicture(const QString& name) {
  return kBitmapNames.contains(name) ? CachedPicture(name) : QImage();
}

QImage LoadIconPicture(const QString& name) {
  return kIconNames.contains(name) ? CachedPicture(name) : QImage();
}

QImage InkedPicture(const QImage& picture, const QColor& ink) {
  QImage inked = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < inked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(inked.scanLine(y));
    for (int x = 0; x < inked.width(); ++x)
      line[x] = qRgba(ink.red(), ink.green(), ink.blue(), qAlpha(line[x]));
  }
  return inked;
}

HotSpotUnits PlatformHotSpotUnits() {
  return QGuiApplication::platformName() == QStringLiteral("xcb")
             ? HotSpotUnits::PicturePixels
             : HotSpotUnits::DeviceIndependentPixels;
}

QCursor PlayerCursorPointer(int pictureIndex, qreal devicePixelRatio, HotSpotUnits units) {
  const QImage picture = LoadIconPicture(QStringLiteral("CURSOR_%1").arg(pictureIndex));
  if (picture.isNull()) return QCursor(Qt::ArrowCursor);
  // Enlarged pixel for pixel, so the one-pixel lines stay crisp.
  const int side = qRound(kIconSide * devicePixelRatio);
  QPixmap pixmap =
      QPixmap::fromImage(picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  if (units == HotSpotUnits::PicturePixels) {
    const int point = static_cast<int>(kPointerPixel * devicePixelRatio);
    return QCursor(pixmap, point, point);
  }
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return QCursor(pixmap, kPointerPixel, kPointerPixel);
}

QPixmap PortraitPicture(qreal devicePixelRatio) {
  const bool sharp = devicePixelRatio >= 1.5;
  QPixmap portrait = QPixmap::fromImage(CachedPicture(kPortraitNames.at(sharp ? 1 : 0)));
  portrait.setDevicePixelRatio(sharp ? 2.0 : 1.0);
  return portrait;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : kProgramIconSizes)
    icon.addPixmap(
        QPixmap::fromImage(ReadPng(PicturePath(QStringLiteral("tavik-spit-%1").arg(size)))));
  return icon;
}

}  // namespace tavik
