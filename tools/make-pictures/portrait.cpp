// The portrait of the about box: an old card player standing in his long
// coat and bowler hat, white beard and round spectacles, a fan of three cards
// in one hand and a walking stick in the other, on the cream ground of an old
// studio card. Drawn as shapes on a 113 x 313 unit canvas and painted at any
// whole scale, so it is sharp at every screen ratio.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "drawn_pictures.h"

namespace makepictures {
namespace {

constexpr int kWidth = 113;
constexpr int kHeight = 313;

const QColor kInk(43, 36, 30);
const QColor kSkin(236, 204, 172);
const QColor kSkinShade(205, 160, 126);
const QColor kBeard(246, 244, 238);
const QColor kBeardShade(196, 192, 184);
const QColor kCoat(74, 58, 46);
const QColor kCoatLight(104, 84, 66);
const QColor kTrousers(78, 80, 90);
const QColor kRed(190, 24, 28);

void PaintGround(QPainter& p) {
  QRadialGradient glow(QPointF(kWidth / 2.0, 120), 190);
  glow.setColorAt(0.0, QColor(250, 244, 228));
  glow.setColorAt(1.0, QColor(222, 206, 172));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), glow);
  // The studio card's fine inner border.
  p.setPen(QPen(QColor(150, 120, 84), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(3.5, 3.5, kWidth - 7, kHeight - 7), 4, 4);
  // His shadow on the floor.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 96, 64, 90));
  p.drawEllipse(QPointF(58, 300), 36, 5);
}

void PaintLegs(QPainter& p) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kTrousers);
  p.drawRect(QRectF(43, 244, 11, 50));
  p.drawRect(QRectF(59, 244, 11, 50));
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(38, 291, 18, 8), 4, 4);
  p.drawRoundedRect(QRectF(57, 291, 18, 8), 4, 4);
}

void PaintStick(QPainter& p) {
  p.setPen(QPen(QColor(92, 56, 28), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(24, 178), QPointF(19, 297));
  // The crook above the hand.
  QPainterPath crook;
  crook.moveTo(24, 178);
  crook.cubicTo(24, 166, 36, 166, 36, 174);
  p.setBrush(Qt::NoBrush);
  p.drawPath(crook);
}

void PaintCoat(QPainter& p) {
  QPainterPath coat;
  coat.moveTo(40, 96);
  coat.lineTo(72, 96);
  coat.cubicTo(82, 98, 86, 104, 87, 116);
  coat.lineTo(90, 250);
  coat.lineTo(23, 250);
  coat.lineTo(26, 116);
  coat.cubicTo(27, 104, 31, 98, 40, 96);
  coat.closeSubpath();
  QLinearGradient cloth(QPointF(23, 0), QPointF(90, 0));
  cloth.setColorAt(0.0, kCoat);
  cloth.setColorAt(0.45, kCoatLight);
  cloth.setColorAt(1.0, kCoat);
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(cloth);
  p.drawPath(coat);

  // Shirt front and the two lapels.
  QPainterPath shirt;
  shirt.moveTo(47, 96);
  shirt.lineTo(66, 96);
  shirt.lineTo(56.5, 136);
  shirt.closeSubpath();
  p.setBrush(QColor(250, 250, 246));
  p.drawPath(shirt);
  p.setBrush(kCoatLight);
  for (int side : {-1, 1}) {
    QPainterPath lapel;
    lapel.moveTo(56.5 + side * 10, 96);
    lapel.lineTo(56.5 + side * 15, 112);
    lapel.lineTo(56.5 + side * 9, 116);
    lapel.lineTo(56.5, 140);
    lapel.lineTo(56.5 + side * 5, 98);
    lapel.closeSubpath();
    p.drawPath(lapel);
  }
  // The coat's opening and its buttons.
  p.drawLine(QPointF(56.5, 140), QPointF(56.5, 250));
  p.setBrush(QColor(30, 24, 20));
  for (int y : {150, 172, 194}) p.drawEllipse(QPointF(60, y), 1.8, 1.8);
  // A pocket watch chain across the waistcoat.
  p.setPen(QPen(QColor(212, 170, 60), 1.0));
  p.setBrush(Qt::NoBrush);
  QPainterPath chain;
  chain.moveTo(60, 160);
  chain.quadTo(68, 168, 78, 160);
  p.drawPath(chain);
}

void PaintBowTie(QPainter& p) {
  p.setPen(QPen(kInk, 0.7));
  p.setBrush(kRed);
  QPainterPath tie;
  tie.moveTo(56.5, 99);
  tie.lineTo(49, 95);
  tie.lineTo(49, 103);
  tie.closeSubpath();
  tie.moveTo(56.5, 99);
  tie.lineTo(64, 95);
  tie.lineTo(64, 103);
  tie.closeSubpath();
  p.drawPath(tie);
  p.drawEllipse(QPointF(56.5, 99), 1.8, 1.8);
}

// A sleeve from the shoulder to the cuff, the hand at its end.
void PaintArm(QPainter& p, QPointF shoulder, QPointF elbow, QPointF hand) {
  p.setPen(QPen(kInk, 11.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath sleeve;
  sleeve.moveTo(shoulder);
  sleeve.quadTo(elbow, hand);
  p.setBrush(Qt::NoBrush);
  p.drawPath(sleeve);
  p.setPen(QPen(kCoat, 9.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(sleeve);
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kSkin);
  p.drawEllipse(hand, 5.2, 5.6);
}

// One card of the fan, turned about the hand that holds it.
void PaintCard(QPainter& p, QPointF hand, qreal degrees, bool red) {
  p.save();
  p.translate(hand);
  p.rotate(degrees);
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(Qt::white);
  const QRectF card(-7, -27, 14, 21);
  p.drawRoundedRect(card, 1.8, 1.8);
  p.setPen(Qt::NoPen);
  p.setBrush(red ? kRed : kInk);
  QPainterPath pip;
  if (red) {
    pip.moveTo(0, -13);
    pip.lineTo(-3.2, -17);
    pip.cubicTo(-4.8, -19.5, -1.4, -21.6, 0, -19);
    pip.cubicTo(1.4, -21.6, 4.8, -19.5, 3.2, -17);
    pip.closeSubpath();
  } else {
    pip.moveTo(0, -21);
    pip.cubicTo(-2.6, -18.5, -4.6, -16.8, -3, -15);
    pip.cubicTo(-1.8, -14, -0.6, -14.6, 0, -15.4);
    pip.cubicTo(0.6, -14.6, 1.8, -14, 3, -15);
    pip.cubicTo(4.6, -16.8, 2.6, -18.5, 0, -21);
    pip.moveTo(0, -16);
    pip.lineTo(1.4, -12.6);
    pip.lineTo(-1.4, -12.6);
    pip.closeSubpath();
  }
  p.drawPath(pip);
  p.restore();
}

void PaintHead(QPainter& p) {
  // Neck, ears and face.
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kSkinShade);
  p.drawRect(QRectF(51, 74, 11, 20));
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(42.5, 62), 3.2, 5);
  p.drawEllipse(QPointF(70.5, 62), 3.2, 5);
  p.drawEllipse(QPointF(56.5, 60), 14, 17);

  // White hair over the ears and the beard below the cheeks.
  p.setBrush(kBeard);
  p.setPen(QPen(kBeardShade, 0.8));
  p.drawEllipse(QPointF(43.5, 52), 4, 6);
  p.drawEllipse(QPointF(69.5, 52), 4, 6);
  QPainterPath beard;
  beard.moveTo(42.5, 62);
  beard.cubicTo(44, 72, 48, 70, 56.5, 70);
  beard.cubicTo(65, 70, 69, 72, 70.5, 62);
  beard.cubicTo(72, 80, 66, 92, 56.5, 100);
  beard.cubicTo(47, 92, 41, 80, 42.5, 62);
  beard.closeSubpath();
  p.drawPath(beard);
  // The moustache, curled up at its ends.
  QPainterPath moustache;
  moustache.moveTo(56.5, 67);
  moustache.cubicTo(52, 64, 46, 66, 45, 63);
  moustache.cubicTo(46, 70, 53, 71, 56.5, 69);
  moustache.cubicTo(60, 71, 67, 70, 68, 63);
  moustache.cubicTo(67, 66, 61, 64, 56.5, 67);
  moustache.closeSubpath();
  p.drawPath(moustache);
  // Beard strands.
  p.setPen(QPen(kBeardShade, 0.6));
  for (qreal x : {50.0, 56.5, 63.0})
    p.drawLine(QPointF(x, 76), QPointF(56.5 + (x - 56.5) * 0.4, 94));

  // Eyebrows, eyes behind round spectacles, the nose.
  p.setPen(QPen(kBeardShade, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(47.5, 53), QPointF(53.5, 52));
  p.drawLine(QPointF(59.5, 52), QPointF(65.5, 53));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(51, 57.5), 1.3, 1.3);
  p.drawEllipse(QPointF(62, 57.5), 1.3, 1.3);
  p.setPen(QPen(QColor(70, 70, 70), 0.9));
  p.setBrush(QColor(255, 255, 255, 50));
  p.drawEllipse(QPointF(51, 57.5), 4.4, 4.4);
  p.drawEllipse(QPointF(62, 57.5), 4.4, 4.4);
  p.drawLine(QPointF(55.4, 57), QPointF(57.6, 57));
  p.setPen(QPen(kSkinShade, 1.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath nose;
  nose.moveTo(56.5, 58);
  nose.quadTo(55, 63, 57.5, 64);
  p.drawPath(nose);
  // A touch of colour on the cheeks.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 120, 110, 70));
  p.drawEllipse(QPointF(47, 63), 3, 2);
  p.drawEllipse(QPointF(66, 63), 3, 2);
}

void PaintHat(QPainter& p) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(40, 36, 34));
  QPainterPath crown;
  crown.moveTo(41, 46);
  crown.cubicTo(40, 24, 73, 24, 72, 46);
  crown.closeSubpath();
  p.drawPath(crown);
  p.drawEllipse(QPointF(56.5, 46), 21, 4);
  // The hat band.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 30, 30));
  p.drawRect(QRectF(41.2, 39.5, 30.6, 3.6));
}

}  // namespace

QImage MakePortrait(int scale) {
  QImage portrait(kWidth * scale, kHeight * scale, QImage::Format_ARGB32_Premultiplied);
  portrait.fill(Qt::white);
  QPainter p(&portrait);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);

  PaintGround(p);
  PaintLegs(p);
  PaintStick(p);
  PaintCoat(p);
  // The arm with the stick hangs at his side; the other holds the cards up
  // before his chest.
  PaintArm(p, QPointF(31, 110), QPointF(22, 146), QPointF(27, 176));
  PaintBowTie(p);
  PaintHead(p);
  PaintHat(p);
  const QPointF cardHand(76, 142);
  PaintArm(p, QPointF(82, 110), QPointF(94, 150), cardHand);
  PaintCard(p, cardHand, -24, false);
  PaintCard(p, cardHand, 0, true);
  PaintCard(p, cardHand, 24, true);
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kSkin);
  p.drawEllipse(cardHand + QPointF(0, -2), 4.2, 4.6);  // the thumb over the fan
  p.end();
  return portrait.convertToFormat(QImage::Format_RGB32);
}

}  // namespace makepictures
