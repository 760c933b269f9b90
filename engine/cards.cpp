#include <utility>

#include "engine/game.h"

namespace tavik {

Game::Game(TableView& view, RandomSource& random) : view_(view), random_(random) {
  for (int i = 0; i < kCardCount; ++i) cardOrder_[i] = static_cast<int16_t>(i);
  pileStart_[kDeckPile] = 0;
  for (int p = 0; p <= kEndMarker; ++p) pileStart_[p] = kCardCount;
}

int Game::PileCount(int first, int last) const {
  return PileCountIn(pileStart_.values, kDeckPile, first, last);
}

int Game::TopCard(int pile) const {
  return PileCount(pile) > 0 ? cardOrder_[pileStart_[pile + 1] - 1] : kNoCard;
}

int Game::BottomCard(int pile) const {
  return PileCount(pile) > 0 ? cardOrder_[pileStart_[pile]] : kNoCard;
}

// Rotates the stretch of cardOrder_ between the two piles one neighbour swap at
// a time, then shifts the boundaries of the piles in between, so no pile but
// the two changes its cards or their order.
void Game::MoveTopCard(int from, int to) {
  if (PileCount(from) == 0 || !IsPile(to)) return;
  if (from < to) {
    for (int j = pileStart_[from + 1] - 1; j <= pileStart_[to + 1] - 2; ++j) SwapCards(j, j + 1);
    for (int k = from + 1; k <= to; ++k) --pileStart_[k];
  } else if (from > to) {
    for (int j = pileStart_[from + 1] - 1; j >= pileStart_[to + 1] + 1; --j) SwapCards(j, j - 1);
    for (int k = from; k >= to + 1; --k) ++pileStart_[k];
  }
}

void Game::SwapCards(int i, int j) { std::swap(cardOrder_[i], cardOrder_[j]); }

// The erase comes first: it needs the position of the card that leaves.
void Game::TransferCard(int from, int to) {
  if (PileCount(from) == 0 || !IsPile(to)) return;
  view_.EraseTopCard(from);
  MoveTopCard(from, to);
  view_.DrawPileCard(from, -1);
  view_.DrawPileCard(to, -1);
}

}  // namespace tavik
