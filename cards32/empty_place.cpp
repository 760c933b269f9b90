/*
 * Fills the card's rectangle with the surface colour and draws a rounded outline in a shade mixed
 * from it. The fill includes the corners, unlike a face, so whatever was there before is covered.
 */
#include "cards32/empty_place.h"

#include <QPainter>

#include "cards32/card_shape.h"

namespace cards32 {
namespace {

// A little lighter on a dark surface, a little darker on a light one.
QColor outlineColour(QColor surface) {
  // Each channel moves 35% of the way to white or black: 0.5 becomes 0.675 towards white, and 1.0
  // becomes 0.65 towards black.
  const QColor toward = surface.lightnessF() < 0.6 ? Qt::white : Qt::black;
  constexpr double kMix = 0.35;
  return QColor::fromRgbF(surface.redF() + (toward.redF() - surface.redF()) * kMix,
                          surface.greenF() + (toward.greenF() - surface.greenF()) * kMix,
                          surface.blueF() + (toward.blueF() - surface.blueF()) * kMix);
}

}  // namespace

void paintEmptyPlace(QPainter& painter, QSizeF size, QColor surface) {
  painter.fillRect(QRectF(QPointF(0, 0), size), surface);
  // The inset exceeds half the 1.5 pen width, so the line stays inside the rectangle.
  const double inset = size.width() < 50 ? 1.5 : 2.5;
  const double r = cornerRadius(size);
  painter.setPen(QPen(outlineColour(surface), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset),
                          r, r);
}

}  // namespace cards32
