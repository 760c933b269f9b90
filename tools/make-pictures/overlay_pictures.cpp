// The spit countdown digits and the pause notice. They are combined with the
// table by exclusive-or, so they are pure black and white: the antialiased
// drawing is cut at half grey.

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "drawn_pictures.h"

namespace makepictures {
namespace {

// The letters may be stretched this much more in one direction than in the
// other to fill the picture; more than that and they stop looking like type.
constexpr qreal kMaxStretch = 1.3;

QImage ToOneBit(const QImage& grey) {
  QImage bits(grey.size(), QImage::Format_Mono);
  bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  bits.fill(0);
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x)
      bits.setPixel(x, y, qGray(grey.pixel(x, y)) >= 128 ? 1 : 0);
  return bits;
}

}  // namespace

QImage MakeOverlayPicture(const QString& text, QSize size) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(400);
  QPainterPath glyphs;
  glyphs.addText(0, 0, font, text);
  const QRectF ink = glyphs.boundingRect();

  const qreal marginX = size.width() * 0.07;
  const qreal marginY = size.height() * 0.1;
  const QRectF room(marginX, marginY, size.width() - 2 * marginX, size.height() - 2 * marginY);
  qreal scaleX = room.width() / ink.width();
  qreal scaleY = room.height() / ink.height();
  scaleX = std::min(scaleX, scaleY * kMaxStretch);
  scaleY = std::min(scaleY, scaleX * kMaxStretch);

  QImage grey(size, QImage::Format_RGB32);
  grey.fill(Qt::black);
  QPainter painter(&grey);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(room.center());
  painter.scale(scaleX, scaleY);
  painter.translate(-ink.center());
  painter.fillPath(glyphs, Qt::white);
  painter.end();
  return ToOneBit(grey);
}

}  // namespace makepictures
