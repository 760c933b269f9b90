#pragma once
// Where every pile lies on the table, in logical pixels of the table's area.
// Positions are recomputed from the gaps and the game's state at every call.

#include <cstdint>

namespace tavik {

class Game;

struct Position {
  int16_t x = 0;
  int16_t y = 0;
};

// The size of the table's area needed for the smallest table.
struct TableSize {
  int width = 0;
  int height = 0;
};

class TableLayout {
 public:
  TableLayout(int cardWidth, int cardHeight);

  int CardWidth;
  int CardHeight;
  int16_t MinColumnGap;
  int16_t ColumnGap;
  int16_t RowGap = 1;

  int16_t ColumnX(int c) const;
  int16_t RowY(const Game& game, int r) const;
  Position PileOrigin(const Game& game, int p) const;
  Position CardPos(const Game& game, int p, int n) const;
  bool HitPile(const Game& game, int x, int y, int p) const;

  // The gaps a client area of this size asks for (may be below the minimums).
  int NewColumnGap(int clientWidth) const;
  int NewRowGap(const Game& game, int clientHeight) const;
  // The smallest client area that holds the table with the current gaps clamped.
  int MinClientWidth() const;  // 7 x CardWidth + 102 + 8 x ColumnGap
  int MinClientHeight(const Game& game) const;  // ... + 51 + 4 x RowGap
};

bool PointInRect(int16_t x, int16_t y, int16_t left, int16_t top, int16_t right,
                 int16_t bottom);

}  // namespace tavik
