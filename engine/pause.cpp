#include "engine/game.h"
#include "engine/invariants.h"

namespace tavik {

void Game::PauseCommand() {
  const GameChange change(*this);
  TogglePause();
  if (!paused_) CallComputerAnswerSpit();
}

void Game::Pause() {
  if (Running()) PauseCommand();
}

void Game::Resume() {
  if (paused_) PauseCommand();
}

void Game::TogglePause() {
  paused_ = !paused_;

  // The pointer shows the mouse player's cursor only while he may act: not
  // while he lost a round and the winner picks, and not while play is off
  // (a countdown, a finished game).
  const bool mouseMayAct =
      (IsMousePlayer(1) && RoundWinner != 1) || (IsMousePlayer(0) && RoundWinner != 2);
  view_.SetCustomPointer(!paused_ && playEnabled_ && mouseMayAct);

  if (paused_) {
    for (int pile : CursorPile)
      if (pile != -1) view_.DrawPileCard(pile, -1);  // drawn paused: the cursor goes
  }
  view_.SetPauseCaption(paused_);

  // Both pictures are exclusive-or: the digit and the pause notice swap in a
  // fixed order so that each is drawn exactly twice.
  if (SpitCountdown <= 0) {
    view_.DrawPausedPicture();
  } else if (paused_) {
    view_.DrawSpitDigit();
    view_.DrawPausedPicture();
  } else {
    view_.DrawPausedPicture();
    view_.DrawSpitDigit();
  }
  if (paused_) return;

  for (int i = 0; i < 2; ++i)
    if (RoundWinner != 2 - i && CursorPile[i] != -1) view_.DrawPileCard(CursorPile[i], -1);
}

}  // namespace tavik
