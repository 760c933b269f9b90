/*
 * Paints a framed court panel by drawing one half-figure twice, the second time turned half round
 * about the panel's centre. paintCourtPanel sets up the transform and clip that fit the design
 * square to half the panel, and paintFigure then calls the part painters from back to front. Each
 * part sets the pen and brush it needs, so what matters between parts is their order, which
 * decides what covers what. Coordinates in the part painters are design units, not pixels.
 */
#include "cards32/court_figure.h"

#include <QPainter>
#include <QPolygonF>
#include <array>

namespace cards32 {
namespace {

// The figure is drawn in a 100 x 100 design square, the upper half of the
// panel; y = 100 is the panel's middle, where the mirror image joins it.
constexpr double kDesign = 100.0;
// The king has no constant here: paintFigure treats every rank other than these two as a king,
// while paintHead gives the beard to rank 12 alone.
constexpr int kJack = 10, kQueen = 11;

const QColor kPanel(0xfb, 0xf4, 0xe2);
const QColor kInk(0x3b, 0x2a, 0x1a);
const QColor kGold(0xe2, 0xb4, 0x3c);
const QColor kSkin(0xf6, 0xd3, 0xb3);
const QColor kSilver(0xc9, 0xcf, 0xd6);
const QColor kWhite(0xff, 0xff, 0xff);

// The robe colour also serves the cap, the tiara's stone and the queen's collar dots; the trim
// serves the front band, the jack's collar and the cap's band.
struct Palette {
  QColor robe;
  QColor trim;
};
// Indexed by suit, so the four kings are told apart at a glance as well.
const std::array<Palette, 4> kPalettes{{
    {QColor(0x2e, 0x56, 0xa8), kGold},
    {QColor(0xd0, 0x34, 0x2c), kGold},
    {QColor(0xb3, 0x20, 0x2a), QColor(0x2e, 0x56, 0xa8)},
    {QColor(0x27, 0x30, 0x4a), QColor(0xc8, 0x3a, 0x2a)},
}};

// The width is in design units and scales with the panel: on a panel 42.6 pixels wide the factor
// is 0.426, so a vertical line comes out about 0.7 pixels thick.
QPen inkPen() { return QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void fillWithOutline(QPainter& p, const QPainterPath& path, QColor fill) {
  p.setPen(inkPen());
  p.setBrush(fill);
  p.drawPath(path);
}

void paintRobe(QPainter& p, const Palette& palette, int rank) {
  QPainterPath robe;
  // The robe ends at y = 101, just past the middle, so the outline along its foot falls outside
  // the clip and no ink line from it shows where the two halves meet.
  robe.moveTo(12, 101);
  robe.cubicTo(12, 76, 28, 63, 50, 63);
  robe.cubicTo(72, 63, 88, 76, 88, 101);
  robe.closeSubpath();
  fillWithOutline(p, robe, palette.robe);

  // A braided band down the front.
  p.setPen(inkPen());
  p.setBrush(palette.trim);
  p.drawRect(QRectF(43, 66, 14, 36));
  p.setPen(Qt::NoPen);
  p.setBrush(palette.robe);
  // Beads fall at y = 72, 81, 90 and 99; the clip at 100 cuts the last one, and the mirrored half
  // supplies its other part.
  for (double y = 72; y < 100; y += 9) p.drawEllipse(QPointF(50, y), 3, 3);

  // Collar: ermine for the king, a lace ruff for the queen, plain for the jack.
  QPainterPath collar;
  collar.moveTo(32, 68);
  collar.quadTo(50, 80, 68, 68);
  collar.quadTo(50, 60, 32, 68);
  fillWithOutline(p, collar, rank == kJack ? palette.trim : kWhite);
  if (rank != kJack) {
    p.setPen(Qt::NoPen);
    p.setBrush(rank == kQueen ? palette.robe : kInk);
    for (double x : {40.0, 50.0, 60.0}) p.drawEllipse(QPointF(x, 70), 1.6, 1.6);
  }
}

// Painted before the robe and head, which cover its inner parts and leave a rim showing. A king
// matches neither branch and gets no hair.
void paintHair(QPainter& p, int rank) {
  if (rank == kQueen) {
    QPainterPath hair;
    hair.moveTo(36, 40);
    hair.cubicTo(34, 22, 66, 22, 64, 40);
    hair.cubicTo(66, 52, 70, 60, 64, 66);
    hair.lineTo(36, 66);
    hair.cubicTo(30, 60, 34, 52, 36, 40);
    fillWithOutline(p, hair, QColor(0xe9, 0xc2, 0x5a));
  } else if (rank == kJack) {
    QPainterPath hair;
    hair.moveTo(37, 46);
    hair.cubicTo(33, 26, 67, 26, 63, 46);
    hair.lineTo(63, 54);
    hair.lineTo(37, 54);
    hair.closeSubpath();
    fillWithOutline(p, hair, QColor(0x7b, 0x4a, 0x2a));
  }
}

void paintHead(QPainter& p, int rank) {
  p.setPen(inkPen());
  p.setBrush(kSkin);
  // The neck comes before the face, whose ellipse reaches down to y = 57 and hides the neck's top
  // edge at 52.
  p.drawRect(QRectF(45, 52, 10, 12));
  p.drawEllipse(QPointF(50, 44), 11, 13);
  // The beard must precede the mouth: its upper edge rises to y = 50 in the middle and would cover
  // the mouth line at 50.5.
  if (rank == 12) {
    QPainterPath beard;
    beard.moveTo(39, 45);
    beard.quadTo(40, 64, 50, 67);
    beard.quadTo(60, 64, 61, 45);
    beard.quadTo(56, 52, 50, 50);
    beard.quadTo(44, 52, 39, 45);
    fillWithOutline(p, beard, QColor(0xd8, 0xcf, 0xc4));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(45.5, 42), 1.7, 1.9);
  p.drawEllipse(QPointF(54.5, 42), 1.7, 1.9);
  p.setPen(QPen(QColor(0xb0, 0x30, 0x30), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(47, 50.5), QPointF(53, 50.5));
}

void paintCrown(QPainter& p) {
  const QPolygonF crown{{37, 30}, {36, 13}, {43.5, 21}, {50, 8}, {56.5, 21}, {64, 13}, {63, 30}};
  p.setPen(inkPen());
  p.setBrush(kGold);
  p.drawPolygon(crown);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc0, 0x18, 0x28));
  for (double x : {43.0, 50.0, 57.0}) p.drawEllipse(QPointF(x, 26), 2.2, 2.2);
  p.setBrush(kWhite);
  // The pearls are centred on the crown's three points, so these positions must move together with
  // the polygon above.
  for (QPointF tip : {QPointF(36, 13), QPointF(50, 8), QPointF(64, 13)}) p.drawEllipse(tip, 2, 2);
}

void paintTiara(QPainter& p, const Palette& palette) {
  QPainterPath tiara;
  tiara.moveTo(39, 31);
  tiara.lineTo(39, 24);
  tiara.quadTo(44.5, 16, 50, 24);
  tiara.quadTo(55.5, 16, 61, 24);
  tiara.lineTo(61, 31);
  tiara.closeSubpath();
  fillWithOutline(p, tiara, kGold);
  p.setPen(QPen(kGold, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(50, 23), QPointF(50, 12));
  p.drawLine(QPointF(46, 16), QPointF(54, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(palette.robe);
  p.drawEllipse(QPointF(50, 27.5), 2.2, 2.2);
}

void paintCap(QPainter& p, const Palette& palette) {
  // The feather goes first so that the cap covers its root.
  QPainterPath feather;
  feather.moveTo(58, 27);
  feather.cubicTo(66, 14, 74, 10, 82, 8);
  feather.cubicTo(78, 16, 70, 24, 60, 30);
  feather.closeSubpath();
  fillWithOutline(p, feather, kWhite);
  QPainterPath cap;
  cap.moveTo(34, 33);
  cap.cubicTo(32, 16, 68, 16, 66, 33);
  cap.closeSubpath();
  fillWithOutline(p, cap, palette.robe);
  p.setPen(inkPen());
  p.setBrush(palette.trim);
  // The band spans y = 30 to 35 and hides the cap's closing line at y = 33.
  p.drawRect(QRectF(34, 30, 32, 5));
}

void paintHand(QPainter& p, QPointF at) {
  p.setPen(inkPen());
  p.setBrush(kSkin);
  p.drawEllipse(at, 4.5, 4.5);
}

void paintSword(QPainter& p) {
  p.setPen(inkPen());
  p.setBrush(kSilver);
  QPainterPath blade;
  blade.moveTo(78.5, 80);
  blade.lineTo(78.5, 24);
  blade.lineTo(80.5, 18);
  blade.lineTo(82.5, 24);
  blade.lineTo(82.5, 80);
  blade.closeSubpath();
  p.drawPath(blade);
  p.setBrush(kGold);
  // The guard is drawn over the blade's foot at y = 80, and the hand follows just below it.
  p.drawRect(QRectF(72, 79, 17, 4));
  paintHand(p, QPointF(80.5, 88));
}

void paintFlower(QPainter& p) {
  p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(79, 86), QPointF(77, 48));
  p.setPen(inkPen());
  p.setBrush(QColor(0xe5, 0x39, 0x35));
  for (QPointF petal : {QPointF(77, 39), QPointF(83, 44), QPointF(80.5, 50.5), QPointF(73.5, 50.5),
                        QPointF(71, 44)})
    p.drawEllipse(petal, 4, 4);
  p.setBrush(kGold);
  p.drawEllipse(QPointF(77, 45.5), 3, 3);
  paintHand(p, QPointF(79.5, 88));
}

void paintHalberd(QPainter& p) {
  p.setPen(QPen(QColor(0x6d, 0x4c, 0x2e), 3, Qt::SolidLine, Qt::FlatCap));
  // The shaft runs to y = 100 with a flat end, stopping exactly at the middle. The head and hand
  // are painted later, over the shaft.
  p.drawLine(QPointF(82, 100), QPointF(82, 14));
  QPainterPath head;
  head.moveTo(82, 6);
  head.lineTo(85, 16);
  head.lineTo(92, 16);
  head.quadTo(94, 26, 90, 32);
  head.lineTo(84, 26);
  head.lineTo(80, 26);
  head.lineTo(80, 16);
  head.closeSubpath();
  fillWithOutline(p, head, kSilver);
  paintHand(p, QPointF(82, 84));
}

// Works back to front: hair, robe, head, held object, headgear, suit sign. The sign comes last
// because the jack's feather reaches into its box and would otherwise cover part of it.
void paintFigure(QPainter& p, int rank, Suit suit) {
  const Palette& palette = kPalettes[static_cast<int>(suit)];
  paintHair(p, rank);
  paintRobe(p, palette, rank);
  paintHead(p, rank);
  // What the figure holds is drawn for the right hand and shown in the
  // left, away from the suit sign in the panel's other corner.
  p.save();
  // Maps x to 100 - x, so a sword drawn around x = 80.5 appears around 19.5. The restore below has
  // to come before the headgear and suit sign, or they would be mirrored too.
  p.translate(kDesign, 0);
  p.scale(-1, 1);
  if (rank == kJack)
    paintHalberd(p);
  else if (rank == kQueen)
    paintFlower(p);
  else
    paintSword(p);
  p.restore();
  if (rank == kJack)
    paintCap(p, palette);
  else if (rank == kQueen)
    paintTiara(p, palette);
  else
    paintCrown(p);
  paintSuit(p, suit, QRectF(77, 6, 17, 18), suitColour(suit));
}

}  // namespace

void paintCourtPanel(QPainter& painter, const QRectF& panel, int rank, Suit suit) {
  painter.fillRect(panel, kPanel);
  for (bool upsideDown : {false, true}) {
    painter.save();
    if (upsideDown) {
      // Qt applies the last call to the points first: the centre moves to the origin, the picture
      // turns, and the centre moves back.
      painter.translate(panel.center());
      painter.rotate(180);
      painter.translate(-panel.center());
    }
    painter.translate(panel.topLeft());
    // Half the panel's height takes all 100 design units, so y = 100 lands on the centre line.
    // Width and height scale separately, so the figure stretches with the panel.
    painter.scale(panel.width() / kDesign, panel.height() / 2 / kDesign);
    // Keeps each half on its own side; without it the second figure's robe would spill over the
    // first. The restore below lifts the clip again.
    painter.setClipRect(QRectF(0, 0, kDesign, kDesign));
    paintFigure(painter, rank, suit);
    painter.restore();
  }
  // Drawn after both halves so that the middle line covers their seam and the frame lies over the
  // figures.
  const QColor frame = suitColour(suit);
  painter.setPen(QPen(frame, 0.8));
  painter.drawLine(QPointF(panel.left(), panel.center().y()),
                   QPointF(panel.right(), panel.center().y()));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(frame, 1.0));
  painter.drawRect(panel.adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace cards32
