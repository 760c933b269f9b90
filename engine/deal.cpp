#include <algorithm>

#include "engine/game.h"
#include "engine/invariants.h"

namespace tavik {

namespace {

// A uniform position in [0, n): guards against r * n rounding up to n.
int RandomIndex(RandomSource& random, int n) {
  return std::min(n - 1, static_cast<int>(random.NextUniform() * n));
}

}  // namespace

void Game::ShufflePile(int pile) {
  const int n = PileCount(pile);
  if (n < 2) return;
  const int s = pileStart_[pile];
  for (int times = 0; times < settings.ShuffleTimes; ++times) {
    const int a = s + RandomIndex(random_, n);
    int b;
    do {
      b = s + RandomIndex(random_, n);
    } while (b == a);
    SwapCards(a, b);
  }
}

// Pass i puts a face-up card on row i and a face-down card on every later row,
// the two players alternating card by card. A player who runs out gets the top
// face-down card turned up on every row left without a face-up card.
void Game::DealRows() {
  const GameChange change(*this);
  int shortPlayer = -1;
  for (int i = 0; i < kRowCount; ++i)
    for (int j = i; j < kRowCount; ++j)
      for (int p = 0; p < 2; ++p) {
        if (PileCount(p) == 0)
          shortPlayer = p;
        else
          TransferCard(p, RowPile(p, j, j == i ? 1 : 0));
      }
  if (shortPlayer != -1) {
    for (int r = 0; r < kRowCount; ++r) {
      const int faceDown = RowPile(shortPlayer, r, 0);
      const int faceUp = RowPile(shortPlayer, r, 1);
      if (PileCount(faceUp) == 0 && PileCount(faceDown) > 0) TransferCard(faceDown, faceUp);
    }
  }
  SetPlayEnabled(true);
}

void Game::EndGame() {
  const GameChange change(*this);
  if (!gameInProgress_) return;
  if (paused_) TogglePause();
  SetTimerEnabled(GameTimer::Spit, false);
  // A countdown's digit is drawn by exclusive-or: drawn again, it is gone.
  if (SpitCountdown > 0 && SpitCountdown < 4) view_.DrawSpitDigit();
  SpitCountdown = 0;
  SetPlayEnabled(false);
  SetGameInProgress(false);
}

void Game::StartNewGame() {
  const GameChange change(*this);
  // Unpausing here must not let the computer answer a spit request of the
  // game that is being thrown away.
  if (paused_) TogglePause();
  RoundCount = 0;
  RoundStarted = false;
  RoundWinner = 0;
  LastRoundWinner = 0;
  SetTimerEnabled(GameTimer::Spit, false);
  SpitCountdown = 0;
  HallOfFameLoss = FameLoss::None;
  if (ComputerPlayerIndex() != kNoPlayer) OpenHallOfFame();
  MatchStep = kFirstSpeedStep;
  LowestMatchedSpeed.reset();
  HumanWonLast.reset();
  Notice.reset();
  SetGameInProgress(true);
  SetPlayEnabled(false);
  for (int p = 0; p < 2; ++p) {
    WantsSpit[p] = false;
    SelectedRow[p] = -1;
  }

  // Only the very first deal finds an empty table; a loaded game shows cards
  // even though nothing has been dealt yet.
  const bool tableShowsCards = TableDealtBefore || PileCount(0, kPlayPile2) > 0;
  for (int p = 0; p <= kPlayPile2; ++p) pileStart_[p] = kCardCount;
  if (tableShowsCards) view_.RedrawTable();
  TableDealtBefore = true;

  ShufflePile(kDeckPile);
  for (int i = 0; i < kCardCount; ++i) {
    MoveTopCard(kDeckPile, i % 2);
    view_.DrawPileCard(i % 2, -1);
  }
  DealRows();
  SetPlayEnabled(true);
}

}  // namespace tavik
