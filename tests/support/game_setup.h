#pragma once
// A test's table that no short game reaches, set through the game's own
// Restore, as a copy of another machine's game is set: what only the game's
// operations change is never assigned by a test. Nothing is drawn.

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/game.h"

namespace tavik::testing {

// The game's whole state, changed by `change`.
template <typename Change>
void Reshape(Game& game, const Change& change) {
  GameSnapshot state = game.Snapshot();
  change(state);
  game.Restore(state);
}

inline void SetPaused(Game& game, bool paused) {
  Reshape(game, [paused](GameSnapshot& s) { s.paused = paused; });
}
inline void SetGameInProgress(Game& game, bool inProgress) {
  Reshape(game, [inProgress](GameSnapshot& s) { s.gameInProgress = inProgress; });
}
inline void SetPlayEnabled(Game& game, bool enabled) {
  Reshape(game, [enabled](GameSnapshot& s) { s.playEnabled = enabled; });
}

// Pile p (the deck -1 to play pile 2) holds piles[p + 1], bottom card first;
// the piles must hold every card once.
inline void LayPiles(Game& game, const std::array<std::vector<int>, 25>& piles) {
  Reshape(game, [&piles](GameSnapshot& s) {
    int at = 0;
    for (int p = kDeckPile; p <= kPlayPile2; ++p) {
      s.pileStart[static_cast<size_t>(p + 1)] = static_cast<int16_t>(at);
      for (int c : piles[static_cast<size_t>(p + 1)])
        s.cardOrder[static_cast<size_t>(at++)] = static_cast<int16_t>(c);
    }
    s.pileStart[kEndMarker + 1] = kCardCount;
  });
}

// The top card of each pile named in `wanted` made a card of the rank with
// it (Rank(): the ace is 0), by swapping it with a card of that rank from a
// pile not named; the piles keep their sizes.
inline void GiveTops(GameSnapshot& state, const std::vector<std::pair<int, int>>& wanted) {
  const auto topAt = [&](int pile) { return static_cast<size_t>(state.pileStart[pile + 2] - 1); };
  std::vector<size_t> tops;
  for (const auto& [pile, rank] : wanted) tops.push_back(topAt(pile));
  for (size_t w = 0; w < wanted.size(); ++w) {
    for (size_t i = 0; i < state.cardOrder.size(); ++i) {
      if (Rank(state.cardOrder[i]) != wanted[w].second ||
          std::find(tops.begin(), tops.end(), i) != tops.end())
        continue;
      std::swap(state.cardOrder[i], state.cardOrder[tops[w]]);
      break;
    }
  }
}

}  // namespace tavik::testing
