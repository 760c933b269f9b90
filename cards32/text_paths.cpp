#include "cards32/text_paths.h"

#include <QFontMetricsF>
#include <QTransform>
#include <algorithm>

namespace cards32 {

// Made afresh for each card: a font kept in a static would outlive the
// application's font cache at exit.
QFont indexFont() {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  font.setPixelSize(100);
  return font;
}

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  // Letters with a tail below the line (J, Q) are fitted whole.
  const double scaleY = box.height() / std::max(bounds.height(), QFontMetricsF(font).capHeight());
  const double scaleX = std::min(scaleY, box.width() / bounds.width());
  QTransform t;
  t.translate(box.center().x() - bounds.center().x() * scaleX,
              box.bottom() - bounds.bottom() * scaleY);
  t.scale(scaleX, scaleY);
  return t.map(path);
}

}  // namespace cards32
