#include "dialogs/deck_grid.h"

namespace tavik {
namespace {

constexpr int kLast = kBackCount - 1;

DeckGrid GridOf(int columns, QSize card, int buttonHeight) {
  const int rows = (columns + kLast) / columns;
  return {columns, columns * card.width() + (columns + 1) * kBackSpacing,
          rows * card.height() + (kLast / columns + 3) * kBackSpacing + buttonHeight};
}

}  // namespace

DeckGrid DeckGridFor(QSize card, int buttonHeight) {
  DeckGrid grid = GridOf(kBackCount, card, buttonHeight);
  for (int columns = 1; columns <= kBackCount; ++columns) {
    const DeckGrid tried = GridOf(columns, card, buttonHeight);
    if (tried.width >= (4 * tried.height) / 3) {
      grid = tried;
      break;
    }
  }
  // Fewer columns with as many rows: 5 becomes 4, 7 to 11 become 6.
  if (grid.columns >= 4) {
    while (kLast / grid.columns >= kLast / (grid.columns - 1)) {
      --grid.columns;
      grid.width -= card.width() + kBackSpacing;
    }
  }
  return grid;
}

QPoint BackCell(int back, int columns, QSize card) {
  return {(back % columns) * (card.width() + kBackSpacing) + kBackSpacing,
          (back / columns) * (card.height() + kBackSpacing) + kBackSpacing};
}

bool HitBack(int x, int y, int back, int columns, QSize card) {
  const QPoint cell = BackCell(back, columns, card);
  return cell.x() <= x && x <= cell.x() + card.width() - 1 && cell.y() <= y &&
         y <= cell.y() + card.height() - 1;
}

int BackAfterArrow(ArrowKey key, int s, int c) {
  switch (key) {
    case ArrowKey::Left: return s == 0 ? kLast : s - 1;
    case ArrowKey::Right: return s == kLast ? 0 : s + 1;
    case ArrowKey::Down:
      if (s == kLast) return 0;
      if (s + c < kBackCount) return s + c;
      return s - c * (kLast / c) + 1;  // the top of the next column
    case ArrowKey::Up:
      if (s == 0) return kLast;
      if (s - c >= 0) return s - c;
      return s + c * (kLast / c) - 1;  // the bottom of the previous column
  }
  return s;
}

}  // namespace tavik
