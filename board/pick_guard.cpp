#include "board/pick_guard.h"

#include <utility>

#include "engine/game.h"

namespace tavik {

bool AimsAtPlayPile(const PlayerAction& action) {
  switch (action.kind) {
    case ActionKind::PlayOnPile:
    case ActionKind::PickPlayPile: return true;
    case ActionKind::MoveCursor: return action.target == kPlayPile1 || action.target == kPlayPile2;
    case ActionKind::SelectRow:
    case ActionKind::DrawOrSpit: return false;
  }
  return false;
}

PickGuard::PickGuard(const Game& game, PlayerActions& actions,
                     std::function<Clock::time_point()> now)
    : game_(game), actions_(actions), now_(std::move(now)) {}

void PickGuard::GameChanged() {
  const int winner = game_.RoundWinner;
  if (winner != 0 && winner != seenWinner_) wonAt_ = now_();
  seenWinner_ = winner;
}

bool PickGuard::Guarding() const {
  return game_.RoundWinner != 0 && now_() - wonAt_ < kPickGuardTime;
}

// A win this screen has not been told of yet (an action inside the change
// that won the round) starts the guard now.
void PickGuard::Act(const PlayerAction& action) {
  GameChanged();
  if (AimsAtPlayPile(action) && Guarding()) return;
  actions_.Act(action);
  GameChanged();
}

}  // namespace tavik
