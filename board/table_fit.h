#pragma once
// How the table fits a client area: the zoom of the cards, the gaps between
// the piles, where the table stands in the area, and how much a normal
// window must grow to hold the smallest table. Worked out from the sizes
// alone; the window applies it.

#include <QSize>
#include <cstdint>

namespace tavik {

class Game;
class TableLayout;

struct TableFit {
  double zoom = 1;
  // The gaps the area asks for, which may be below the smallest ones...
  int wantedColumnGap = 0;
  int wantedRowGap = 0;
  // ...and the gaps the table is laid out with.
  int16_t columnGap = 0;
  int16_t rowGap = 1;
  // The middle row's shift and the whole table's (TableLayout::MiddleShift
  // and ShiftY).
  int16_t middleShift = 0;
  int16_t shiftY = 0;
  // What a normal window grows by to hold the table at the smallest gaps;
  // a maximized, minimized or full-screen one keeps its size.
  QSize grow{0, 0};

  // Whether the table's layout and zoom already are these.
  bool Unchanged(const TableLayout& layout, double shownZoom) const;
};

// What the window's screen allows the cards and what the player chose.
struct ZoomRules {
  // Cards that grow with the window ("Zoom Cards to Window").
  bool zoomCards = false;
  // The smallest zoom the cards may shrink to where the window is smaller
  // than the table: 1 on a screen that holds the smallest table.
  double smallestZoom = 1;
};

TableFit FitTable(QSize client, ZoomRules rules, bool normalWindow, const TableLayout& layout,
                  const Game& game);

// The smallest table that stands in the middle of its area: cards grow by a
// zoom step only while the area holds this table at that step.
QSize CentredTableSize(const TableLayout& layout, const Game& game);

}  // namespace tavik
