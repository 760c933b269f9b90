#pragma once
// Where every pile lies on the table, in logical pixels of the table's area.
// Positions are recomputed from the gaps and the game's state at every call.
//
// Arithmetic follows the game's own rules: positions and gaps are 16-bit,
// the gap fractions are single precision, a fractional value becomes an
// integer by rounding half to even, Int() is floor and `\` truncates.

#include <cstdint>

namespace tavik {

class Game;

// Room to the right of column 0, to the right of column 6 and above the middle
// row, into which a draw or play pile of up to 52 cards grows.
constexpr int kGrowthBand = 51;

// The column of each player's draw pile, at the ends of the middle row:
// Player 1's on the right, Player 2's on the left, each on the side of his
// play pile.
constexpr int kDrawPileColumn[2] = {6, 0};

struct Position {
  int16_t x = 0;
  int16_t y = 0;
};

class TableLayout {
 public:
  // Starts with the smallest gaps: ColumnGap = MinColumnGap, RowGap = 1.
  TableLayout(int cardWidth, int cardHeight);

  int CardWidth;
  int CardHeight;
  int16_t MinColumnGap;
  int16_t ColumnGap;
  int16_t RowGap = 1;
  // How far the middle row's piles stand right of their columns, and the
  // whole table below its gaps: a larger area centres the table in it. None
  // at the smallest table.
  int16_t MiddleShift = 0;
  int16_t ShiftY = 0;

  int16_t ColumnX(int c) const;
  int16_t RowY(const Game& game, int r) const;
  Position PileOrigin(const Game& game, int p) const;
  Position CardPos(const Game& game, int p, int n) const;  // n < 0: the top card
  bool HitPile(const Game& game, int x, int y, int p) const;

  // The vertical step between two cards of a row pile, face up or face down.
  int16_t RowStep(const Game& game, bool faceUp) const;

  // The gaps a client area of this size asks for (may be below the minimums).
  int NewColumnGap(int clientWidth) const;
  int NewRowGap(const Game& game, int clientHeight) const;
  // The smallest client area that holds the table with the current gaps:
  // 7 x CardWidth + 102 + 8 x ColumnGap wide, and
  // (8 x FaceDownGap + 3 + 6 x FaceUpGap) x CardHeight + 51 + 4 x RowGap high,
  // rounded up to a whole pixel so the bottom row is never cut.
  int MinClientWidth() const;
  int MinClientHeight(const Game& game) const;
  // The same at the smallest gaps (MinColumnGap, a row gap of 1): the
  // smallest table of all, whatever the gaps are now.
  int SmallestClientWidth() const;
  int SmallestClientHeight(const Game& game) const;

  // The middle row's shift for a table of this width and column gap. The
  // rows are symmetric in the table, but each draw pile keeps the band it
  // grows into on its right, so the left one stands a band nearer its edge
  // than the right one: the middle row moves right by half a band, as far
  // as the right draw pile keeps its band and the smallest gap beyond it.
  int16_t MiddleShiftFor(int tableWidth, int columnGap) const;
  // The smallest width at which the middle row stands in the middle.
  int SmallestCentredWidth() const;
};

bool PointInRect(int16_t x, int16_t y, int16_t left, int16_t top, int16_t right, int16_t bottom);

}  // namespace tavik
