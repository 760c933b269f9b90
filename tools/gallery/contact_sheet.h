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
  // Draws cell `index` with its top-left at (x, y), in logical pixels.
  std::function<void(QPainter* painter, int index, int x, int y)> draw;
  QSize cell{};  // the sheet's cell size when empty
};

QImage makeContactSheet(const QString& heading, QSize cell, const std::vector<SheetRow>& rows,
                        double pixelRatio);
