#pragma once
// The outline every face and back shares: a rounded rectangle filling the
// card's rectangle, whose corners stay outside the picture.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSizeF>

class QPainter;

namespace cards32 {

double cornerRadius(QSizeF size);
QPainterPath cardOutline(QSizeF size);
// Fills the card shape with `fill` and draws a one-pixel edge in `edge`.
void paintBlankCard(QPainter& painter, QSizeF size, QColor fill, QColor edge);
// Makes every pixel either fully opaque or fully clear. The table draws a top
// card again over itself whenever a cursor or the selection changes; with
// half-clear corner pixels each redraw would darken the corners a little more.
void hardenEdges(QImage& card);
// Below this width faces use the simplified look of the dialog previews.
bool isSmallCard(QSizeF size);

}  // namespace cards32
