#pragma once
// The deck dialog's grid of the twelve card backs: its shape, where each back
// lies, and where the arrow keys take the selection.

#include <QPoint>
#include <QSize>

namespace tavik {

constexpr int kBackCount = 12;
// The margin around the grid and the space between two backs.
constexpr int kBackSpacing = 8;

struct DeckGrid {
  int columns = 12;  // 1, 2, 3, 4, 6 or 12: every row is full
  int width = 0;     // the grid with its margins
  int height = 0;    // the grid with its margins and the strip of buttons below
};

// The fewest columns that make the dialog at least 4 wide for every 3 high,
// then as few columns as give the same number of rows. buttonHeight is the
// height of the OK button.
DeckGrid DeckGridFor(QSize card, int buttonHeight);

// The top-left corner of back i, and whether the pixel (x, y) is on it.
QPoint BackCell(int back, int columns, QSize card);
bool HitBack(int x, int y, int back, int columns, QSize card);

enum class ArrowKey { Left, Right, Up, Down };
// Left and Right walk the backs in reading order, Up and Down column by
// column; all four wrap between the first back and the last.
int BackAfterArrow(ArrowKey key, int selected, int columns);

}  // namespace tavik
