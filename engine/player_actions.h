#pragma once
// What a player does to the game, whatever moves him: the mouse, his keys,
// the computer player, or a player at another machine. Each action names the
// seat that takes it; the game decides whether that seat may act now.

#include <cstdint>

namespace tavik {

enum class ActionKind : uint8_t {
  SelectRow,     // target: the row, 0..4 (select, turn up, join, move into an empty row)
  PlayOnPile,    // target: the play pile, 0 or 1 (a round winner takes it instead)
  DrawOrSpit,    // no target: ask for a spit, or withdraw the request
  PickPlayPile,  // target: the play pile the round winner takes, 0 or 1
  MoveCursor,    // target: the pile the keyboard cursor goes to
};

struct PlayerAction {
  int seat = 0;  // 0: Player 1 (bottom), 1: Player 2 (top)
  ActionKind kind = ActionKind::DrawOrSpit;
  int target = 0;

  friend bool operator==(const PlayerAction&, const PlayerAction&) = default;
};

// Where every player's action goes. The game applies actions itself; a game
// session passes them on to its game.
class PlayerActions {
 public:
  virtual ~PlayerActions() = default;
  virtual void Act(const PlayerAction& action) = 0;
};

}  // namespace tavik
