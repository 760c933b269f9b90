// The program icon as a scalable SVG drawing for the desktop's icon theme:
// the same shapes the PNG sizes are painted from, on their 256-unit square.

#include <QPainter>
#include <QSvgGenerator>

#include "drawn_pictures.h"

namespace makepictures {

bool WriteScalableProgramIcon(const QString& path) {
  constexpr int kSide = 256;
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kSide, kSide));
  svg.setViewBox(QRect(0, 0, kSide, kSide));
  svg.setResolution(96);
  svg.setTitle(QStringLiteral("Tavik Spit"));
  svg.setDescription(QStringLiteral("A playing card with a scrawl, a heart and a spade"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintProgramIcon(painter, kSide);
  return painter.end();
}

}  // namespace makepictures
