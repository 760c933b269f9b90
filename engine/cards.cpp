#include <utility>

#include "engine/game.h"

namespace tavik {

Game::Game(TableView& view, RandomSource& random) : view_(view), random_(random) {
  for (int i = 0; i < kCardCount; ++i) CardOrder[i] = static_cast<int16_t>(i);
  PileStart[kDeckPile] = 0;
  for (int p = 0; p <= kEndMarker; ++p) PileStart[p] = kCardCount;
}

int Game::PileCount(int first, int last) const {
  return PileCountIn(PileStart.values, kDeckPile, first, last);
}

int Game::TopCard(int pile) const {
  return PileCount(pile) > 0 ? CardOrder[PileStart[pile + 1] - 1] : kNoCard;
}

int Game::BottomCard(int pile) const {
  return PileCount(pile) > 0 ? CardOrder[PileStart[pile]] : kNoCard;
}

// Rotates the stretch of CardOrder between the two piles one neighbour swap at
// a time, then shifts the boundaries of the piles in between, so no pile but
// the two changes its cards or their order.
void Game::MoveTopCard(int from, int to) {
  if (PileCount(from) == 0 || !IsPile(to)) return;
  if (from < to) {
    for (int j = PileStart[from + 1] - 1; j <= PileStart[to + 1] - 2; ++j) SwapCards(j, j + 1);
    for (int k = from + 1; k <= to; ++k) --PileStart[k];
  } else if (from > to) {
    for (int j = PileStart[from + 1] - 1; j >= PileStart[to + 1] + 1; --j) SwapCards(j, j - 1);
    for (int k = from; k >= to + 1; --k) ++PileStart[k];
  }
}

void Game::SwapCards(int i, int j) { std::swap(CardOrder[i], CardOrder[j]); }

// The erase comes first: it needs the position of the card that leaves.
void Game::TransferCard(int from, int to) {
  if (PileCount(from) == 0 || !IsPile(to)) return;
  view_.EraseTopCard(from);
  MoveTopCard(from, to);
  view_.DrawPileCard(from, -1);
  view_.DrawPileCard(to, -1);
}

}  // namespace tavik
