#include "engine/backs.h"
#include "engine/game.h"
#include "engine/invariants.h"

namespace tavik {

Seats Game::Seating() const { return SeatsOf(settings.ControlMode); }

bool Game::IsKeyboardPlayer(int n) const {
  return IsPlayer(n) && Seating()[static_cast<size_t>(n)] == SeatControl::Keys;
}

bool Game::IsMousePlayer(int n) const {
  return IsPlayer(n) && Seating()[static_cast<size_t>(n)] == SeatControl::Mouse;
}

int Game::ComputerPlayerIndex() const { return ComputerSeat(Seating()); }

bool Game::IsAnimatedBack() const { return MotionOfBack(settings.DeckBack) != BackMotion::Still; }

void Game::SetGameInProgress(bool flag) {
  gameInProgress_ = flag;
  view_.SetGameMenuItemsEnabled(flag);
}

// Input, the computer, the keyboard cursors, the mouse pointer and the back
// animation go on and off together.
void Game::SetPlayEnabled(bool flag) {
  playEnabled_ = flag;
  if (ComputerPlayerIndex() != kNoPlayer) {
    SetTimerEnabled(GameTimer::Computer, flag);
    if (flag) ComputerPileParity = 0;
  }
  if (!paused_) view_.SetCustomPointer(flag && (IsMousePlayer(0) || IsMousePlayer(1)));
  for (int i = 0; i < 2; ++i) {
    if (flag) {
      const int left = CursorPile[i];
      if (IsKeyboardPlayer(i)) {
        CursorPile[i] = static_cast<int16_t>(i);
        if (!paused_) view_.DrawPileCard(i, -1);
      } else {
        CursorPile[i] = -1;
      }
      // Play switched on while it was on already (the options dialog's OK):
      // the cursor leaves no picture on the pile it was on.
      if (left != -1 && left != CursorPile[i]) view_.DrawPileCard(left, -1);
    } else {
      if (CursorPile[i] != -1) {
        const int pile = CursorPile[i];
        CursorPile[i] = -1;
        view_.DrawPileCard(pile, -1);
      }
      AnimFrame[i] = -1;
      AnimDelay[i] = 0;
    }
  }
  SetTimerEnabled(GameTimer::Animate, flag && IsAnimatedBack());
}

bool Game::IsTimerEnabled(GameTimer timer) const { return timerEnabled_[static_cast<int>(timer)]; }

void Game::SetTimerEnabled(GameTimer timer, bool enabled) {
  timerEnabled_[static_cast<int>(timer)] = enabled;
  view_.SetTimerEnabled(timer, enabled);
}

// A spit countdown keeps play off: cards moving under its digit, which is
// drawn by exclusive-or, would leave marks on the table. Its last tick
// switches play on.
void Game::SeatPlayers(const Seats& seats) {
  const GameChange change(*this);
  if (seats != Seating()) ChangeSeats(seats);
  if (gameInProgress_ && SpitCountdown == 0) SetPlayEnabled(true);
  SetTimerEnabled(GameTimer::Computer,
                  gameInProgress_ && ComputerPlayerIndex() != kNoPlayer && playEnabled_);
}

// The hall of fame stays open only to the game against the same computer
// player; one that was closed opens to a game before its first spit. Standing
// requests and selections are withdrawn, and play is off.
void Game::ChangeSeats(const Seats& seats) {
  const std::optional<int16_t> mode = ControlModeOf(seats);
  if (!mode) return;
  const int oldComputer = ComputerPlayerIndex();
  settings.ControlMode = *mode;
  if (HallOfFameEligible) {
    if (ComputerPlayerIndex() != oldComputer) CloseHallOfFame(FameLoss::PlayersChanged);
  } else if (gameInProgress_ && RoundCount == 0 && ComputerPlayerIndex() != kNoPlayer) {
    OpenHallOfFame();
  }
  SetPlayEnabled(false);
  for (int n = 0; n < 2; ++n) {
    if (WantsSpit[n]) {
      WantsSpit[n] = false;
      view_.DrawPileCard(n, -1);
    } else if (SelectedRow[n] != -1) {
      const int row = SelectedRow[n];
      SelectedRow[n] = -1;
      view_.DrawPileCard(RowPile(n, row, 1), -1);
    }
  }
}

void Game::CallComputerAnswerSpit() {
  if (ComputerPlayerIndex() != kNoPlayer && computer_ != nullptr) computer_->ComputerAnswerSpit();
}

}  // namespace tavik
