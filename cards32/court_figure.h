#pragma once
// The framed figure of a jack, queen or king: a head-and-shoulders portrait
// mirrored about the middle of the panel, as court cards are.

#include <QRectF>

#include "cards32/suits.h"

class QPainter;

namespace cards32 {

// rank 10 = jack, 11 = queen, 12 = king.
void paintCourtPanel(QPainter& painter, const QRectF& panel, int rank, Suit suit);

}  // namespace cards32
