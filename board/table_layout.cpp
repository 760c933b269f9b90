#include "board/table_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"

namespace tavik {

namespace {

// Rounds half to even, as every fractional value of the table is rounded.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// The height of a player's rows, in cards: four face-down steps, three
// face-up steps and one whole card, plus `cards` more whole cards.
float RowsHeightInCards(const Game& game, float cards) {
  return 3 * game.settings.FaceUpGap + 4 * game.settings.FaceDownGap + cards;
}

// (8 x FaceDownGap + 3 + 6 x FaceUpGap) x CardHeight: both players' rows and
// the middle row, without the gaps and the growth band.
double TableHeightOfCards(const Game& game, int cardHeight) {
  const float cards = 8 * game.settings.FaceDownGap + 3 + 6 * game.settings.FaceUpGap;
  return static_cast<double>(cards) * cardHeight;
}

}  // namespace

TableLayout::TableLayout(int cardWidth, int cardHeight)
    : CardWidth(cardWidth),
      CardHeight(cardHeight),
      // Narrow cards need wider gaps so that the two play piles and their
      // growth bands fit between the draw piles.
      MinColumnGap(static_cast<int16_t>(cardWidth > 32 ? 1 : (103 - 3 * cardWidth + 3) / 4)),
      ColumnGap(MinColumnGap) {}

int16_t TableLayout::ColumnX(int c) const {
  if (c == 0) return ColumnGap;
  return static_cast<int16_t>(c * CardWidth + (c + 1) * ColumnGap + kGrowthBand);
}

int16_t TableLayout::RowY(const Game& game, int r) const {
  switch (r) {
    case 0: return static_cast<int16_t>(ShiftY + RowGap);
    case 1:
      return static_cast<int16_t>(
          ShiftY + RoundHalfEven(static_cast<double>(RowsHeightInCards(game, 1)) * CardHeight +
                                 2 * RowGap + kGrowthBand));
    default:
      return static_cast<int16_t>(
          ShiftY + RoundHalfEven(static_cast<double>(RowsHeightInCards(game, 2)) * CardHeight +
                                 3 * RowGap + kGrowthBand));
  }
}

int16_t TableLayout::RowStep(const Game& game, bool faceUp) const {
  const float gap = faceUp ? game.settings.FaceUpGap : game.settings.FaceDownGap;
  return static_cast<int16_t>(std::floor(static_cast<double>(gap) * CardHeight));
}

Position TableLayout::PileOrigin(const Game& game, int p) const {
  switch (PileKind(p)) {
    case kKindDraw:
      return {static_cast<int16_t>(ColumnX(kDrawPileColumn[p]) + MiddleShift), RowY(game, 1)};
    case kKindRow: {
      const int16_t x = ColumnX(PileRow(p) + 1);
      const int16_t baseY = RowY(game, PileOwner(p) == 0 ? 2 : 0);
      if (!PileFaceUp(p)) return {x, baseY};
      // A face-up pile starts one face-down step below the last face-down card,
      // so a card turned up lies exactly where it lay face down.
      return {x, static_cast<int16_t>(baseY + RowStep(game, false) * game.PileCount(p - 1))};
    }
    case kKindPlay:
      if (p == kPlayPile1)
        return {static_cast<int16_t>(ColumnX(1) + (8 * ColumnGap) / 3 + 3 * CardWidth - 13 +
                                     MiddleShift),
                RowY(game, 1)};
      return {static_cast<int16_t>(ColumnX(1) + (3 * CardWidth + 4 * ColumnGap - 102) / 3 +
                                   MiddleShift),
              RowY(game, 1)};
    default: return {0, 0};
  }
}

Position TableLayout::CardPos(const Game& game, int p, int n) const {
  const int count = game.PileCount(p);
  if (n < 0) n = count - 1;
  Position pos = PileOrigin(game, p);
  if (count == 0) return pos;
  if (PileKind(p) == kKindRow) {
    pos.y = static_cast<int16_t>(pos.y + RowStep(game, PileFaceUp(p)) * n);
  } else {
    // Draw and play piles grow one pixel right and one pixel up per card.
    pos.x = static_cast<int16_t>(pos.x + n);
    pos.y = static_cast<int16_t>(pos.y - n);
  }
  return pos;
}

// The hit rectangle is the bounding box of the whole pile, from its bottom
// card to its top card. For draw and play piles that is the stack's outline.
// For a row pile it is the whole spread down the table: the player sees a
// stack of cards and clicks any of them to act on the row, and a click on
// the lower half of the top card has to count. The alternative, the band
// where the bottom and top cards overlap, shrinks as the stack grows and
// vanishes once it spreads over a whole card height.
bool TableLayout::HitPile(const Game& game, int x, int y, int p) const {
  const Position bottom = PileOrigin(game, p);
  const Position top = CardPos(game, p, -1);
  const int left = std::min(bottom.x, top.x);
  const int upper = std::min(bottom.y, top.y);
  const int right = std::max(bottom.x, top.x) + CardWidth - 1;
  const int lower = std::max(bottom.y, top.y) + CardHeight - 1;
  return PointInRect(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(left),
                     static_cast<int16_t>(upper), static_cast<int16_t>(right),
                     static_cast<int16_t>(lower));
}

int TableLayout::NewColumnGap(int clientWidth) const {
  return (clientWidth - 7 * CardWidth - 2 * kGrowthBand) / 8;
}

int TableLayout::NewRowGap(const Game& game, int clientHeight) const {
  return RoundHalfEven(clientHeight - kGrowthBand - TableHeightOfCards(game, CardHeight)) / 4;
}

int TableLayout::MinClientWidth() const { return 7 * CardWidth + 2 * kGrowthBand + 8 * ColumnGap; }

int TableLayout::MinClientHeight(const Game& game) const {
  return static_cast<int>(
      std::ceil(TableHeightOfCards(game, CardHeight) + kGrowthBand + 4 * RowGap));
}

int TableLayout::SmallestClientWidth() const {
  TableLayout smallest(*this);
  smallest.ColumnGap = MinColumnGap;
  return smallest.MinClientWidth();
}

int TableLayout::SmallestClientHeight(const Game& game) const {
  TableLayout smallest(*this);
  smallest.RowGap = 1;
  return smallest.MinClientHeight(game);
}

int16_t TableLayout::MiddleShiftFor(int tableWidth, int columnGap) const {
  // How much farther the right draw pile stands from its edge than the left
  // one from its own: its band, and what the gaps leave over.
  const int excess = tableWidth - 7 * CardWidth - 8 * columnGap - kGrowthBand;
  return static_cast<int16_t>(
      std::clamp(std::min(excess / 2, columnGap - MinColumnGap), 0, static_cast<int>(kGrowthBand)));
}

// Half a band and the most the gaps can leave over (7 pixels), in gaps.
int TableLayout::SmallestCentredWidth() const {
  return SmallestClientWidth() + 8 * ((kGrowthBand + 7) / 2);
}

bool PointInRect(int16_t x, int16_t y, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  return left <= x && x <= right && top <= y && y <= bottom;
}

}  // namespace tavik
