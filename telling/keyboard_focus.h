#pragma once
// Which keyboard cursor a listening player follows: the one that moved last,
// so that with two keyboard players the pile said is the one just reached.

#include <array>

namespace tavik {

class Game;

class KeyboardFocus {
 public:
  // Starts from the cursors as they stand, on the first keyboard player's.
  explicit KeyboardFocus(const Game& game);

  // True when a cursor reached a pile since the last call: the focus is
  // then on it.
  bool Follow(const Game& game);
  // The pile the focus is on, or -1 while no cursor is shown.
  int Pile(const Game& game) const;

 private:
  std::array<int, 2> cursor_{-1, -1};
  int player_ = 0;
};

}  // namespace tavik
