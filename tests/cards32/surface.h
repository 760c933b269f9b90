#pragma once
// A drawing surface like the table's: an opaque image at a device pixel
// ratio, filled with a colour no card uses, so every touched pixel shows.

#include <QImage>
#include <QPainter>
#include <QRect>

namespace cards32_test {

const QColor kUntouched(0xff, 0x00, 0xff);

struct Surface {
  QImage image;

  explicit Surface(QSize logical = QSize(180, 240), double ratio = 1.0, QColor fill = kUntouched)
      : image(logical * ratio, QImage::Format_RGB32) {
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
  }

  // Runs `draw` with a painter on the surface and returns its result, which
  // a test must check like any caller of the library.
  template <typename Draw>
  [[nodiscard]] auto paint(Draw draw) {
    QPainter painter(&image);
    return draw(&painter);
  }

  QRgb pixel(int deviceX, int deviceY) const { return image.pixel(deviceX, deviceY); }
};

// The smallest rectangle, in device pixels, holding every pixel that differs
// between two images of one size; empty when they are the same.
inline QRect changedRect(const QImage& before, const QImage& after) {
  QRect changed;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  return changed;
}

inline int differingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

}  // namespace cards32_test
