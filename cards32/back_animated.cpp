// The backs that move: a windmill and a robot that loop, a night sky with a
// shooting star and an owl that looks about, which play now and then.
// Every frame is a whole picture; the library cuts the moving part out.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "cards32/back_artwork.h"

namespace cards32 {
namespace {

// --- Windmill -------------------------------------------------------------

const QPointF kHub(28, 28);

// Works in the hub's own coordinates: the origin is the hub and negative y points up the arm. The
// caller must therefore have moved the painter to kHub and turned it to this arm's angle first.
// The pen and brush are left changed, which is why each call sets its own.
void paintSail(QPainter& p) {
  // One arm pointing up from the hub, its lattice sail on the right.
  p.setPen(QPen(QColor(0x5a, 0x3c, 0x24), 1.2));
  p.drawLine(QPointF(0, 0), QPointF(0, -17));
  const QRectF sail(0.6, -16.8, 6.2, 13.2);
  p.setBrush(QColor(0xfa, 0xf3, 0xe0));
  p.setPen(QPen(QColor(0x7a, 0x5a, 0x3a), 0.7));
  p.drawRect(sail);
  // The lattice starts one gap below the top edge: bars at y = -13.5, -10.2 and -6.9. If rounding
  // lets a fourth through at -3.6, it lands on the sail's bottom edge and does not show.
  for (double y = sail.top() + 3.3; y < sail.bottom(); y += 3.3)
    p.drawLine(QPointF(sail.left(), y), QPointF(sail.right(), y));
  p.drawLine(QPointF(sail.center().x(), sail.top()), QPointF(sail.center().x(), sail.bottom()));
}

}  // namespace

// Only the turn of the sails depends on the frame; the rest is painted alike each time. A negative
// frame means the still picture, with the sails upright.
void paintWindmill(QPainter& p, int frame) {
  paintSky(p, QColor(0x6c, 0xb4, 0xf0), QColor(0xe4, 0xf3, 0xfd), 62);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xff, 0xff, 220));
  p.drawEllipse(QPointF(52, 14), 6, 3.5);
  p.drawEllipse(QPointF(57, 16), 4.5, 3);
  p.drawEllipse(QPointF(7, 52), 5, 2.8);

  // Fields in strips toward the horizon.
  const std::array<QColor, 4> fields{QColor(0x9c, 0xcc, 0x4e), QColor(0xe8, 0xc8, 0x4a),
                                     QColor(0x6c, 0xb0, 0x46), QColor(0xd8, 0xa8, 0x3a)};
  // The strips start at y = 60, 67.5, 75 and 82.5, from the horizon forward. The order matters, as
  // each nearer field has to lie over the one behind it.
  for (int i = 0; i < 4; ++i) {
    const double y = 60 + i * 7.5;
    QPainterPath strip;
    strip.moveTo(0, y + 2);
    strip.quadTo(32, y - 2, 64, y + 1);
    fillToBottom(p, strip, fields[i]);
  }

  // Tower, cap, door and window.
  p.setBrush(QColor(0xf2, 0xe6, 0xd0));
  p.setPen(QPen(QColor(0x8a, 0x6a, 0x4a), 0.8));
  // The tower narrows from 18 units at the foot to 9 at the top. The cap, drawn next, is 13 wide
  // at its base and starts at y = 34, one unit below the tower's top, so it hides that edge.
  p.drawPolygon(QPolygonF{{19, 76}, {37, 76}, {32.5, 33}, {23.5, 33}});
  p.setBrush(QColor(0xa8, 0x3a, 0x2a));
  QPainterPath cap;
  cap.moveTo(21.5, 34);
  cap.cubicTo(22, 22, 34, 22, 34.5, 34);
  cap.closeSubpath();
  p.drawPath(cap);
  p.setBrush(QColor(0x6a, 0x44, 0x2a));
  p.drawRoundedRect(QRectF(25.5, 66, 5, 10), 2.5, 2.5);
  p.setBrush(QColor(0x4a, 0x7c, 0xc8));
  p.drawRect(QRectF(26.5, 48, 3, 4));

  p.save();
  p.translate(kHub);
  // Four equal arms look the same after a quarter turn, so the whole loop covers only 90 degrees.
  // The last frame stops one step short of 90, and frame 0 then continues the motion without a
  // repeated picture. The 90.0 keeps the division from being done in integers.
  p.rotate(frame < 0 ? 0 : frame * 90.0 / kWindmillAnimation.frames);
  for (int arm = 0; arm < 4; ++arm) {
    paintSail(p);
    // The turns add up in the painter, so each pass draws the next arm a quarter turn on.
    p.rotate(90);
  }
  // Back to card coordinates, in which kHub is given; without this the hub cap would be shifted
  // and turned with the sails. It comes last to cover the joint where the arms meet.
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4a, 0x30, 0x1e));
  p.drawEllipse(kHub, 1.8, 1.8);
}

// --- Robot ----------------------------------------------------------------

void paintRobot(QPainter& p, int frame) {
  QLinearGradient ground(0, 0, 0, kDesignHeight);
  ground.setColorAt(0, QColor(0x17, 0x6d, 0x78));
  ground.setColorAt(1, QColor(0x0b, 0x36, 0x48));
  p.fillRect(QRectF(0, 0, kDesignWidth, kDesignHeight), ground);
  // A faint circuit grid behind him.
  p.setPen(QPen(QColor(0x5e, 0xc8, 0xc8, 60), 0.5));
  for (double x = 4; x < kDesignWidth; x += 8) p.drawLine(QPointF(x, 0), QPointF(x, 90));
  for (double y = 4; y < kDesignHeight; y += 8) p.drawLine(QPointF(0, y), QPointF(64, y));

  const QColor metal(0xc4, 0xcc, 0xd4);
  const QColor dark(0x44, 0x4c, 0x58);
  const QPen edge(dark, 0.9);
  // The still picture is the same as frame 0: bulb lit, visor light at the far left.
  const int step = frame < 0 ? 0 : frame;
  // The visor light sweeps across and back; the antenna blinks.
  constexpr int kPositions = kRobotAnimation.frames / 2 + 1;
  // The second half of the loop walks back. With 8 frames, for example, there are 5 positions,
  // visited as 0 1 2 3 4 3 2 1. Neither end is shown twice in a row, even where the loop starts
  // again.
  const int position = step < kPositions ? step : kRobotAnimation.frames - step;
  // The bulb changes with every step. An even number of frames keeps that true across the wrap
  // from the last frame to the first.
  const bool bulbOn = step % 2 == 0;

  p.setPen(edge);
  p.setBrush(metal);
  p.drawLine(QPointF(32, 18), QPointF(32, 11));
  p.setBrush(bulbOn ? QColor(0xff, 0x5a, 0x4a) : QColor(0x7a, 0x26, 0x22));
  p.drawEllipse(QPointF(32, 9), 2.6, 2.6);
  if (bulbOn) {
    // The gradient reaches full transparency at 5.5, the radius of the circle it fills, so the
    // glow has no visible rim.
    QRadialGradient glow(QPointF(32, 9), 5.5);
    glow.setColorAt(0, QColor(0xff, 0x9a, 0x80, 160));
    glow.setColorAt(1, QColor(0xff, 0x9a, 0x80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(32, 9), 5.5, 5.5);
  }

  // Body with arms, a chest panel and a neck.
  p.setPen(edge);
  p.setBrush(metal);
  p.drawRoundedRect(QRectF(4, 56, 7, 24), 3, 3);
  p.drawRoundedRect(QRectF(53, 56, 7, 24), 3, 3);
  p.drawRoundedRect(QRectF(11, 52, 42, 36), 4, 4);
  // The neck ends at y = 46, one unit inside the head, which is painted later and covers the
  // overlap. The ears are hidden in the same way along their inner two units.
  p.drawRect(QRectF(27, 46, 10, 6));
  p.setBrush(QColor(0x2a, 0x30, 0x3a));
  p.drawRoundedRect(QRectF(17, 58, 30, 16), 2, 2);
  p.setPen(Qt::NoPen);
  const std::array<QColor, 3> lamps{QColor(0x5a, 0xe0, 0x6a), QColor(0xff, 0xd0, 0x40),
                                    QColor(0x4a, 0xa8, 0xff)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(lamps[i]);
    p.drawEllipse(QPointF(23 + i * 9, 63), 2.2, 2.2);
  }
  p.setBrush(QColor(0x8a, 0xe0, 0xe8));
  for (int i = 0; i < 5; ++i) p.drawRect(QRectF(20 + i * 5, 68.5, 3, 2.5));
  p.setPen(edge);
  p.setBrush(QColor(0xe0, 0x48, 0x3a));
  p.drawEllipse(QPointF(32, 81), 3, 3);

  // Head with ears, visor and a grille for a mouth.
  p.setBrush(metal);
  p.drawRoundedRect(QRectF(10, 22, 6, 12), 2, 2);
  p.drawRoundedRect(QRectF(48, 22, 6, 12), 2, 2);
  p.drawRoundedRect(QRectF(14, 17, 36, 30), 6, 6);
  p.setBrush(QColor(0x16, 0x1a, 0x22));
  p.drawRoundedRect(QRectF(18, 24, 28, 9), 4.5, 4.5);
  // The light travels from x = 22.5 to 41.5. The divisor is half the frame count, so the animation
  // needs at least two frames.
  const QPointF light(22.5 + position * 19.0 / (kPositions - 1), 28.5);
  QRadialGradient beam(light, 6);
  beam.setColorAt(0, QColor(0xff, 0x40, 0x30, 230));
  beam.setColorAt(0.45, QColor(0xff, 0x40, 0x30, 110));
  beam.setColorAt(1, QColor(0xff, 0x40, 0x30, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(beam);
  p.save();
  // At either end of the sweep the beam, 6 units to each side, reaches past the visor: at x = 22.5
  // it would start at 16.5, while the visor starts at 18. The clip keeps it off the face, and the
  // restore must follow before the mouth is drawn, which lies wholly outside the clip.
  p.setClipRect(QRectF(18.5, 24.5, 27, 8));
  p.drawEllipse(light, 6, 3.6);
  p.restore();
  p.setBrush(QColor(0xff, 0xd8, 0xc8));
  p.drawEllipse(light, 1.4, 1.4);
  p.setPen(edge);
  p.setBrush(QColor(0x9a, 0xa4, 0xb0));
  p.drawRoundedRect(QRectF(23, 37, 18, 6), 1.5, 1.5);
  for (double x = 26; x < 40; x += 3) p.drawLine(QPointF(x, 37.5), QPointF(x, 42.5));
}

// --- Night sky ------------------------------------------------------------

namespace {

// clang-format off
const std::array<QPointF, 16> kStars{{{6, 5},   {14, 18}, {22, 8},  {30, 26}, {37, 4},
                                      {42, 20}, {58, 30}, {9, 34},  {19, 42}, {27, 14},
                                      {52, 40}, {46, 33}, {60, 8},  {3, 22},  {35, 38},
                                      {50, 4}}};
// clang-format on

void paintShootingStar(QPainter& p, int frame) {
  // Runs from 0 on the first frame to 1 on the last, so there must be at least two frames. The
  // caller passes no negative frame.
  const double t = static_cast<double>(frame) / (kShootingStarAnimation.frames - 1);
  const QPointF head(6 + t * 48, 6 + t * 24);
  // The same 48 by 24 that the head travels, so the trail lies exactly along its path. Change both
  // together.
  const QPointF direction(48, 24);
  const double length = std::hypot(direction.x(), direction.y());
  // The trail grows as the star speeds up, then thins out as it burns away.
  const double trail = 18 * std::min(1.0, 2.5 * t + 0.3);
  // Dividing by the length makes the trail's size independent of the direction's. The trail is 5.4
  // units long at t = 0 and reaches its full 18 at t = 0.28, where it stays.
  const QPointF tail = head - direction * (trail / length);
  // The burning away is a single step: only the last frame is dimmed, in both the streak and the
  // head.
  const int fade = frame == kShootingStarAnimation.frames - 1 ? 90 : 255;
  QLinearGradient streak(tail, head);
  streak.setColorAt(0, QColor(0xff, 0xff, 0xff, 0));
  streak.setColorAt(1, QColor(0xff, 0xfa, 0xe0, fade));
  p.setPen(QPen(QBrush(streak), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(tail, head);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xff, 0xff, fade));
  p.drawEllipse(head, 1.3, 1.3);
}

}  // namespace

void paintNightSky(QPainter& p, int frame) {
  paintSky(p, QColor(0x08, 0x10, 0x34), QColor(0x2c, 0x3c, 0x86), 70);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xf6, 0xd8));
  // Every third star, beginning with the first, is a large one.
  for (size_t i = 0; i < kStars.size(); ++i)
    p.drawEllipse(kStars[i], i % 3 == 0 ? 0.9 : 0.55, i % 3 == 0 ? 0.9 : 0.55);
  // A crescent moon: a full disc with the sky's colour bitten out of it.
  QPainterPath moon;
  moon.addEllipse(QPointF(47, 14), 7, 7);
  QPainterPath bite;
  bite.addEllipse(QPointF(50.5, 11.5), 6, 6);
  p.setBrush(QColor(0xff, 0xf0, 0xb0));
  // The bite is cut from the shape, not painted over it, so the sky's gradient shows through and
  // no patch of a wrong shade appears.
  p.drawPath(moon.subtracted(bite));
  // The still picture has no shooting star at all, unlike frame 0, where it already stands at the
  // upper left.
  if (frame >= 0) paintShootingStar(p, frame);

  QPainterPath far;
  far.moveTo(0, 62);
  far.cubicTo(18, 50, 36, 56, 48, 52);
  far.cubicTo(56, 50, 62, 54, 64, 56);
  fillToBottom(p, far, QColor(0x1a, 0x24, 0x4a));
  QPainterPath near;
  near.moveTo(0, 74);
  near.cubicTo(20, 64, 44, 70, 64, 66);
  fillToBottom(p, near, QColor(0x0c, 0x12, 0x28));
  // A cottage with a lit window and a smoking chimney.
  p.setBrush(QColor(0x0c, 0x12, 0x28));
  // The cottage has the near hill's colour and its foot at y = 70 lies below the hill's crest, so
  // the two merge into one silhouette. The tree's trunk is sunk into the hill in the same way.
  p.drawRect(QRectF(38, 60, 14, 10));
  p.drawPolygon(QPolygonF{{36, 61}, {45, 53}, {54, 61}});
  p.drawRect(QRectF(48, 53, 2.5, 5));
  p.setBrush(QColor(0xff, 0xcc, 0x4a));
  p.drawRect(QRectF(41, 63, 3, 3));
  p.drawRect(QRectF(46.5, 63, 3, 3));
  p.setBrush(QColor(0xb0, 0xb8, 0xd8, 70));
  p.drawEllipse(QPointF(50, 50), 2, 1.5);
  p.drawEllipse(QPointF(51.5, 47), 2.5, 1.8);
  // A bare tree on the left.
  p.setPen(QPen(QColor(0x05, 0x08, 0x14), 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 72), QPointF(12, 58));
  p.drawLine(QPointF(12, 63), QPointF(8, 58));
  p.drawLine(QPointF(12, 61), QPointF(16, 56));
  p.drawLine(QPointF(12, 58), QPointF(11, 54));
}

// --- Owl ------------------------------------------------------------------

namespace {

// One pose serves both eyes. With the pupil's radius of 2.6 in an eye of 5.2, a shift of 2 brings
// its edge to 4.6; beyond 2.6 it would run over the rim. The table must not hold more poses than
// the animation has frames, and frames left without one would be zeros: eyes open, looking ahead.
struct OwlPose {
  double look;   // pupils' shift to the right
  double blink;  // 0 open .. 1 shut
};
// Looks left, then right, then blinks.
const std::array<OwlPose, kOwlAnimation.frames> kOwlPoses{
    {{-2, 0}, {-2, 0}, {0, 0}, {2, 0}, {2, 0}, {0, 0}, {0, 0.5}, {0, 1}, {0, 0.5}}};

// Shared by the body and the eyelids, so that a lid matches the plumage.
const QColor kFeathers(0x8a, 0x5a, 0x34);

void paintOwlEye(QPainter& p, QPointF centre, OwlPose pose) {
  constexpr double r = 5.2;
  p.setPen(QPen(QColor(0x3a, 0x24, 0x14), 0.8));
  p.setBrush(QColor(0xff, 0xd0, 0x3a));
  p.drawEllipse(centre, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x14, 0x0c, 0x06));
  p.drawEllipse(centre + QPointF(pose.look, 0.3), 2.6, 2.6);
  p.setBrush(QColor(0xff, 0xff, 0xff));
  // The glint moves with the pupil, up and to the left of its centre.
  p.drawEllipse(centre + QPointF(pose.look - 0.9, -0.8), 0.8, 0.8);
  if (pose.blink > 0) {
    QPainterPath eye;
    // Half a unit wider than the eye, to take in the outer half of the rim's 0.8 pen; a shut lid
    // then hides the rim too.
    eye.addEllipse(centre, r + 0.5, r + 0.5);
    p.save();
    p.setClipPath(eye);
    p.setBrush(kFeathers);
    // The lid comes down from 6.2 above the centre, over a height of 12.4. At blink 0.5 its edge
    // is level with the centre; at 1 it is 6.2 below, outside the clip, so a shut eye is plain
    // feathers with no lid line.
    p.drawRect(QRectF(centre.x() - r - 1, centre.y() - r - 1, 2 * r + 2, (2 * r + 2) * pose.blink));
    p.setPen(QPen(QColor(0x3a, 0x24, 0x14), 0.8));
    const double lid = centre.y() - r - 1 + (2 * r + 2) * pose.blink;
    p.drawLine(QPointF(centre.x() - r, lid), QPointF(centre.x() + r, lid));
    // Besides lifting the clip, this brings back the empty pen. The beak is drawn next with
    // whatever pen is left, and would otherwise gain an outline in the blinking frames only.
    p.restore();
  }
}

}  // namespace

void paintOwl(QPainter& p, int frame) {
  paintSky(p, QColor(0x1c, 0x2a, 0x5a), QColor(0x5a, 0x6a, 0xa8), kDesignHeight);
  p.setPen(Qt::NoPen);
  QRadialGradient halo(QPointF(32, 34), 28);
  halo.setColorAt(0, QColor(0xff, 0xf4, 0xc8, 120));
  halo.setColorAt(1, QColor(0xff, 0xf4, 0xc8, 0));
  p.setBrush(halo);
  p.drawEllipse(QPointF(32, 34), 28, 28);
  p.setBrush(QColor(0xfb, 0xee, 0xc2));
  p.drawEllipse(QPointF(32, 34), 19, 19);
  p.setBrush(QColor(0xff, 0xff, 0xff, 150));
  for (QPointF star : {QPointF(6, 8), QPointF(57, 12), QPointF(9, 60), QPointF(58, 58)})
    p.drawEllipse(star, 0.7, 0.7);

  // Branch with a few leaves.
  p.setPen(QPen(QColor(0x4a, 0x2c, 0x18), 3.2, Qt::SolidLine, Qt::RoundCap));
  // Both ends lie beyond the sides of the picture, so the round caps do not show.
  p.drawLine(QPointF(-2, 73), QPointF(66, 69));
  p.setPen(QPen(QColor(0x4a, 0x2c, 0x18), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(50, 70), QPointF(58, 62));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3e, 0x8a, 0x46));
  p.drawEllipse(QPointF(59, 60), 3, 1.6);
  p.drawEllipse(QPointF(8, 75.5), 3, 1.6);
  p.drawEllipse(QPointF(44, 73), 2.5, 1.4);

  // Body, wings, ear tufts, face and chest.
  p.setPen(QPen(QColor(0x3a, 0x24, 0x14), 0.9));
  p.setBrush(kFeathers);
  p.drawEllipse(QPointF(32, 54), 14, 17);
  QPainterPath head;
  head.moveTo(19, 24);
  head.lineTo(24, 29);
  head.quadTo(32, 26, 40, 29);
  head.lineTo(45, 24);
  head.quadTo(48, 36, 44, 42);
  head.quadTo(32, 50, 20, 42);
  head.quadTo(16, 36, 19, 24);
  p.drawPath(head);
  p.setBrush(QColor(0x6e, 0x44, 0x24));
  p.drawEllipse(QPointF(20, 56), 4.5, 11);
  p.drawEllipse(QPointF(44, 56), 4.5, 11);
  p.setBrush(QColor(0xe8, 0xcc, 0x9a));
  p.drawEllipse(QPointF(32, 58), 8.5, 10.5);
  p.setPen(QPen(QColor(0x9a, 0x6c, 0x40), 0.7));
  for (int row = 0; row < 3; ++row)
    for (int i = -1; i <= 1; ++i) {
      // The rows are shifted by -1, +1 and -1, which staggers them by half the spacing of 4: x =
      // 27, 31, 35, then 29, 33, 37, then 27, 31, 35 again.
      const QPointF v(32 + i * 4 + (row % 2) * 2 - 1, 53 + row * 4.5);
      p.drawLine(v + QPointF(-1.2, -0.9), v);
      p.drawLine(v, v + QPointF(1.2, -0.9));
    }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc8, 0x9a, 0x62));
  p.drawEllipse(QPointF(25.5, 33.5), 7, 7);
  p.drawEllipse(QPointF(38.5, 33.5), 7, 7);
  // The frame indexes the table directly and must be below kOwlAnimation.frames. A negative one
  // gives open eyes looking straight ahead.
  const OwlPose pose = frame < 0 ? OwlPose{0, 0} : kOwlPoses[frame];
  // The eyes share their centres with the pale face discs above; move them together.
  paintOwlEye(p, QPointF(25.5, 33.5), pose);
  paintOwlEye(p, QPointF(38.5, 33.5), pose);
  p.setBrush(QColor(0xe8, 0xa0, 0x2a));
  p.drawPolygon(QPolygonF{{30.5, 37}, {33.5, 37}, {32, 41.5}});
  // Talons on the branch.
  p.setPen(QPen(QColor(0xe8, 0xa0, 0x2a), 1.0, Qt::SolidLine, Qt::RoundCap));
  // Two pairs of claws, painted last because they must lie over the branch, which passes at about
  // y = 71 here.
  for (double x : {27.0, 29.0, 35.0, 37.0}) p.drawLine(QPointF(x, 69.5), QPointF(x, 72));
}

}  // namespace cards32
