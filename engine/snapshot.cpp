#include "engine/game.h"

namespace tavik {

GameSnapshot Game::Snapshot() const {
  GameSnapshot s;
  s.cardOrder = cardOrder_;
  s.pileStart = pileStart_.values;
  s.wantsSpit = WantsSpit;
  s.selectedRow = SelectedRow;
  s.cursorPile = CursorPile;
  s.gameInProgress = gameInProgress_;
  s.paused = paused_;
  s.playEnabled = playEnabled_;
  s.roundCount = RoundCount;
  s.roundStarted = RoundStarted;
  s.spitCountdown = SpitCountdown;
  s.roundWinner = RoundWinner;
  s.lastRoundWinner = LastRoundWinner;
  s.controlMode = settings.ControlMode;
  return s;
}

void Game::Restore(const GameSnapshot& s) {
  lastPlay_ = {};  // plays of another game are no races of this one
  cardOrder_ = s.cardOrder;
  pileStart_.values = s.pileStart;
  WantsSpit = s.wantsSpit;
  SelectedRow = s.selectedRow;
  CursorPile = s.cursorPile;
  gameInProgress_ = s.gameInProgress;
  paused_ = s.paused;
  playEnabled_ = s.playEnabled;
  RoundCount = s.roundCount;
  RoundStarted = s.roundStarted;
  SpitCountdown = s.spitCountdown;
  RoundWinner = s.roundWinner;
  LastRoundWinner = s.lastRoundWinner;
  settings.ControlMode = s.controlMode;
}

}  // namespace tavik
