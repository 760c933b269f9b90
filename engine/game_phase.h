#pragma once
// Where the game stands, as far as the players must know it.

namespace tavik {

enum class GamePhase {
  NoGame,     // nothing dealt since the program started
  GameWon,    // a player emptied his rows and his draw pile
  GameDrawn,  // both draw piles ran out at a spit
  GameOver,   // no game runs for any other reason
  Paused,
  Countdown,   // both asked: the spit digits count down
  Dealing,     // a new game's or a new round's cards go out
  Gathering,   // the round winner's pick is being taken in
  Picking,     // the round winner must pick a play pile
  OneAsked,    // one player asks for a spit and waits for the other
  RoundStart,  // the play piles wait for the round's first spit
  Play,
};

}  // namespace tavik
