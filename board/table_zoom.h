#pragma once
// Cards that grow with the window ("Zoom Cards to Window"): the table is laid
// out for a virtual table of the client area divided by a zoom factor and
// drawn that many times larger, so a large window shows large cards while
// every position of the table keeps its usual arithmetic.

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <array>

namespace tavik {

// The zoom factors, smallest first. Each is a multiple of 1/4, exact in
// floating point, so the size tests below are exact.
constexpr std::array<double, 7> kZoomSteps{1, 1.25, 1.5, 1.75, 2, 2.5, 3};

// The largest step at which the client area divided by it still holds the
// smallest table; 1 when even the smallest table does not fit.
double ZoomFactor(QSize client, QSize smallestTable);

// Below a whole card, zooms go in steps of 1/32 (exact in floating point),
// and never below a quarter, where a card would lose its corner indices.
constexpr double kShrinkStep = 1.0 / 32;
constexpr double kSmallestShrink = 0.25;

// The largest zoom, in shrink steps and at most 1, at which `area` holds
// `table`: how far the cards shrink for a screen or window too small for
// them.
double ShrinkFactor(QSize area, QSize table);

// The virtual table a client area shows at a zoom factor, in whole pixels:
// the part of a pixel left over stays table colour at the right and bottom.
QSize ZoomedTableSize(QSize client, double zoom);

// A point of the client area as a whole pixel of the virtual table, rounded
// half to even like every mouse position.
QPoint ZoomedTablePoint(QPointF client, double zoom);

}  // namespace tavik
