#pragma once
// Card faces: corner indices, pips and court panels.

#include <QSizeF>

class QPainter;

namespace cards32 {

// Paints face `code` (0..51) filling a card of `size` at the origin.
void paintFace(QPainter& painter, QSizeF size, int code);

}  // namespace cards32
