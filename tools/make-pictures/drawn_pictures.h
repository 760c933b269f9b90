#pragma once
// The pictures the game carries, drawn from scratch with QPainter.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

namespace makepictures {

// One bit per pixel, colour 0 black and colour 1 white: the text in white,
// bold, centred and as large as the picture allows.
QImage MakeOverlayPicture(const QString& text, QSize size);

// 32 x 32 with transparency: a player's target cursor in the given colour.
QImage MakeCursorPicture(QColor colour);

// 32 x 32 black line drawings on a transparent ground, one per control kind.
QImage MakeMousePicture();
QImage MakeKeyboardPicture();
QImage MakeComputerPicture();

// The program icon, a playing card with a scrawl, drawn at size x size:
// painted on any device, as a picture, and as a scalable SVG file.
void PaintProgramIcon(QPainter& painter, int size);
QImage MakeProgramIcon(int size);
bool WriteScalableProgramIcon(const QString& path);

// The portrait of the about box, a drawn old card player standing in his
// long coat, 113 x 313 pixels times scale.
QImage MakePortrait(int scale);

struct NamedPicture {
  QString name;
  QImage image;
};

// All pictures enlarged on the grounds they meet in the game, for review.
QImage MakeContactSheet(const std::vector<NamedPicture>& pictures);

}  // namespace makepictures
