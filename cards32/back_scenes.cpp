// The picture backs that stand still: a mountain landscape, a castle at
// dusk and a sailing boat at sea.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "cards32/back_artwork.h"

namespace cards32 {
namespace {

void paintCloud(QPainter& p, QPointF at, double size) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xff, 0xff, 230));
  p.drawEllipse(at, size, size * 0.6);
  p.drawEllipse(at + QPointF(size * 0.9, size * 0.15), size * 0.8, size * 0.5);
  p.drawEllipse(at + QPointF(-size * 0.9, size * 0.2), size * 0.7, size * 0.42);
}

void paintPine(QPainter& p, QPointF foot, double height) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x5d, 0x40, 0x2a));
  p.drawRect(
      QRectF(foot.x() - height * 0.06, foot.y() - height * 0.2, height * 0.12, height * 0.2));
  p.setBrush(QColor(0x1e, 0x5b, 0x2e));
  const QPolygonF tree{{foot.x(), foot.y() - height},
                       {foot.x() + height * 0.28, foot.y() - height * 0.18},
                       {foot.x() - height * 0.28, foot.y() - height * 0.18}};
  p.drawPolygon(tree);
}

}  // namespace

void paintLandscape(QPainter& p) {
  paintSky(p, QColor(0x5a, 0x9b, 0xe0), QColor(0xcf, 0xe8, 0xfa), 52);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd5, 0x4a));
  p.drawEllipse(QPointF(48, 16), 7, 7);
  paintCloud(p, QPointF(16, 14), 5);

  const QPolygonF farPeaks{{0, 52},  {0, 40},  {14, 24}, {24, 36},
                           {38, 20}, {54, 38}, {64, 30}, {64, 52}};
  p.setBrush(QColor(0x7b, 0x8f, 0xb5));
  p.drawPolygon(farPeaks);
  p.setBrush(QColor(0xf4, 0xf8, 0xff));
  p.drawPolygon(QPolygonF{{14, 24}, {18.5, 29.5}, {15, 28}, {11.5, 30.5}, {9.2, 29.6}});
  p.drawPolygon(QPolygonF{{38, 20}, {43.5, 26}, {39, 24.5}, {35, 27.5}, {32, 26}});

  // A lake mirrors the sky below the mountains.
  QLinearGradient lake(0, 52, 0, 64);
  lake.setColorAt(0, QColor(0x3d, 0x7c, 0xc4));
  lake.setColorAt(1, QColor(0x2a, 0x5e, 0xa0));
  p.fillRect(QRectF(0, 52, kDesignWidth, 14), lake);
  p.setPen(QPen(QColor(0xd6, 0xe9, 0xfa, 180), 0.8));
  for (double y : {55.0, 58.5, 62.0}) p.drawLine(QPointF(10 + y / 3, y), QPointF(26 + y / 3, y));
  p.drawLine(QPointF(40, 57), QPointF(54, 57));

  QPainterPath hills;
  hills.moveTo(0, 64);
  hills.cubicTo(16, 58, 30, 60, 40, 66);
  hills.cubicTo(50, 60, 58, 60, 64, 62);
  p.setPen(Qt::NoPen);
  fillToBottom(p, hills, QColor(0x4c, 0xa0, 0x3c));
  QPainterPath meadow;
  meadow.moveTo(0, 76);
  meadow.cubicTo(20, 70, 44, 72, 64, 78);
  fillToBottom(p, meadow, QColor(0x6c, 0xbb, 0x4a));
  for (auto [x, y, h] : {std::tuple{6.0, 68.0, 12.0},
                         {12.0, 70.0, 9.0},
                         {52.0, 67.0, 13.0},
                         {58.0, 69.0, 10.0},
                         {46.0, 70.0, 8.0}})
    paintPine(p, QPointF(x, y), h);
  p.setBrush(QColor(0xff, 0xf1, 0x76));
  for (QPointF f : {QPointF(20, 84), QPointF(28, 81), QPointF(36, 86), QPointF(44, 82)})
    p.drawEllipse(f, 1, 1);
}

void paintCastle(QPainter& p) {
  paintSky(p, QColor(0x3b, 0x2c, 0x6e), QColor(0xf2, 0x8c, 0x4a), 70);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xe6, 0x9a));
  p.drawEllipse(QPointF(14, 18), 5, 5);
  p.setBrush(QColor(0xff, 0xff, 0xff, 200));
  for (QPointF star : {QPointF(40, 6), QPointF(54, 12), QPointF(28, 10), QPointF(58, 4)})
    p.drawEllipse(star, 0.7, 0.7);

  QPainterPath hill;
  hill.moveTo(0, 72);
  hill.cubicTo(14, 62, 50, 62, 64, 70);
  fillToBottom(p, hill, QColor(0x2d, 0x4a, 0x2c));

  const QColor stone(0x9a, 0x96, 0xa4);
  const QColor shade(0x74, 0x70, 0x82);
  const QColor roof(0x5a, 0x2e, 0x5e);
  auto battlements = [&](double left, double right, double top) {
    for (double x = left; x < right - 1; x += 4) p.drawRect(QRectF(x, top - 2.5, 2.2, 2.5));
  };
  // Keep: the wall between two towers, then the towers with pointed roofs.
  p.setBrush(stone);
  p.drawRect(QRectF(16, 44, 32, 22));
  battlements(16, 48, 44);
  p.setBrush(shade);
  p.drawRect(QRectF(26, 30, 12, 36));
  p.setBrush(stone);
  p.drawRect(QRectF(25, 32, 12, 34));
  for (auto [x, top] : {std::pair{10.0, 38.0}, {46.0, 38.0}}) {
    p.setBrush(stone);
    p.drawRect(QRectF(x, top, 9, 28));
    p.setBrush(roof);
    p.drawPolygon(QPolygonF{{x - 1.5, top}, {x + 4.5, top - 12}, {x + 10.5, top}});
  }
  p.setBrush(roof);
  p.drawPolygon(QPolygonF{{23.5, 32}, {31, 14}, {38.5, 32}});
  // Flags on the three roofs.
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.6));
  for (QPointF top : {QPointF(14.5, 26), QPointF(50.5, 26), QPointF(31, 14)}) {
    p.drawLine(top, top - QPointF(0, 6));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe0, 0x2a, 0x2a));
  for (QPointF top : {QPointF(14.5, 20), QPointF(50.5, 20), QPointF(31, 8)})
    p.drawPolygon(QPolygonF{top, top + QPointF(5, 1.5), top + QPointF(0, 3)});
  // Lit windows and the gate.
  p.setBrush(QColor(0xff, 0xd8, 0x5a));
  for (QPointF w : {QPointF(13, 44), QPointF(49, 44), QPointF(29.5, 38), QPointF(13, 54),
                    QPointF(49, 54), QPointF(20, 50), QPointF(41, 50)})
    p.drawRoundedRect(QRectF(w, QSizeF(2.4, 4)), 1.2, 1.2);
  p.setBrush(QColor(0x3a, 0x24, 0x1a));
  QPainterPath gate;
  gate.moveTo(27, 66);
  gate.lineTo(27, 57);
  gate.arcTo(QRectF(27, 53, 8, 8), 180, -180);
  gate.lineTo(35, 66);
  gate.closeSubpath();
  p.drawPath(gate);
  // The road up to the gate.
  p.setBrush(QColor(0xb8, 0x9a, 0x6a));
  p.drawPolygon(QPolygonF{{27.5, 66}, {34.5, 66}, {44, 90}, {20, 90}});
}

void paintSailingBoat(QPainter& p) {
  paintSky(p, QColor(0x4f, 0xa6, 0xe8), QColor(0xbf, 0xe6, 0xfb), 54);
  paintCloud(p, QPointF(46, 14), 6);
  paintCloud(p, QPointF(12, 24), 4);
  // Gulls.
  p.setPen(QPen(QColor(0x30, 0x3a, 0x48), 0.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (QPointF g : {QPointF(20, 10), QPointF(27, 14)}) {
    QPainterPath gull;
    gull.moveTo(g - QPointF(2.5, 0));
    gull.quadTo(g - QPointF(1.2, 1.5), g);
    gull.quadTo(g + QPointF(1.2, -1.5), g + QPointF(2.5, 0));
    p.drawPath(gull);
  }

  QLinearGradient sea(0, 54, 0, 90);
  sea.setColorAt(0, QColor(0x1d, 0x6f, 0xb8));
  sea.setColorAt(1, QColor(0x0b, 0x2f, 0x6a));
  p.fillRect(QRectF(0, 54, kDesignWidth, 36), sea);

  // The boat: hull, mast, two sails.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc6, 0x28, 0x28));
  QPainterPath hull;
  hull.moveTo(14, 58);
  hull.lineTo(50, 58);
  hull.quadTo(46, 65, 40, 66);
  hull.lineTo(22, 66);
  hull.quadTo(17, 64, 14, 58);
  p.drawPath(hull);
  p.setBrush(QColor(0xf4, 0xe9, 0xd4));
  p.drawRect(QRectF(15.5, 58.6, 33, 1.4));
  p.setPen(QPen(QColor(0x5a, 0x3c, 0x24), 1.0));
  p.drawLine(QPointF(31, 58), QPointF(31, 18));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xff, 0xff));
  QPainterPath mainsail;
  mainsail.moveTo(32, 20);
  mainsail.quadTo(44, 36, 46, 55);
  mainsail.lineTo(32, 55);
  mainsail.closeSubpath();
  p.drawPath(mainsail);
  QPainterPath jib;
  jib.moveTo(30, 24);
  jib.quadTo(22, 40, 17, 55);
  jib.lineTo(30, 55);
  jib.closeSubpath();
  p.setBrush(QColor(0xf1, 0xe2, 0xb8));
  p.drawPath(jib);
  p.setBrush(QColor(0xe0, 0x2a, 0x2a));
  p.drawPolygon(QPolygonF{{31, 18}, {37, 19.5}, {31, 21}});

  // Waves in rows, the nearer ones larger.
  p.setBrush(Qt::NoBrush);
  for (int row = 0; row < 6; ++row) {
    const double y = 66 + row * 4.3;
    const double len = 5 + row * 1.4;
    p.setPen(QPen(QColor(0xd8, 0xee, 0xff, 150 + row * 15), 0.7 + row * 0.12));
    for (double x = (row % 2) * len * 0.8 - len; x < kDesignWidth; x += len * 1.6) {
      QPainterPath wave;
      wave.moveTo(x, y);
      wave.quadTo(x + len / 2, y - 1.6, x + len, y);
      p.drawPath(wave);
    }
  }
}

}  // namespace cards32
