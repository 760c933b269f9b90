/*
 * Builds each suit as a path in the unit square and fills it into any box through a transform.
 * Clubs and spades are assembled from overlapping parts by joined, which relies on turning to give
 * them one direction. suitShape keeps the finished paths, and paintSuit maps a copy for each
 * drawing, leaving the painter's own transform alone.
 */
#include "cards32/suits.h"

#include <QPainter>
#include <QPolygonF>
#include <array>
#include <initializer_list>

namespace cards32 {
namespace {

// Twice the signed area of the outline; its sign tells which way it turns.
double turning(const QPainterPath& part) {
  // The unit square taken as (0,0), (1,0), (1,1), (0,1) gives +2, and the reverse order gives -2.
  const QPolygonF outline = part.toFillPolygon();
  double area = 0;
  for (qsizetype i = 0; i < outline.size(); ++i) {
    const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x() * b.y() - b.x() * a.y();
  }
  return area;
}

// Overlapping parts filled as one: with every part turning the same way the
// winding rule fills their union without the slivers a boolean union leaves.
QPainterPath joined(std::initializer_list<QPainterPath> parts) {
  QPainterPath whole;
  // Parts turning opposite ways would cancel to zero where they overlap and leave a hole there.
  whole.setFillRule(Qt::WindingFill);
  for (const QPainterPath& part : parts)
    whole.addPath(turning(part) > 0 ? part : part.toReversed());
  return whole;
}

QPainterPath heart() {
  QPainterPath p;
  p.moveTo(0.5, 1.0);
  p.cubicTo(0.42, 0.84, 0.0, 0.62, 0.0, 0.3);
  p.cubicTo(0.0, 0.11, 0.13, 0.0, 0.27, 0.0);
  p.cubicTo(0.39, 0.0, 0.47, 0.08, 0.5, 0.19);
  p.cubicTo(0.53, 0.08, 0.61, 0.0, 0.73, 0.0);
  p.cubicTo(0.87, 0.0, 1.0, 0.11, 1.0, 0.3);
  p.cubicTo(1.0, 0.62, 0.58, 0.84, 0.5, 1.0);
  p.closeSubpath();
  return p;
}

// The flared foot shared by clubs and spades.
QPainterPath stem(double top) {
  QPainterPath p;
  // The top must lie inside the part above: the spade passes 0.6, above its notch at 0.68, so no
  // gap opens.
  p.moveTo(0.46, top);
  p.cubicTo(0.46, 0.84, 0.38, 0.94, 0.24, 1.0);
  p.lineTo(0.76, 1.0);
  p.cubicTo(0.62, 0.94, 0.54, 0.84, 0.54, top);
  p.closeSubpath();
  return p;
}

QPainterPath spade() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.cubicTo(0.58, 0.17, 1.0, 0.36, 1.0, 0.6);
  p.cubicTo(1.0, 0.75, 0.88, 0.83, 0.75, 0.83);
  p.cubicTo(0.64, 0.83, 0.55, 0.77, 0.5, 0.68);
  p.cubicTo(0.45, 0.77, 0.36, 0.83, 0.25, 0.83);
  p.cubicTo(0.12, 0.83, 0.0, 0.75, 0.0, 0.6);
  p.cubicTo(0.0, 0.36, 0.42, 0.17, 0.5, 0.0);
  p.closeSubpath();
  return joined({p, stem(0.6)});
}

QPainterPath club() {
  constexpr double r = 0.225;
  auto disc = [](QPointF centre, double radius) {
    QPainterPath p;
    p.addEllipse(centre, radius, radius);
    return p;
  };
  // The three leaves leave a gap in the middle, with the side ones ending at x = 0.46 and 0.54;
  // the small fourth disc fills it.
  return joined({disc(QPointF(0.5, 0.235), r), disc(QPointF(0.235, 0.56), r),
                 disc(QPointF(0.765, 0.56), r), disc(QPointF(0.5, 0.49), 0.11), stem(0.5)});
}

QPainterPath diamond() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.quadTo(0.68, 0.27, 0.9, 0.5);
  p.quadTo(0.68, 0.73, 0.5, 1.0);
  p.quadTo(0.32, 0.73, 0.1, 0.5);
  p.quadTo(0.32, 0.27, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

}  // namespace

bool isRed(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }

QColor suitColour(Suit suit) {
  return isRed(suit) ? QColor(0xcc, 0x10, 0x22) : QColor(0x14, 0x14, 0x1c);
}

const QPainterPath& suitShape(Suit suit) {
  // Built on the first call. The order must match the Suit enum, whose value is the index.
  static const std::array<QPainterPath, 4> shapes{club(), diamond(), heart(), spade()};
  return shapes[static_cast<int>(suit)];
}

void paintSuit(QPainter& painter, Suit suit, const QRectF& box, QColor colour, bool upsideDown) {
  QTransform t;
  if (upsideDown) {
    // Both scales are negative, which makes a half turn rather than a mirror image: (0, 0) goes to
    // the box's bottom-right and (1, 1) to its top-left.
    t.translate(box.right(), box.bottom());
    t.scale(-box.width(), -box.height());
  } else {
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
  }
  painter.fillPath(t.map(suitShape(suit)), colour);
}

}  // namespace cards32
