#pragma once
// The moment a round is won. For a short while after the winning card, the
// keys and clicks that aim at a play pile are taken as meant for that card
// (a player racing for his last card presses on) and go nowhere, so the
// winner picks a play pile only when he means to. Every screen keeps its own
// guard, where its player's input leaves it: a player at another machine is
// guarded on his own screen, from the moment the win reaches it.

#include <chrono>
#include <functional>

#include "engine/player_actions.h"

namespace tavik {

class Game;

// How long after the winning card no play pile is picked.
constexpr std::chrono::milliseconds kPickGuardTime{500};

class PickGuard final : public PlayerActions {
 public:
  using Clock = std::chrono::steady_clock;

  // Passes `game`'s players' actions on to `actions`; `now` tells the time.
  PickGuard(const Game& game, PlayerActions& actions,
            std::function<Clock::time_point()> now = &Clock::now);

  // After every change of the game: notes the moment a round was won.
  void GameChanged();
  // True while an action aimed at a play pile is held back.
  bool Guarding() const;

  void Act(const PlayerAction& action) override;

 private:
  const Game& game_;
  PlayerActions& actions_;
  std::function<Clock::time_point()> now_;
  int seenWinner_ = 0;  // the game's RoundWinner when last looked at
  Clock::time_point wonAt_{};
};

// Whether the action could take a play pile while a round's winner picks:
// a click or Select on a play pile, or a key that puts the cursor on one.
bool AimsAtPlayPile(const PlayerAction& action);

}  // namespace tavik
