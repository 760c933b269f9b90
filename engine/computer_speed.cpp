// The computer's speed in a game, and what the hall of fame makes of it: a
// win counts only against the computer the game began with, at the speed it
// had before the first spit, or at the lowest one Match my speed gave it.
#include <algorithm>

#include "engine/game.h"

namespace tavik {

void Game::OpenHallOfFame() {
  HallOfFameEligible = true;
  HallOfFameLoss = FameLoss::None;
  LowestMatchedSpeed.reset();
}

void Game::CloseHallOfFame(FameLoss loss) {
  HallOfFameEligible = false;
  HallOfFameLoss = loss;
  Notice = GameNotice{NoticeKind::OutOfHallOfFame, settings.ComputerSpeed, loss};
}

// A new speed counts for the hall of fame only before the game's first spit.
void Game::ChangeComputerSpeed(int16_t speed) {
  settings.ComputerSpeed = speed;
  if (RoundCount != 0) {
    if (HallOfFameEligible) CloseHallOfFame(FameLoss::SpeedChanged);
  } else if (gameInProgress_ && ComputerPlayerIndex() != kNoPlayer) {
    OpenHallOfFame();
  }
}

void Game::MatchComputerSpeed(int winner) {
  const int computer = ComputerPlayerIndex();
  if (!settings.MatchSpeed || computer == kNoPlayer) return;
  const SpeedMatch matched =
      AfterRound({settings.ComputerSpeed, MatchStep, HumanWonLast}, winner != computer);
  MatchStep = matched.step;
  HumanWonLast = matched.humanWonLast;
  if (matched.speed == settings.ComputerSpeed) return;
  LowestMatchedSpeed =
      std::min({LowestMatchedSpeed.value_or(matched.speed), settings.ComputerSpeed, matched.speed});
  settings.ComputerSpeed = matched.speed;
  Notice = GameNotice{NoticeKind::ComputerSpeedMatched, matched.speed, FameLoss::None};
  view_.ComputerSpeedChanged();
}

}  // namespace tavik
