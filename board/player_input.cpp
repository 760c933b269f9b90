#include "board/player_input.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "board/table_layout.h"
#include "engine/game.h"
#include "engine/invariants.h"

namespace tavik {

namespace {

// The places a keyboard cursor can be on, seen from its player.
enum Place : uint8_t { kAtDraw, kAtRow0, kAtRow1, kAtRow2, kAtRow3, kAtRow4, kAt22, kAt23 };
constexpr int kPlaceCount = 8;

using MovesFrom = std::array<Place, kPlaceCount>;
using DirectionMoves = std::array<MovesFrom, 4>;  // Left, Right, Up, Down

// kCursorMoves[player][direction][place the cursor is on]: where it goes.
// Left and Right walk the rows and step off either end onto the draw pile,
// which cycles through the middle row. Up and Down jump from a row to the
// nearer play pile and from a play pile back to row 3 (from 22) or row 1
// (from 23); from the draw pile the key toward the player's own rows goes to
// the nearest row.
// clang-format off
constexpr std::array<DirectionMoves, 2> kCursorMoves = {{
    // Player 1, at the bottom.
    {{
        // draw      row 0     row 1     row 2     row 3     row 4     22        23
        {{kAt22,    kAtDraw,  kAtRow0,  kAtRow1,  kAtRow2,  kAtRow3,  kAt23,    kAtDraw}},  // Left
        {{kAt23,    kAtRow1,  kAtRow2,  kAtRow3,  kAtRow4,  kAtDraw,  kAtDraw,  kAt22}},  // Right
        {{kAt22,    kAt23,    kAt23,    kAt22,    kAt22,    kAt22,    kAtRow3,  kAtRow1}},  // Up
        {{kAtRow4,  kAt23,    kAt23,    kAt22,    kAt22,    kAt22,    kAtRow3,  kAtRow1}},  // Down
    }},
    // Player 2, at the top.
    {{
        // draw      row 0     row 1     row 2     row 3     row 4     22        23
        {{kAt22,    kAtDraw,  kAtRow0,  kAtRow1,  kAtRow2,  kAtRow3,  kAt23,    kAtDraw}},  // Left
        {{kAt23,    kAtRow1,  kAtRow2,  kAtRow3,  kAtRow4,  kAtDraw,  kAtDraw,  kAt22}},  // Right
        {{kAtRow0,  kAt23,    kAt23,    kAt23,    kAt22,    kAt22,    kAtRow3,  kAtRow1}},  // Up
        {{kAt23,    kAt23,    kAt23,    kAt23,    kAt22,    kAt22,    kAtRow3,  kAtRow1}},  // Down
    }},
}};
// clang-format on

// The order in which a key is compared with a player's bindings: the first
// equal binding decides, so a key bound twice does the earlier action.
constexpr std::array<KeyAction, kKeyActionCount> kKeyOrder = {
    kLeft, kRight, kUp, kDown, kDraw, kRow1, kRow2, kRow3, kRow4, kRow5, kPlay1, kPlay2, kSelect};

Place PlaceOfPile(int pile) {
  switch (PileKind(pile)) {
    case kKindDraw: return kAtDraw;
    case kKindRow: return static_cast<Place>(kAtRow0 + PileRow(pile));
    default: return pile == kPlayPile1 ? kAt22 : kAt23;
  }
}

int PileOfPlace(int player, Place place) {
  switch (place) {
    case kAtDraw: return player;
    case kAt22: return kPlayPile1;
    case kAt23: return kPlayPile2;
    default: return RowPile(player, place - kAtRow0, 1);
  }
}

// Where a pile key (Draw, Row1..Row5, Play1, Play2) puts the cursor.
int PileKeyTarget(int player, KeyAction action) {
  switch (action) {
    case kDraw: return player;
    case kPlay1: return kPlayPile1;
    case kPlay2: return kPlayPile2;
    default: return RowPile(player, action - kRow1, 1);
  }
}

// The action of Select on the pile under the cursor.
PlayerAction SelectOn(int player, int pile) {
  switch (PileKind(pile)) {
    case kKindDraw: return {player, ActionKind::DrawOrSpit};
    case kKindRow: return {player, ActionKind::SelectRow, PileRow(pile)};
    default: return {player, ActionKind::PlayOnPile, PileOwner(pile)};
  }
}

void KeyDownForPlayer(const Game& game, PlayerActions& actions, int player, int keyCode) {
  const int cursor = game.CursorPile[player];
  const auto& bindings = game.settings.KeyBindings[player];
  const auto action = std::find_if(kKeyOrder.begin(), kKeyOrder.end(),
                                   [&](KeyAction a) { return bindings[a] == keyCode; });
  if (action == kKeyOrder.end()) return;

  switch (*action) {
    case kLeft:
    case kRight:
    case kUp:
    case kDown:
      if (cursor != -1)
        actions.Act(
            {player, ActionKind::MoveCursor, CursorAfterDirection(player, cursor, *action)});
      break;
    case kSelect:
      if (cursor != -1) actions.Act(SelectOn(player, cursor));
      break;
    default: actions.Act({player, ActionKind::MoveCursor, PileKeyTarget(player, *action)}); break;
  }
}

}  // namespace

int CursorAfterDirection(int player, int cursorPile, KeyAction direction) {
  if (cursorPile == -1) return -1;
  const Place from = PlaceOfPile(cursorPile);
  return PileOfPlace(player, kCursorMoves[player][direction - kLeft][from]);
}

// The game is read again before each player: the first player's action may
// end play (a countdown, a won game), and the second must not act then.
void PlayerKeyDown(const Game& game, PlayerActions& actions, int keyCode) {
  if (keyCode <= 0) return;  // a key the game has no code for
  for (int i = 0; i < 2; ++i) {
    if (!game.IsKeyboardPlayer(i) || !game.TakesActionFrom(i)) continue;
    KeyDownForPlayer(game, actions, i, keyCode);
  }
}

void PlayerMouseDown(const Game& game, PlayerActions& actions, const TableLayout& layout, int x,
                     int y) {
  for (int i = 0; i < 2; ++i) {
    if (!game.IsMousePlayer(i) || !game.TakesActionFrom(i)) continue;
    if (layout.HitPile(game, x, y, i)) {
      actions.Act({i, ActionKind::DrawOrSpit});
      return;
    }
    // The other player's draw pile is not his: nothing happens, but he is
    // told where his own lies, once the refusal is over like any move's.
    if (layout.HitPile(game, x, y, 1 - i)) {
      const GameChange refusal(game);
      const int selected = game.SelectedRow[i];
      game.View().MoveRefused(
          {.player = i,
           .reason = Refusal::OthersDrawPile,
           .card = selected == -1 ? kNoCard : game.TopCard(RowPile(i, selected, 1))});
      return;
    }
    if (const int k = PlayPileAt(game, layout, x, y); k != -1) {
      actions.Act({i, ActionKind::PlayOnPile, k});
      return;
    }
    if (const int r = RowAt(game, layout, i, x, y); r != -1) {
      actions.Act({i, ActionKind::SelectRow, r});
      return;
    }
  }
}

int PlayPileAt(const Game& game, const TableLayout& layout, int x, int y) {
  for (int k = 0; k < 2; ++k)
    if (layout.HitPile(game, x, y, kPlayPile1 + k)) return k;
  return -1;
}

int RowAt(const Game& game, const TableLayout& layout, int player, int x, int y) {
  for (int r = 0; r < kRowCount; ++r) {
    const int faceUp = RowPile(player, r, 1);
    if (layout.HitPile(game, x, y, RowPile(player, r, 0)) ||
        (game.PileCount(faceUp) > 0 && layout.HitPile(game, x, y, faceUp)))
      return r;
  }
  return -1;
}

}  // namespace tavik
