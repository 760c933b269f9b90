#pragma once
// Where the pips of the number cards sit.

#include <QPointF>
#include <span>

namespace cards32 {

// Pip centres of rank 0 (ace) .. 9 (ten) as fractions of the card's width
// and height. Pips below the middle are drawn upside down.
std::span<const QPointF> pipLayout(int rank);

}  // namespace cards32
