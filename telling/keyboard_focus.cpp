#include "telling/keyboard_focus.h"

#include "engine/game.h"

namespace tavik {

KeyboardFocus::KeyboardFocus(const Game& game)
    : cursor_{game.CursorPile[0], game.CursorPile[1]},
      player_(game.IsKeyboardPlayer(0) || !game.IsKeyboardPlayer(1) ? 0 : 1) {}

bool KeyboardFocus::Follow(const Game& game) {
  bool moved = false;
  for (int p = 0; p < 2; ++p) {
    const int pile = game.CursorPile[p];
    if (pile == cursor_[static_cast<size_t>(p)]) continue;
    cursor_[static_cast<size_t>(p)] = pile;
    if (pile == -1) continue;
    player_ = p;
    moved = true;
  }
  return moved;
}

int KeyboardFocus::Pile(const Game& game) const { return game.CursorPile[player_]; }

}  // namespace tavik
