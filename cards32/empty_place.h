#pragma once
// The mark of an empty pile: a quiet outline on the surface's own colour.

#include <QColor>
#include <QSizeF>

class QPainter;

namespace cards32 {

void paintEmptyPlace(QPainter& painter, QSizeF size, QColor surface);

}  // namespace cards32
