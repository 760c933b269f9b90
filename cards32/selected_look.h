#pragma once
// The look of a card in the selected stack: the face tinted gold inside a
// strong border, so the stack stands out while every card still reads.

#include <QImage>
#include <QSizeF>

namespace cards32 {

// Turns a rendered face (`size` in logical pixels) into its selected look.
void applySelectedLook(QImage& face, QSizeF size);

}  // namespace cards32
