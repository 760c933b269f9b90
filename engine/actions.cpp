// Players' actions reach the rules here, each checked first against who may
// act now: the same check for the mouse, the keys, the computer player and a
// player at another machine.

#include "engine/game.h"
#include "engine/invariants.h"

namespace tavik {

namespace {

// The piles a player's keyboard cursor can stand on: his draw pile, his five
// rows (their face-up piles) and both play piles.
bool IsCursorPlace(int player, int pile) {
  if (pile == player || pile == kPlayPile1 || pile == kPlayPile2) return true;
  for (int r = 0; r < kRowCount; ++r)
    if (pile == RowPile(player, r, 1)) return true;
  return false;
}

}  // namespace

bool Game::TakesActionFrom(int seat) const {
  return IsPlayer(seat) && playEnabled_ && !paused_ && RoundWinner != 2 - seat;
}

void Game::Act(const PlayerAction& action) {
  const GameChange change(*this);
  const int seat = action.seat;
  if (!TakesActionFrom(seat)) return;
  switch (action.kind) {
    case ActionKind::SelectRow: RowAction(seat, action.target); break;
    case ActionKind::PlayOnPile: PlayAction(seat, action.target); break;
    case ActionKind::DrawOrSpit: DrawAction(seat); break;
    case ActionKind::PickPlayPile:
      if (RoundWinner == seat + 1) TakePlayPile(action.target);
      break;
    case ActionKind::MoveCursor: MoveCursor(seat, action.target); break;
  }
}

// The cursor is part of the card it sits on: the card it left and the card
// it reached are drawn again.
void Game::MoveCursor(int player, int pile) {
  if (!IsKeyboardPlayer(player) || !IsCursorPlace(player, pile)) return;
  const int before = CursorPile[player];
  if (pile == before) return;
  CursorPile[player] = static_cast<int16_t>(pile);
  if (before != -1) view_.DrawPileCard(before, -1);
  view_.DrawPileCard(pile, -1);
}

}  // namespace tavik
