#pragma once
// What the players' keys and clicks do to the game. A keyboard player steers
// a cursor over his own piles and acts on the pile under it with Select; the
// mouse player clicks his piles directly. The rules are the game's: input only
// chooses the action, and sends it to `actions` (the game itself, or the
// session that shows it), which decides whether the player may act now.

#include "engine/player_actions.h"
#include "engine/settings.h"

namespace tavik {

class Game;
class TableLayout;

// Where a direction key (kLeft, kRight, kUp, kDown) takes the player's cursor
// from the pile it is on. A cursor of -1 stays -1.
int CursorAfterDirection(int player, int cursorPile, KeyAction direction);

// A key press, as a Windows virtual-key code, for every keyboard player that
// has it bound: Player 1 first, then Player 2.
void PlayerKeyDown(const Game& game, PlayerActions& actions, int keyCode);

// The play pile (0 or 1) at whole pixels of the table, or -1.
int PlayPileAt(const Game& game, const TableLayout& layout, int x, int y);
// The player's row at whole pixels of the table, or -1. A row is hit
// through its face-down pile, which also marks the place of an empty row, or
// through its face-up cards.
int RowAt(const Game& game, const TableLayout& layout, int player, int x, int y);

// A click at whole pixels of the table, for the mouse player.
void PlayerMouseDown(const Game& game, PlayerActions& actions, const TableLayout& layout, int x,
                     int y);

}  // namespace tavik
