// The patterned backs: lattice, rosettes, tartan, flowers and argyle.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "cards32/back_artwork.h"

namespace cards32 {
namespace {

const QRectF kArea(0, 0, kDesignWidth, kDesignHeight);

void frameLine(QPainter& p, QColor colour, double inset, double width) {
  p.setPen(QPen(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kArea.adjusted(inset, inset, -inset, -inset));
}

}  // namespace

void paintLattice(QPainter& p) {
  p.fillRect(kArea, QColor(0x1d, 0x4f, 0x9c));
  constexpr double step = 8;
  p.setPen(QPen(QColor(0xd8, 0xe6, 0xff), 1.1));
  // Starting a full height to the left lets the lines that fall to the right reach the lower left
  // corner; running a height past the right edge does the same for those that fall to the left.
  for (double d = -kDesignHeight; d < kDesignWidth + kDesignHeight; d += step) {
    p.drawLine(QPointF(d, 0), QPointF(d + kDesignHeight, kDesignHeight));
    p.drawLine(QPointF(d, 0), QPointF(d - kDesignHeight, kDesignHeight));
  }
  // A small light diamond in the middle of every mesh.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8f, 0xb8, 0xf5));
  for (double y = step / 2; y < kDesignHeight + step; y += step / 2) {
    // Rows are 4 units apart and alternate in offset: y = 4 gives 1, which is odd, so x starts at
    // 0, while y = 8 gives 2 and x starts at 4.
    const bool odd = static_cast<int>(std::lround(y / (step / 2))) % 2 == 1;
    for (double x = odd ? 0 : step / 2; x < kDesignWidth + step; x += step) {
      const QPointF diamond[] = {{x, y - 1.6}, {x + 1.6, y}, {x, y + 1.6}, {x - 1.6, y}};
      p.drawPolygon(diamond, 4);
    }
  }
  frameLine(p, QColor(0xff, 0xff, 0xff), 2.5, 1.5);
  // This line covers 3.5 to 5.5 units from the edge, just inside the white one, so the lattice
  // stops short of the frame.
  frameLine(p, QColor(0x1d, 0x4f, 0x9c), 4.5, 2.0);
}

void paintRosettes(QPainter& p) {
  const QColor ground(0x9c, 0x16, 0x2a);
  p.fillRect(kArea, ground);
  const QColor petal(0xf2, 0xb8, 0x6b);
  const QColor centre(0xff, 0xf0, 0xd0);
  // Petal centres lie 0.55 r out with radius 0.45 r, so the rosette reaches exactly r. The disc in
  // the ground colour hides the petals' inner ends and leaves a dark ring around the smaller light
  // centre.
  auto rosette = [&](QPointF c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int i = 0; i < 4; ++i) {
      const double a = i * M_PI / 2;
      p.drawEllipse(QPointF(c.x() + std::cos(a) * r * 0.55, c.y() + std::sin(a) * r * 0.55),
                    r * 0.45, r * 0.45);
    }
    p.setBrush(ground);
    p.drawEllipse(c, r * 0.32, r * 0.32);
    p.setBrush(centre);
    p.drawEllipse(c, r * 0.18, r * 0.18);
  };
  constexpr double step = 16;
  // Rows are 8 apart and odd rows shift by 8, which staggers the rosettes. Both loops run past the
  // design so that cut-off rosettes fill the right and bottom edges.
  for (int row = 0; row * step / 2 <= kDesignHeight + step; ++row)
    for (double x = (row % 2) * step / 2; x <= kDesignWidth + step; x += step)
      rosette(QPointF(x, row * step / 2 + 1), 5.5);
  // A medallion in the middle carries the eye.
  const QPointF middle(kDesignWidth / 2, kDesignHeight / 2);
  // The filled disc blanks out the rosettes under the medallion, so it must come after them.
  p.setBrush(ground);
  p.setPen(QPen(centre, 1.5));
  p.drawEllipse(middle, 15, 15);
  p.setPen(QPen(petal, 1.0));
  p.drawEllipse(middle, 12.5, 12.5);
  QPainterPath star;
  for (int i = 0; i < 16; ++i) {
    // Sixteen corners alternate between radius 11 and 5, giving eight points. The quarter turn
    // back puts corner 0 straight up, at (32, 34), and radius 11 stays inside the 12.5 ring.
    const double a = i * M_PI / 8 - M_PI / 2;
    const double r = i % 2 == 0 ? 11 : 5;
    const QPointF pt(middle.x() + std::cos(a) * r, middle.y() + std::sin(a) * r);
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(petal);
  p.drawPath(star);
  p.setBrush(centre);
  p.drawEllipse(middle, 3, 3);
  frameLine(p, centre, 2.5, 1.2);
}

void paintTartan(QPainter& p) {
  p.fillRect(kArea, QColor(0x1f, 0x5e, 0x3b));
  const QColor navy(0x10, 0x20, 0x4a, 150);
  const QColor red(0xc8, 0x20, 0x28, 190);
  const QColor yellow(0xf5, 0xd0, 0x40, 200);
  constexpr double sett = 24;
  // One counter places both columns and rows, so it runs to the longer side; columns past x = 64
  // are left to the caller's clip. The colours are translucent, so stripes deepen where they
  // cross.
  for (double o = -sett; o < kDesignHeight + sett; o += sett) {
    p.fillRect(QRectF(o + 6, 0, 10, kDesignHeight), navy);
    p.fillRect(QRectF(0, o + 6, kDesignWidth, 10), navy);
    // The red thread runs down the middle of the navy band: 10.3 + 0.7 is 11, the centre of 6 to
    // 16.
    p.fillRect(QRectF(o + 10.3, 0, 1.4, kDesignHeight), red);
    p.fillRect(QRectF(0, o + 10.3, kDesignWidth, 1.4), red);
    p.fillRect(QRectF(o + 21, 0, 0.9, kDesignHeight), yellow);
    p.fillRect(QRectF(0, o + 21, kDesignWidth, 0.9), yellow);
  }
}

void paintFlowers(QPainter& p) {
  const QColor ground(0x4e, 0x24, 0x78);
  p.fillRect(kArea, ground);
  const QColor leaf(0x6f, 0xa8, 0x5a);
  const QColor petal(0xe6, 0xc8, 0xf5);
  const QColor heart(0xf7, 0xc9, 0x3c);
  // Draws around a moved and turned origin, leaves first so that the petals overlap them. The pen
  // is switched off before save(), so it stays off after restore().
  auto flower = [&](QPointF c, double r, double turn) {
    p.setPen(Qt::NoPen);
    p.setBrush(leaf);
    p.save();
    p.translate(c);
    p.rotate(turn);
    p.drawEllipse(QPointF(r * 1.25, r * 0.6), r * 0.7, r * 0.3);
    p.drawEllipse(QPointF(-r * 1.25, -r * 0.6), r * 0.7, r * 0.3);
    p.setBrush(petal);
    for (int i = 0; i < 5; ++i) {
      p.drawEllipse(QPointF(0, -r * 0.6), r * 0.42, r * 0.6);
      // The turns add up: five of 72 degrees make a full circle, so the petals are evenly spread.
      p.rotate(72);
    }
    p.setBrush(heart);
    p.drawEllipse(QPointF(0, 0), r * 0.32, r * 0.32);
    p.restore();
  };
  constexpr double stepX = 16, stepY = 15;
  int row = 0;
  // Odd rows shift by half a step, and the turn depends on row and x so that neighbours tilt
  // differently: the flower at x = 20 in row 0 turns 20 degrees, the one at x = 12 in row 1 turns
  // 37.
  for (double y = 4; y < kDesignHeight + stepY; y += stepY, ++row)
    for (double x = (row % 2 ? stepX / 2 : 0) + 4; x < kDesignWidth + stepX; x += stepX)
      flower(QPointF(x, y), 4.5, row * 25 + x);
  // Small dots between the flowers keep the ground from looking empty.
  p.setBrush(QColor(0xb0, 0x8c, 0xd8));
  row = 0;
  // The stagger is the reverse of the flowers', half a row lower: the first dot is at (12, 11.5),
  // between the flowers at x = 4 and 20. No outline appears because the flowers left the pen off.
  for (double y = 4 + stepY / 2; y < kDesignHeight + stepY; y += stepY, ++row)
    for (double x = (row % 2 ? 0 : stepX / 2) + 4; x < kDesignWidth + stepX; x += stepX)
      p.drawEllipse(QPointF(x, y), 1.2, 1.2);
  frameLine(p, petal, 2.5, 1.2);
}

void paintArgyle(QPainter& p) {
  const QColor dark(0x6b, 0x3e, 0x1f);
  const QColor light(0xc9, 0x9a, 0x2e);
  p.fillRect(kArea, dark);
  // A quarter of the design each way, so rows and columns 0 to 4 put the outer diamonds' centres
  // exactly on the edges.
  constexpr double w = 16, h = 22.5;
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  for (int row = 0; row <= 4; ++row)
    for (int col = 0; col <= 4; ++col) {
      // Even cells are light and odd ones red. Neighbours in a row or column meet only at their
      // tips, so the dark ground shows through as diamonds of the same size.
      if ((row + col) % 2) continue;
      const double cx = col * w, cy = row * h;
      const QPointF diamond[] = {
          {cx, cy - h / 2}, {cx + w / 2, cy}, {cx, cy + h / 2}, {cx - w / 2, cy}};
      p.drawPolygon(diamond, 4);
    }
  for (int row = 0; row <= 4; ++row)
    for (int col = 0; col <= 4; ++col) {
      if ((row + col) % 2 == 0) continue;
      const double cx = col * w, cy = row * h;
      const QPointF diamond[] = {
          {cx, cy - h / 2}, {cx + w / 2, cy}, {cx, cy + h / 2}, {cx - w / 2, cy}};
      p.setBrush(QColor(0x8e, 0x22, 0x22));
      p.drawPolygon(diamond, 4);
    }
  QPen stitch(QColor(0xf6, 0xea, 0xc8), 0.8, Qt::DashLine);
  // Dash lengths count in pen widths: at 0.8 they come to a 2.0 unit dash and a 1.6 unit gap,
  // before the pen's caps are added.
  stitch.setDashPattern({2.5, 2.0});
  p.setPen(stitch);
  // The stitches run through the middles of the diamonds, along their sides.
  const double run = kDesignHeight * w / h;
  // run is 90 * 16 / 22.5 = 64, the slope of a diamond's side. Starting at multiples of w takes
  // each line through diamond centres, and five steps beyond either side cover the corners.
  for (double d = -5 * w; d <= kDesignWidth + 5 * w; d += w) {
    p.drawLine(QPointF(d, 0), QPointF(d + run, kDesignHeight));
    p.drawLine(QPointF(d, 0), QPointF(d - run, kDesignHeight));
  }
}

}  // namespace cards32
