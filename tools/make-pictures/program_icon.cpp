// The program icon: a white playing card with a black outline, a black scrawl
// across it and a small red heart and black spade near its foot. Drawn as
// shapes on a 256-unit square and scaled to each size a desktop asks for, so
// every size is sharp; lines never get thinner than one pixel.

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "drawn_pictures.h"

namespace makepictures {
namespace {

constexpr qreal kUnits = 256.0;

QPainterPath Heart(QPointF centre, qreal width) {
  const qreal r = width / 4.0;
  QPainterPath lobes;
  lobes.addEllipse(QPointF(centre.x() - r, centre.y() - r * 0.6), r, r);
  lobes.addEllipse(QPointF(centre.x() + r, centre.y() - r * 0.6), r, r);
  QPainterPath point;
  point.moveTo(centre.x() - 2 * r * 0.97, centre.y() - r * 0.3);
  point.lineTo(centre.x() + 2 * r * 0.97, centre.y() - r * 0.3);
  point.lineTo(centre.x(), centre.y() + r * 1.9);
  point.closeSubpath();
  return lobes.united(point).simplified();
}

QPainterPath Spade(QPointF centre, qreal width) {
  const qreal r = width / 4.0;
  QTransform flip;
  flip.translate(centre.x(), centre.y() - r * 0.4);
  flip.scale(1, -1);
  flip.translate(-centre.x(), -centre.y());
  QPainterPath spade = flip.map(Heart(centre, width));
  QPainterPath stem;
  stem.moveTo(centre.x(), centre.y() + r * 0.2);
  stem.lineTo(centre.x() + r * 0.9, centre.y() + r * 2.0);
  stem.lineTo(centre.x() - r * 0.9, centre.y() + r * 2.0);
  stem.closeSubpath();
  return spade.united(stem).simplified();
}

// A quick hand-written loop-the-loop, left to right and a little uphill, like
// a row of joined letters e: a looping cycloid whose loops grow and shrink a
// little, as a hand's do. The smallest icon gets a plain wave instead,
// since a loop there would be a blot.
QPainterPath Scrawl(int loops, bool looping) {
  const qreal left = 22, right = 234, base = 132, rise = 40;
  const qreal turn = 2 * M_PI;
  const qreal first = -0.45 * turn, last = (loops - 0.55) * turn;
  const qreal step = (right - left) / (last - first);
  const qreal loopWidth = looping ? std::min(2.7 * step, 32.0) : 0.6 * step;
  const qreal loopHeight = looping ? loopWidth : 1.6 * step;
  QPainterPath scrawl;
  constexpr int kPoints = 400;
  for (int i = 0; i <= kPoints; ++i) {
    const qreal t = first + (last - first) * i / kPoints;
    const qreal wobble = 1.0 + 0.12 * std::sin(0.8 * t + 1.0);
    const QPointF point(
        left + step * (t - first) - loopWidth * std::sin(t),
        base - rise * (t - first) / (last - first) - loopHeight * wobble * std::cos(t));
    if (i == 0)
      scrawl.moveTo(point);
    else
      scrawl.lineTo(point);
  }
  return scrawl;
}

}  // namespace

void PaintProgramIcon(QPainter& painter, int size) {
  painter.setRenderHint(QPainter::Antialiasing);

  // The card's edges lie on whole pixels at every size, so its outline is sharp.
  const qreal scale = size / kUnits;
  const int outline = std::max(1, qRound(8 * scale));
  const QRect edges(QPoint(qRound(44 * scale), qRound(10 * scale)),
                    QPoint(qRound(212 * scale) - 1, qRound(246 * scale) - 1));
  const QRectF card =
      QRectF(edges).adjusted(outline / 2.0, outline / 2.0, 1 - outline / 2.0, 1 - outline / 2.0);
  painter.setPen(QPen(Qt::black, outline));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(card, 18 * scale, 18 * scale);

  painter.scale(scale, scale);
  const qreal onePixel = 1.0 / scale;
  const bool looping = size > 16;
  const int loops = looping ? 3 : 2;
  painter.setPen(
      QPen(Qt::black, std::max(13.0, 1.3 * onePixel), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(Scrawl(loops, looping));

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(220, 0, 0));
  painter.drawPath(Heart(QPointF(102, 196), 40));
  painter.setBrush(Qt::black);
  painter.drawPath(Spade(QPointF(154, 196), 40));
}

QImage MakeProgramIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  PaintProgramIcon(painter, size);
  painter.end();
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace makepictures
