// The pictures of the three control kinds in the options dialog: a mouse, a
// keyboard and a computer. Black lines on a clear ground; straight lines sit on
// pixel centres so they stay one pixel wide.

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "drawn_pictures.h"

namespace makepictures {
namespace {

constexpr int kSize = 32;

QImage BlankPicture() {
  QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  return picture;
}

void StartDrawing(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(Qt::black, 1.0);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
}

// Like the icons of old, every pixel is either black or clear: the smooth
// drawing is cut where it covers a good third of a pixel.
QImage Finished(const QImage& picture) {
  QImage crisp = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < crisp.height(); ++y)
    for (int x = 0; x < crisp.width(); ++x)
      crisp.setPixel(x, y,
                     qAlpha(crisp.pixel(x, y)) >= 96 ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0));
  return crisp;
}

}  // namespace

QImage MakeMousePicture() {
  QImage picture = BlankPicture();
  QPainter painter(&picture);
  StartDrawing(painter);

  // The body seen from above, narrower at the front where the buttons are.
  QPainterPath body;
  body.moveTo(16.5, 10.5);
  body.cubicTo(21.5, 10.5, 23.5, 14.5, 23.5, 20.5);
  body.cubicTo(23.5, 26.5, 20.5, 29.5, 16.5, 29.5);
  body.cubicTo(12.5, 29.5, 9.5, 26.5, 9.5, 20.5);
  body.cubicTo(9.5, 14.5, 11.5, 10.5, 16.5, 10.5);
  painter.drawPath(body);
  painter.drawLine(QPointF(9.8, 18.5), QPointF(23.2, 18.5));
  painter.drawLine(QPointF(16.5, 10.5), QPointF(16.5, 13.5));
  painter.drawLine(QPointF(16.5, 16.5), QPointF(16.5, 18.5));
  painter.drawRoundedRect(QRectF(15.5, 13.0, 2.0, 3.5), 1.0, 1.0);  // the wheel

  QPainterPath cable;
  cable.moveTo(16.5, 10.5);
  cable.cubicTo(16.5, 6.0, 21.0, 7.5, 22.5, 4.5);
  cable.cubicTo(23.5, 2.5, 22.0, 1.0, 20.0, 0.5);
  painter.drawPath(cable);
  return Finished(picture);
}

QImage MakeKeyboardPicture() {
  QImage picture = BlankPicture();
  QPainter painter(&picture);
  StartDrawing(painter);

  // The keyboard seen at a slant: its rows stay level, its ends lean over.
  const int lean = 6;
  const QPointF backLeft(1.5 + lean, 12.5), backRight(30.5, 12.5);
  const QPointF frontLeft(1.5, 24.5), frontRight(30.5 - lean, 24.5);
  painter.drawPolygon(QPolygonF({backLeft, backRight, frontRight, frontLeft}));
  painter.drawLine(frontLeft, frontLeft + QPointF(0, 2));
  painter.drawLine(frontRight, frontRight + QPointF(0, 2));
  painter.drawLine(frontLeft + QPointF(0, 2), frontRight + QPointF(0, 2));

  // Three rows of keys and the space bar, one pixel high each, kept clear of
  // the leaning ends.
  const auto leftEnd = [&](qreal y) { return frontLeft.x() + lean * (frontLeft.y() - y) / 12; };
  for (int row = 0; row < 3; ++row) {
    const int y = 15 + 2 * row;
    const int first = qCeil(leftEnd(y) + 2);
    const qreal last = leftEnd(y) + (backRight.x() - backLeft.x()) - 2;
    for (int x = first; x + 2 <= last; x += 3) painter.fillRect(x, y, 2, 1, Qt::black);
  }
  painter.fillRect(qCeil(leftEnd(21)) + 5, 21, 11, 1, Qt::black);

  QPainterPath cable;
  cable.moveTo(19.5, 12.5);
  cable.cubicTo(19.5, 8.0, 13.0, 9.5, 12.5, 5.5);
  cable.cubicTo(12.0, 2.5, 15.0, 1.0, 17.5, 0.5);
  painter.drawPath(cable);
  return Finished(picture);
}

QImage MakeComputerPicture() {
  QImage picture = BlankPicture();
  QPainter painter(&picture);
  StartDrawing(painter);

  // The monitor with a smiling face on its screen.
  painter.drawRoundedRect(QRectF(5.5, 1.5, 21.0, 16.0), 1.5, 1.5);
  painter.drawRect(QRectF(8.5, 4.5, 15.0, 10.0));
  painter.setBrush(Qt::black);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(13.0, 8.0), 1.1, 1.1);
  painter.drawEllipse(QPointF(19.0, 8.0), 1.1, 1.1);
  StartDrawing(painter);
  QPainterPath smile;
  smile.moveTo(12.0, 10.5);
  smile.quadTo(16.0, 14.5, 20.0, 10.5);
  painter.drawPath(smile);

  // Its stand.
  painter.drawLine(QPointF(14.5, 17.5), QPointF(14.5, 19.5));
  painter.drawLine(QPointF(18.5, 17.5), QPointF(18.5, 19.5));
  painter.drawLine(QPointF(11.5, 20.5), QPointF(21.5, 20.5));

  // The keyboard in front of it, seen from above and a little from the front.
  QPainterPath board;
  board.moveTo(6.5, 23.5);
  board.lineTo(25.5, 23.5);
  board.lineTo(29.5, 30.5);
  board.lineTo(2.5, 30.5);
  board.closeSubpath();
  painter.drawPath(board);
  for (int row = 0; row < 2; ++row) {
    const int y = 26 + 2 * row;
    for (int x = 7 - row; x + 2 <= 26 + row; x += 3) painter.fillRect(x, y, 2, 1, Qt::black);
  }
  return Finished(picture);
}

}  // namespace makepictures
