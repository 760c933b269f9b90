/*
 * Paints a complete face: the blank card first, then either the simplified small look or corner
 * indices with pips or a court panel. Positions are fractions of the card's size, so one set of
 * numbers serves every scale. Rank and suit are worked out once in paintFace and handed down.
 */
#include "cards32/face_painter.h"

#include <QPainter>
#include <array>

#include "cards32/card_shape.h"
#include "cards32/court_figure.h"
#include "cards32/pip_layouts.h"
#include "cards32/suits.h"
#include "cards32/text_paths.h"

namespace cards32 {
namespace {

const std::array<QString, 13> kRankNames{"A", "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K"};
// Ranks from here up must go to the court panel, since the pip layouts stop at rank 9.
constexpr int kFirstCourt = 10;

const QColor kFaceColour(0xff, 0xff, 0xff);
const QColor kEdgeColour(0x80, 0x80, 0x88);

QRectF scaled(QSizeF size, double x, double y, double w, double h) {
  return QRectF(x * size.width(), y * size.height(), w * size.width(), h * size.height());
}

QRectF centredBox(QPointF centre, QSizeF box) {
  return QRectF(centre.x() - box.width() / 2, centre.y() - box.height() / 2, box.width(),
                box.height());
}

// Rank over suit in the top-left corner; called again with the painter
// turned half round for the bottom-right one.
void paintIndex(QPainter& painter, QSizeF size, int rank, Suit suit) {
  const QColor ink = suitColour(suit);
  const QRectF rankBox = scaled(size, 0.025, 0.045, 0.145, 0.115);
  painter.fillPath(fittedText(kRankNames[rank], indexFont(), rankBox), ink);
  const double pip = size.width() * 0.11;
  // The suit is centred under the rank. On a 71 x 96 card the rank box ends at y = 15.36 and the
  // suit starts at 17.76.
  const QRectF suitBox(rankBox.center().x() - pip / 2, size.height() * 0.185, pip, pip * 1.08);
  paintSuit(painter, suit, suitBox, ink);
}

void paintCornerIndices(QPainter& painter, QSizeF size, int rank, Suit suit) {
  paintIndex(painter, size, rank, suit);
  painter.save();
  // With the origin at the far corner and a half turn, a point (x, y) lands at (width - x, height
  // - y), so the same code draws the opposite index.
  painter.translate(size.width(), size.height());
  painter.rotate(180);
  paintIndex(painter, size, rank, suit);
  painter.restore();
}

void paintPips(QPainter& painter, QSizeF size, int rank, Suit suit) {
  // The ace's height also comes from the card's width, so its large pip keeps its proportions when
  // the card is stretched.
  const QSizeF pip = rank == 0 ? QSizeF(size.width() * 0.46, size.width() * 0.5)
                               : QSizeF(size.width() * 0.165, size.height() * 0.135);
  for (QPointF at : pipLayout(rank)) {
    const QPointF centre(at.x() * size.width(), at.y() * size.height());
    // The comparison is strict, so pips on the middle row, at exactly 0.5, stay upright.
    paintSuit(painter, suit, centredBox(centre, pip), suitColour(suit), at.y() > 0.5);
  }
}

// Dialog previews are too small for pips and figures: one large index and
// one large pip say which card it is.
void paintSmallFace(QPainter& painter, QSizeF size, int rank, Suit suit) {
  const QColor ink = suitColour(suit);
  const QRectF rankBox = scaled(size, 0.06, 0.07, 0.44, 0.27);
  painter.fillPath(fittedText(kRankNames[rank], indexFont(), rankBox), ink);
  const double small = size.width() * 0.24;
  paintSuit(painter, suit,
            QRectF(rankBox.center().x() - small / 2, size.height() * 0.41, small, small * 1.08),
            ink);
  const QSizeF big(size.width() * 0.5, size.width() * 0.54);
  paintSuit(painter, suit, centredBox(QPointF(size.width() * 0.64, size.height() * 0.7), big), ink);
}

}  // namespace

void paintFace(QPainter& painter, QSizeF size, int code) {
  const int rank = rankOf(code);
  const Suit suit = suitOf(code);
  paintBlankCard(painter, size, kFaceColour, kEdgeColour);
  // Returns before the corner indices, because the small look draws its own single index.
  if (isSmallCard(size)) {
    paintSmallFace(painter, size, rank, suit);
    return;
  }
  paintCornerIndices(painter, size, rank, suit);
  // The panel starts at 0.2 of the width, clear of the index column, which ends at 0.17.
  if (rank >= kFirstCourt)
    paintCourtPanel(painter, scaled(size, 0.2, 0.085, 0.6, 0.83), rank, suit);
  else
    paintPips(painter, size, rank, suit);
}

}  // namespace cards32
