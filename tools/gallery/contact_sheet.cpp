#include "tools/gallery/contact_sheet.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kGap = 6;
constexpr int kTitleHeight = 16;
const QColor kTable(0x00, 0x80, 0x00);

QFont labelFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace

QImage makeContactSheet(const QString& heading, QSize cell, const std::vector<SheetRow>& rows,
                        double pixelRatio) {
  auto cellOf = [&](const SheetRow& row) { return row.cell.isEmpty() ? cell : row.cell; };
  int width = 0;
  int height = kTitleHeight + 6;
  for (const SheetRow& row : rows) {
    width = std::max(width, kGap + row.cells * (cellOf(row).width() + kGap));
    height += kTitleHeight + cellOf(row).height() + kGap;
  }
  QImage sheet(QSize(width, height) * pixelRatio, QImage::Format_RGB32);
  sheet.setDevicePixelRatio(pixelRatio);
  sheet.fill(kTable);
  QPainter painter(&sheet);
  painter.setPen(Qt::white);
  painter.setFont(labelFont(13, true));
  painter.drawText(QRect(kGap, 2, width, kTitleHeight + 2), Qt::AlignLeft | Qt::AlignVCenter,
                   heading);
  painter.setFont(labelFont(11, false));
  int y = kTitleHeight + 6;
  bool whole = true;
  for (const SheetRow& row : rows) {
    painter.setPen(QColor(0xdd, 0xf0, 0xdd));
    painter.drawText(QRect(kGap, y, width, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     row.title);
    y += kTitleHeight;
    const QSize size = cellOf(row);
    for (int i = 0; i < row.cells; ++i) {
      if (row.draw(&painter, i, kGap + i * (size.width() + kGap), y)) continue;
      std::fprintf(stderr, "card-gallery: cannot draw cell %d of \"%s\"\n", i,
                   qPrintable(row.title));
      whole = false;
    }
    y += size.height() + kGap;
  }
  return whole ? sheet : QImage();
}
