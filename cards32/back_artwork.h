#pragma once
// The pictures inside the backs, each painted into the design area of
// kDesignWidth x kDesignHeight units that the caller maps onto the card.

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace cards32 {

constexpr double kDesignWidth = 64;
constexpr double kDesignHeight = 90;

// Shared pieces: a sky fading from top to bottom down to the horizon, and
// ground that fills everything below a skyline.
void paintSky(QPainter& p, QColor top, QColor bottom, double horizon);
void fillToBottom(QPainter& p, QPainterPath skyline, QColor colour);

// Still designs.
void paintLattice(QPainter& p);
void paintRosettes(QPainter& p);
void paintTartan(QPainter& p);
void paintLandscape(QPainter& p);
void paintCastle(QPainter& p);
void paintFlowers(QPainter& p);
void paintSailingBoat(QPainter& p);
void paintArgyle(QPainter& p);

// Moving designs: `frame` is 0 .. frames - 1, or -1 for the resting picture.
struct Animation {
  int frames;
  QRectF area;  // in design units
};

constexpr Animation kWindmillAnimation{8, QRectF(10, 10, 36, 36)};
void paintWindmill(QPainter& p, int frame);
constexpr Animation kRobotAnimation{10, QRectF(12, 6, 40, 44)};
void paintRobot(QPainter& p, int frame);
constexpr Animation kShootingStarAnimation{8, QRectF(0, 0, 64, 50)};
void paintNightSky(QPainter& p, int frame);
constexpr Animation kOwlAnimation{9, QRectF(18, 26, 28, 14)};
void paintOwl(QPainter& p, int frame);

}  // namespace cards32
