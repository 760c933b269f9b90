#include "net/game_copy.h"

#include <vector>

namespace tavik::net {

GameState EmptyTableState(int16_t controlMode) {
  GameState s;
  s.controlMode = controlMode;
  for (int i = 0; i < kCardCount; ++i) s.cardOrder[i] = static_cast<int16_t>(i);
  s.pileStart.fill(kCardCount);
  s.pileStart[0] = 0;
  return s;
}

int TurnedPile(int pile) {
  if (!IsPile(pile)) return pile;
  switch (PileKind(pile)) {
    case kKindDraw: return 1 - pile;
    case kKindRow:
      return RowPile(1 - PileOwner(pile), kRowCount - 1 - PileRow(pile), PileFaceUp(pile));
    case kKindPlay: return kPlayPile1 + kPlayPile2 - pile;
    default: return pile;
  }
}

namespace {

int TurnedSeat(int seat) { return IsPlayer(seat) ? 1 - seat : seat; }

// A seat's number, 1 or 2, or 0 for nobody.
int16_t TurnedWinner(int16_t winner) {
  return winner == 0 ? winner : static_cast<int16_t>(3 - winner);
}

int TurnedRow(int row) { return IsRow(row) ? kRowCount - 1 - row : row; }

}  // namespace

// Each pile keeps its cards, bottom first; the piles are laid out again in
// the order of their new numbers.
GameState TurnedRound(const GameState& s) {
  const auto start = [&](int pile) { return s.pileStart[pile + 1]; };
  GameState t = s;
  int next = start(kDeckPile + 1);  // the deck stays where it is, at the front
  for (int pile = 0; pile <= kPlayPile2; ++pile) {
    const int from = TurnedPile(pile);
    t.pileStart[pile + 1] = static_cast<int16_t>(next);
    for (int i = start(from); i < start(from + 1); ++i) t.cardOrder[next++] = s.cardOrder[i];
  }
  for (int seat = 0; seat < 2; ++seat) {
    const int other = 1 - seat;
    t.wantsSpit[seat] = s.wantsSpit[other];
    t.selectedRow[seat] = static_cast<int16_t>(TurnedRow(s.selectedRow[other]));
    t.cursorPile[seat] = static_cast<int16_t>(TurnedPile(s.cursorPile[other]));
  }
  t.roundWinner = TurnedWinner(s.roundWinner);
  t.lastRoundWinner = TurnedWinner(s.lastRoundWinner);
  t.controlMode = TurnedControlMode(s.controlMode);
  return t;
}

PlayerAction TurnedRound(const PlayerAction& action) {
  PlayerAction turned = action;
  turned.seat = TurnedSeat(action.seat);
  switch (action.kind) {
    case ActionKind::SelectRow: turned.target = TurnedRow(action.target); break;
    case ActionKind::PlayOnPile:
    case ActionKind::PickPlayPile:
      if (IsPlayPileIndex(action.target)) turned.target = 1 - action.target;
      break;
    case ActionKind::MoveCursor: turned.target = TurnedPile(action.target); break;
    case ActionKind::DrawOrSpit: break;
  }
  return turned;
}

RefusedMove TurnedRound(const RefusedMove& move) {
  RefusedMove turned = move;
  turned.player = TurnedSeat(move.player);
  if (move.playPile != -1) turned.playPile = TurnedPile(move.playPile);
  return turned;
}

}  // namespace tavik::net
