// A review sheet: every picture enlarged, on the grounds it meets in the game.
// The one-bit pictures are shown as the table shows them, exclusive-or onto
// the green table; the cursors on a white card, a dark card back and the
// table; the rest on a dialog's grey and on white.

#include <QFont>
#include <QPainter>

#include "drawn_pictures.h"

namespace makepictures {
namespace {

constexpr int kGap = 16;
constexpr int kLabelHeight = 18;
const QColor kTable(0, 128, 0);

QImage Enlarged(const QImage& picture, int factor) {
  return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage OnGround(const QImage& picture, const QBrush& ground, bool exclusiveOr) {
  QImage shown(picture.size(), QImage::Format_RGB32);
  QPainter painter(&shown);
  painter.fillRect(shown.rect(), ground);
  if (exclusiveOr) {
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(0, 0, picture.convertToFormat(QImage::Format_RGB32));
  } else {
    painter.drawImage(0, 0, picture);
  }
  return shown;
}

QBrush CardBackGround() {
  QImage tile(8, 8, QImage::Format_RGB32);
  tile.fill(QColor(30, 40, 140));
  for (int i = 0; i < 8; ++i) tile.setPixel(i, i, qRgb(200, 40, 40));
  return QBrush(tile);
}

std::vector<QImage> Views(const NamedPicture& picture) {
  const QImage& image = picture.image;
  if (image.format() == QImage::Format_Mono) return {OnGround(Enlarged(image, 2), kTable, true)};
  if (picture.name.startsWith(QStringLiteral("CURSOR_"))) {
    const QImage big = Enlarged(image, 6);
    return {OnGround(big, Qt::white, false), OnGround(big, CardBackGround(), false),
            OnGround(big, kTable, false), OnGround(image, Qt::white, false)};
  }
  const int factor = image.width() >= 128 ? 1 : image.width() >= 48 ? 2 : 6;
  const QImage big = Enlarged(image, factor);
  return {OnGround(big, QColor(239, 239, 239), false), OnGround(big, Qt::white, false),
          OnGround(image, QColor(60, 60, 60), false)};
}

}  // namespace

QImage MakeContactSheet(const std::vector<NamedPicture>& pictures) {
  const int width = 1400;
  struct Placed {
    QString name;
    std::vector<QImage> views;
    QPoint at;
  };
  std::vector<Placed> placed;
  QPoint at(kGap, kGap);
  int rowHeight = 0;
  for (const NamedPicture& picture : pictures) {
    std::vector<QImage> views = Views(picture);
    int w = 0, h = 0;
    for (const QImage& view : views) {
      w += view.width() + 4;
      h = std::max(h, view.height());
    }
    if (at.x() + w > width - kGap) {
      at = QPoint(kGap, at.y() + rowHeight + kLabelHeight + kGap);
      rowHeight = 0;
    }
    placed.push_back({picture.name, views, at});
    at.rx() += w + kGap;
    rowHeight = std::max(rowHeight, h);
  }
  QImage sheet(width, at.y() + rowHeight + kLabelHeight + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(180, 180, 190));
  QPainter painter(&sheet);
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  for (const Placed& p : placed) {
    painter.drawText(p.at + QPoint(0, 12), p.name);
    int x = p.at.x();
    for (const QImage& view : p.views) {
      painter.drawImage(x, p.at.y() + kLabelHeight, view);
      x += view.width() + 4;
    }
  }
  return sheet;
}

}  // namespace makepictures
