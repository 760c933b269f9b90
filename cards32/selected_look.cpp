#include "cards32/selected_look.h"

#include <QPainter>

#include "cards32/card_shape.h"

namespace cards32 {
namespace {

// The face is seen through a gold glass: white turns gold while the suits
// keep their colours, and a deep blue border closes it in.
const QColor kTint(0xff, 0xd8, 0x5a);
const QColor kBorder(0x1a, 0x3c, 0xb4);

void tint(QImage& image, QColor colour) {
  const uint r = colour.red(), g = colour.green(), b = colour.blue();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(qRed(p) * r / 255, qGreen(p) * g / 255, qBlue(p) * b / 255, qAlpha(p));
    }
  }
}

}  // namespace

void applySelectedLook(QImage& face, QSizeF size) {
  tint(face, kTint);
  QPainter painter(&face);
  painter.setRenderHint(QPainter::Antialiasing);
  const double border = size.width() < 50 ? 2.0 : 3.0;
  const double r = cornerRadius(size) - border / 2;
  painter.setPen(QPen(kBorder, border));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(
      QRectF(border / 2, border / 2, size.width() - border, size.height() - border), r, r);
}

}  // namespace cards32
