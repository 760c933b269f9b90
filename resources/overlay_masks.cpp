#include "resources/overlay_masks.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tavik {
namespace {

// The letters may be stretched this much more in one direction than in the
// other to fill the picture; more than that and they stop looking like type.
constexpr qreal kMaxStretch = 1.3;
// A window resized by hand passes through many sizes; the few last ones are
// the ones drawn again.
constexpr qsizetype kKeptMasks = 12;

// The antialiased drawing cut at half grey: exclusive-or needs pure black
// and white.
QImage ToOneBit(const QImage& grey) {
  QImage bits(grey.size(), QImage::Format_Mono);
  bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  bits.fill(0);
  for (int y = 0; y < grey.height(); ++y) {
    const auto* line = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x)
      if (line[x] >= 128) bits.setPixel(x, y, 1);
  }
  return bits;
}

QImage DrawMask(const QString& text, QSize design, QSize pixels) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(400);
  QPainterPath glyphs;
  glyphs.addText(0, 0, font, text);
  const QRectF ink = glyphs.boundingRect();

  const qreal marginX = design.width() * 0.07;
  const qreal marginY = design.height() * 0.1;
  const QRectF room(marginX, marginY, design.width() - 2 * marginX, design.height() - 2 * marginY);
  qreal scaleX = room.width() / ink.width();
  qreal scaleY = room.height() / ink.height();
  scaleX = std::min(scaleX, scaleY * kMaxStretch);
  scaleY = std::min(scaleY, scaleX * kMaxStretch);

  QImage grey(pixels, QImage::Format_Grayscale8);
  grey.fill(0);
  QPainter painter(&grey);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(qreal(pixels.width()) / design.width(), qreal(pixels.height()) / design.height());
  painter.translate(room.center());
  painter.scale(scaleX, scaleY);
  painter.translate(-ink.center());
  painter.fillPath(glyphs, Qt::white);
  painter.end();
  return ToOneBit(grey);
}

}  // namespace

QImage OverlayMask(const QString& text, QSize design, QSize pixels) {
  if (pixels.isEmpty() || design.isEmpty() || text.isEmpty()) return QImage();
  static QHash<QString, QImage> kept;
  const QString key = QStringLiteral("%1/%2x%3/%4x%5")
                          .arg(text)
                          .arg(design.width())
                          .arg(design.height())
                          .arg(pixels.width())
                          .arg(pixels.height());
  if (const auto found = kept.constFind(key); found != kept.constEnd()) return *found;
  if (kept.size() >= kKeptMasks) kept.clear();
  return *kept.insert(key, DrawMask(text, design, pixels));
}

}  // namespace tavik
