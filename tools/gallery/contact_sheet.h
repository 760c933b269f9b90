#pragma once
// A contact sheet: titled rows of equal cells on the table's green.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

struct SheetRow {
  QString title;
  int cells = 0;
  // Draws cell `index` with its top-left at (x, y), in logical pixels; false
  // when the cell could not be drawn.
  std::function<bool(QPainter* painter, int index, int x, int y)> draw;
  QSize cell{};  // the sheet's cell size when empty
};

// A null image, with the cells named on standard error, when a cell could
// not be drawn: a sheet with a hole would pass for the artwork.
QImage makeContactSheet(const QString& heading, QSize cell, const std::vector<SheetRow>& rows,
                        double pixelRatio);
