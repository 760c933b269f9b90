#include "engine/game.h"
#include "engine/invariants.h"

namespace tavik {

namespace {

const Message kDrawnGame{"It's a draw.", "Losers", MessageIcon::Exclamation, MessageButtons::Ok};

}  // namespace

void Game::DrawAction(int player) {
  const GameChange change(*this);
  if (!IsPlayer(player) || RoundWinner > 0) return;
  if (SelectedRow[player] != -1) RowAction(player, SelectedRow[player]);  // deselect
  WantsSpit[player] = !WantsSpit[player];
  view_.ToggleReadyMarker(player);
  // The computer may join at once; if it does, the spit has already begun
  // (or ended) inside this call and the checks below find nothing to do.
  CallComputerAnswerSpit();
  if (IsTimerEnabled(GameTimer::Spit)) return;
  if (!WantsSpit[0] || !WantsSpit[1]) return;

  if (!RoundStarted) {
    RoundStarted = true;
    ++RoundCount;
    LastRoundWinner = 0;
    Notice.reset();
  }
  SetPlayEnabled(false);
  if (PileCount(0, 1) == 0) {
    for (int i = 0; i < 2; ++i) {
      WantsSpit[i] = false;
      view_.ToggleReadyMarker(i);
    }
    SetPlayEnabled(false);
    SetGameInProgress(false);
    HallOfFameEligible = false;
    view_.ShowMessage(kDrawnGame);
    return;
  }
  SpitCountdown = 4;
  SetTimerEnabled(GameTimer::Spit, true);
  SpitTimerTick();
}

// One step of the countdown: the digit now shown is drawn again to remove it
// (exclusive-or), then the next digit, or the spit itself.
void Game::SpitTimerTick() {
  const GameChange change(*this);
  if (paused_) return;
  const int shown = SpitCountdown;
  if (shown < 4) view_.DrawSpitDigit();
  SpitCountdown = static_cast<int16_t>(settings.SpitDelay ? shown - 1 : 0);
  if (SpitCountdown != 0) {
    view_.DrawSpitDigit();
    return;
  }
  SetTimerEnabled(GameTimer::Spit, false);
  SetPlayEnabled(true);
  for (int i = 0; i < 2; ++i) {
    // A request withdrawn during the countdown (a new control mode) took its
    // marker with it: drawing the marker again would leave it on for good.
    const bool markerShown = WantsSpit[i];
    WantsSpit[i] = false;
    if (PileCount(i) > 0)
      TransferCard(i, kPlayPile1 + i);
    else if (markerShown)
      view_.ToggleReadyMarker(i);
  }
}

}  // namespace tavik
