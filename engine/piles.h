#pragma once
// Pile numbers and the constant tables that describe each pile.
//
// Piles -1..23: -1 the deck, 0 and 1 the draw piles, 2..21 the rows as
// face-down/face-up pairs (player 0: 2..11, player 1: 12..21), 22 and 23 the
// play piles. 24 is an end marker that counts as an empty pile.

#include <array>
#include <cstdint>
#include <span>

namespace tavik {

constexpr int kDeckPile = -1;
constexpr int kPlayPile1 = 22;
constexpr int kPlayPile2 = 23;
constexpr int kEndMarker = 24;
constexpr int kCardCount = 52;
constexpr int kRowCount = 5;
constexpr int kNoPlayer = 2;  // ComputerPlayerIndex() when nobody is the computer
constexpr int kNoCard = -1;   // TopCard and BottomCard of an empty or unknown pile

// PileKind: the number of the first pile of that kind.
constexpr int kKindDeck = -1;
constexpr int kKindDraw = 0;
constexpr int kKindRow = 2;
constexpr int kKindPlay = 22;

struct PileTables {
  std::array<int, 25> kind{};     // indexed p + 1, p = -1..23
  std::array<int, 25> owner{};    // indexed p + 1; -1 for the deck
  std::array<int, 25> row{};      // indexed p + 1; -1 outside the rows
  std::array<bool, 25> faceUp{};  // indexed p + 1
  std::array<std::array<std::array<int, 2>, kRowCount>, 2> rowPile{};
};

// One pass over the piles, as the game's start-up builds them.
constexpr PileTables BuildPileTables() {
  PileTables t;
  for (int p = -1; p <= 23; ++p) {
    const int i = p + 1;
    if (p == -1) {
      t.kind[i] = kKindDeck;
      t.owner[i] = -1;
    } else if (p <= 1) {
      t.kind[i] = kKindDraw;
      t.owner[i] = p;
    } else if (p <= 21) {
      t.kind[i] = kKindRow;
      t.owner[i] = p <= 11 ? 0 : 1;
    } else {
      t.kind[i] = kKindPlay;
      t.owner[i] = p - 22;
    }
    t.row[i] = (p >= 2 && p <= 21) ? ((p - 2) % 10) / 2 : -1;
    t.faceUp[i] = p >= 3 && p <= 21 && p % 2 == 1;
    if (p >= 2 && p <= 21) t.rowPile[t.owner[i]][t.row[i]][p % 2] = p;
  }
  return t;
}

inline constexpr PileTables kPileTables = BuildPileTables();

// What the game's entry points accept; anything else is refused in every build.
constexpr bool IsPile(int p) { return p >= kDeckPile && p <= kPlayPile2; }
constexpr bool IsPlayer(int n) { return n == 0 || n == 1; }
constexpr bool IsRow(int r) { return r >= 0 && r < kRowCount; }
constexpr bool IsPlayPileIndex(int k) { return k == 0 || k == 1; }

constexpr int PileKind(int p) { return kPileTables.kind[p + 1]; }
constexpr int PileOwner(int p) { return kPileTables.owner[p + 1]; }
constexpr int PileRow(int p) { return kPileTables.row[p + 1]; }
constexpr bool PileFaceUp(int p) { return kPileTables.faceUp[p + 1]; }
constexpr int RowPile(int player, int row, int faceUp) {
  return kPileTables.rowPile[player][row][faceUp];
}

// The cards in piles first..last (last -2: pile first alone) of a pile table
// in which pile lowest + i begins at starts[i] and the entry after the last
// pile marks the end of the cards. Piles outside the table, or a last pile
// before the first, hold none.
constexpr int PileCountIn(std::span<const int16_t> starts, int lowest, int first, int last = -2) {
  if (last == -2) last = first;
  const int highest = lowest + static_cast<int>(starts.size()) - 2;
  if (first < lowest || last > highest || last < first) return 0;
  return starts[static_cast<size_t>(last + 1 - lowest)] -
         starts[static_cast<size_t>(first - lowest)];
}

// Cards: rank = code / 4 (0 = A .. 12 = K), suit = code % 4.
constexpr int Rank(int code) { return code / 4; }
constexpr bool AreNeighbours(int rankA, int rankB) {
  const int d = rankA > rankB ? rankA - rankB : rankB - rankA;
  return d == 1 || d == 12;
}

}  // namespace tavik
