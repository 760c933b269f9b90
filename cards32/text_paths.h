#pragma once
// Card lettering as filled outlines fitted into a box, so an index keeps its
// size and place whatever the font's hinting and a "10" fits its column.

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace cards32 {

// The bold serif of the corner indices and court letters.
QFont indexFont();
// `text` as tall as `box` (capitals; a letter with a tail fits whole), its
// foot on the box's bottom, centred across the box and narrowed when it
// would be wider.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box);

}  // namespace cards32
