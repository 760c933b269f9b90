#pragma once
// The facts the game's state keeps between two operations, and their check.
//
// Every operation that changes the game holds a GameChange. In a checked
// build (the engine built with TAVIK_CHECK_INVARIANTS: the test and sanitizer
// builds) the state is checked when the outermost one ends, and a broken fact
// stops the program with its name on stderr; in every build the view then
// hears that the change is over.

#include <string>

namespace tavik {

class Game;

// The name of the first broken fact; empty when the state holds together.
std::string BrokenInvariant(const Game& game);

// Stops the program (stderr, then abort) when a fact is broken.
void CheckInvariants(const Game& game);

// Whether this build checks.
bool InvariantsChecked();

// One operation that changes the game. Operations nest (a spit request
// deselects first, a play ends the round, the computer answers inside a
// request) and leave the state half done in between: only the outermost
// change of each game checks, when it ends, and then tells the view that the
// change is over. The game runs on one thread.
class GameChange {
 public:
  explicit GameChange(const Game& game);
  ~GameChange();
  GameChange(const GameChange&) = delete;
  GameChange& operator=(const GameChange&) = delete;

 private:
  const Game& game_;
};

}  // namespace tavik
