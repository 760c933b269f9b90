#pragma once
// The twelve card backs: a white-edged card with a design inside, four of
// which move.

#include <QRect>
#include <QSizeF>

class QPainter;

namespace cards32 {

constexpr int kStill = -1;

// Paints back `index` (0..11) filling a card of `size` at the origin, at
// animation frame `frame` (kStill for the back as it rests).
void paintBack(QPainter& painter, QSizeF size, int index, int frame = kStill);
// Frames in one run of the back's animation; 0 for a still back.
int animationFrames(int index);
// The part of a card of `size` that the animation repaints, whole logical
// pixels inside the card.
QRect animatedRect(int index, QSizeF size);

}  // namespace cards32
