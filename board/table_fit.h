#pragma once
// How the table fits a client area: the zoom of the cards, the gaps between
// the piles, and how much a normal window must grow to hold the smallest
// table. Worked out from the sizes alone; the window applies it.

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
  // What a normal window grows by to hold the table at the smallest gaps;
  // a maximized, minimized or full-screen one keeps its size.
  QSize grow{0, 0};

  // Whether the table's layout and zoom already are these.
  bool Unchanged(const TableLayout& layout, double shownZoom) const;
};

TableFit FitTable(QSize client, bool zoomCards, bool normalWindow, const TableLayout& layout,
                  const Game& game);

}  // namespace tavik
