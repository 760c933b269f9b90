/*
 * Fits each design of 64 by 90 units inside a card's margin and paints it. paintBack draws the
 * blank card, then clips and scales the painter before handing it to the design's function from
 * the table. animatedRect sends the moving area through the same mapping, so it lines up with the
 * painted picture. Indexes go through at(), so one outside 0 to 11 throws std::out_of_range.
 */
#include "cards32/back_designs.h"

#include <QPainter>
#include <array>
#include <cmath>

#include "cards32/back_artwork.h"
#include "cards32/card_shape.h"

namespace cards32 {
namespace {

using StillPainter = void (*)(QPainter&);
using MovingPainter = void (*)(QPainter&, int);

// Each row sets just one of the two painters; paintBack tests still first and otherwise calls
// moving unchecked.
struct BackDesign {
  StillPainter still;
  MovingPainter moving;
  Animation animation;
};

constexpr Animation kNoAnimation{0, QRectF()};

// In the order of the deck dialog: back n is card code 54 + n.
const std::array<BackDesign, 12> kBacks{{
    {paintLattice, nullptr, kNoAnimation},
    {paintRosettes, nullptr, kNoAnimation},
    {nullptr, paintWindmill, kWindmillAnimation},
    {paintTartan, nullptr, kNoAnimation},
    {paintLandscape, nullptr, kNoAnimation},
    {paintCastle, nullptr, kNoAnimation},
    {paintFlowers, nullptr, kNoAnimation},
    {paintSailingBoat, nullptr, kNoAnimation},
    {paintArgyle, nullptr, kNoAnimation},
    {nullptr, paintRobot, kRobotAnimation},
    {nullptr, paintNightSky, kShootingStarAnimation},
    {nullptr, paintOwl, kOwlAnimation},
}};

const QColor kBackEdge(0x70, 0x70, 0x78);
const QColor kBackPaper(0xfc, 0xfc, 0xf8);

// The design sits inside a white margin, like a printed back.
QRectF designArea(QSizeF size) {
  const double margin = std::max(2.0, size.width() * 0.05);
  return QRectF(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
}

// Points are scaled first and then moved, so (0, 0) lands on the area's top left corner and (64,
// 90) on its bottom right.
QTransform designToCard(QSizeF size) {
  const QRectF area = designArea(size);
  QTransform t;
  t.translate(area.left(), area.top());
  t.scale(area.width() / kDesignWidth, area.height() / kDesignHeight);
  return t;
}

}  // namespace

void paintBack(QPainter& painter, QSizeF size, int index, int frame) {
  const BackDesign& design = kBacks.at(index);
  paintBlankCard(painter, size, kBackPaper, kBackEdge);
  // A plain rectangle: the margin is wider than the card's rounding, and a
  // rectangular clip keeps painting the picture fast.
  painter.save();
  // The clip is in card units, so it has to be set before the design transform.
  painter.setClipRect(designArea(size));
  painter.setTransform(designToCard(size), true);
  if (design.still)
    design.still(painter);
  else
    design.moving(painter, frame);
  painter.restore();
}

int animationFrames(int index) { return kBacks.at(index).animation.frames; }

QRect animatedRect(int index, QSizeF size) {
  const QRectF area = designToCard(size).mapRect(kBacks.at(index).animation.area);
  const QRectF inside = designArea(size);
  const QRectF clipped = area.intersected(inside);
  // Edges round outwards: on a 71 x 96 card the windmill's 13.5 to 49.5 becomes 13 to 50. The
  // margin of at least 2 keeps that inside the card.
  const int left = static_cast<int>(std::floor(clipped.left()));
  const int top = static_cast<int>(std::floor(clipped.top()));
  const int right = static_cast<int>(std::ceil(clipped.right()));
  const int bottom = static_cast<int>(std::ceil(clipped.bottom()));
  // This QRect constructor takes an inclusive bottom right corner, hence the - 1.
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace cards32
