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
  const double r = cornerRadius(size) - 0.5;
  painter.setPen(QPen(edge, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), r, r);
}

bool isSmallCard(QSizeF size) { return size.width() < 50 || size.height() < 68; }

}  // namespace cards32
