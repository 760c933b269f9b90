/*
 * Builds the rounded card outline, paints a blank card from it and snaps soft edge pixels to
 * opaque or clear. The fill and the edge line both take their radius from cornerRadius, so they
 * stay parallel round the corners.
 */
#include "cards32/card_shape.h"

#include <QPainter>
#include <algorithm>

namespace cards32 {

// Never so small that the corner pixel itself would be touched.
double cornerRadius(QSizeF size) { return std::max(3.5, size.width() * 0.07); }

QPainterPath cardOutline(QSizeF size) {
  QPainterPath path;
  const double r = cornerRadius(size);
  path.addRoundedRect(QRectF(QPointF(0, 0), size), r, r);
  return path;
}

void paintBlankCard(QPainter& painter, QSizeF size, QColor fill, QColor edge) {
  painter.fillPath(cardOutline(size), fill);
  // The line's centre runs half a pixel inside the outline, so its radius shrinks by the same half
  // and its outer side follows the fill.
  const double r = cornerRadius(size) - 0.5;
  painter.setPen(QPen(edge, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), r, r);
}

void hardenEdges(QImage& card) {
  if (card.format() != QImage::Format_ARGB32_Premultiplied)
    card.convertTo(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < card.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(card.scanLine(y));
    for (int x = 0; x < card.width(); ++x) {
      const int a = qAlpha(line[x]);
      if (a == 255) continue;
      // Stored channels are already multiplied by alpha, so kept pixels divide it out again: red
      // 64 at alpha 128 becomes 127. Alpha is at least 128 there, which rules out dividing by
      // zero.
      line[x] = a < 128 ? 0u
                        : qRgb(qRed(line[x]) * 255 / a, qGreen(line[x]) * 255 / a,
                               qBlue(line[x]) * 255 / a);
    }
  }
}

// Either side being short is enough: 71 x 96 is full size, 71 x 60 is small.
bool isSmallCard(QSizeF size) { return size.width() < 50 || size.height() < 68; }

}  // namespace cards32
