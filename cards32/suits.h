#pragma once
// The four suits as filled shapes, so they look the same on every machine
// whatever fonts it has.

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace cards32 {

// In the order of the card codes: suit = code % 4.
enum class Suit { Clubs, Diamonds, Hearts, Spades };

inline Suit suitOf(int code) { return static_cast<Suit>(code % 4); }
// 0 = ace .. 12 = king.
inline int rankOf(int code) { return code / 4; }

bool isRed(Suit suit);
QColor suitColour(Suit suit);
// The suit's outline in the unit square, pointing up.
const QPainterPath& suitShape(Suit suit);
// Fills the suit into `box`; upside down for pips in the lower half of a card.
void paintSuit(QPainter& painter, Suit suit, const QRectF& box, QColor colour,
               bool upsideDown = false);

}  // namespace cards32
