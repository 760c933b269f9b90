// Pieces the picture backs share.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "cards32/back_artwork.h"

namespace cards32 {

void paintSky(QPainter& p, QColor top, QColor bottom, double horizon) {
  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0, top);
  sky.setColorAt(1, bottom);
  p.fillRect(QRectF(0, 0, kDesignWidth, horizon), sky);
}

// The skyline must run from the left edge to the right one. It is a copy, so closing it leaves the
// caller's path alone. The current pen outlines it, so callers switch the pen off first.
void fillToBottom(QPainter& p, QPainterPath skyline, QColor colour) {
  skyline.lineTo(kDesignWidth, kDesignHeight);
  skyline.lineTo(0, kDesignHeight);
  skyline.closeSubpath();
  p.setBrush(colour);
  p.drawPath(skyline);
}

}  // namespace cards32
