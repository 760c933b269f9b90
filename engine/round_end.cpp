#include <string>

#include "engine/game.h"
#include "engine/invariants.h"
#include "engine/winner_message.h"

namespace tavik {

namespace {

constexpr const char* kCongratulations = "Congratulations";

// "Player 2 (Top) is the winner after ": what names the seat.
std::string WinnerOpening(int player) {
  const std::string name = player == 0 ? "Bottom" : "Top";
  return "Player " + std::to_string(player + 1) + " (" + name + ") is the winner after ";
}

}  // namespace

Message WinnerMessage(int player, int rounds) {
  return {WinnerOpening(player) + std::to_string(rounds) + " rounds!", kCongratulations,
          MessageIcon::Exclamation, MessageButtons::Ok};
}

Message SeenFromTheOtherSide(const Message& message) {
  if (message.title != kCongratulations) return message;
  for (int player = 0; player < 2; ++player) {
    const std::string opening = WinnerOpening(player);
    if (!message.text.starts_with(opening)) continue;
    Message turned = message;
    turned.text = WinnerOpening(1 - player) + message.text.substr(opening.size());
    return turned;
  }
  return message;
}

// The smaller play pile, the player's own on a tie.
int Game::ComputerPickPile(int player) const {
  return PileCount(kPlayPile1 + player) <= PileCount(kPlayPile2 - player) ? player : 1 - player;
}

void Game::EndRoundAfterPlay(int p) {
  const int opponent = 1 - p;
  if (WantsSpit[opponent]) DrawAction(opponent);  // withdraw the request
  if (SelectedRow[opponent] != -1) RowAction(opponent, SelectedRow[opponent]);  // deselect
  RoundStarted = false;
  LastRoundWinner = static_cast<int16_t>(p + 1);

  const bool bothPlayPilesHoldCards = PileCount(kPlayPile1) > 0 && PileCount(kPlayPile2) > 0;
  if (bothPlayPilesHoldCards || PileCount(p) > 0) {
    MatchComputerSpeed(p);
    RoundWinner = static_cast<int16_t>(p + 1);
    if (ComputerPlayerIndex() == p) {
      PlayAction(p, ComputerPickPile(p));
    } else if (IsMousePlayer(opponent)) {
      view_.SetCustomPointer(false);
    } else if (CursorPile[opponent] != -1) {
      const int pile = CursorPile[opponent];
      CursorPile[opponent] = -1;
      view_.DrawPileCard(pile, -1);
    }
    return;
  }

  SetPlayEnabled(false);
  view_.ShowMessage(WinnerMessage(p, RoundCount));
  if (HallOfFameEligible && p == 1 - ComputerPlayerIndex())
    view_.AddHallOfFameEntry(HallOfFameSpeed(), RoundCount);
  SetGameInProgress(false);
}

// The winner's pick lands on his draw pile in reversed order; the loser takes
// back his rows and the other play pile. Then both draw piles are shuffled and
// the next round is dealt.
void Game::TakePlayPile(int k) {
  const GameChange change(*this);
  if (RoundWinner == 0 || !IsPlayPileIndex(k)) return;  // nobody is picking
  const int winner = RoundWinner - 1;
  const int loser = 1 - winner;
  SetPlayEnabled(false);
  while (PileCount(kPlayPile1 + k) > 0) TransferCard(kPlayPile1 + k, winner);
  for (int r = 0; r < kRowCount; ++r)
    for (int faceUp : {1, 0}) {
      const int pile = RowPile(loser, r, faceUp);
      while (PileCount(pile) > 0) TransferCard(pile, loser);
    }
  while (PileCount(kPlayPile2 - k) > 0) TransferCard(kPlayPile2 - k, loser);
  RoundWinner = 0;
  ShufflePile(0);
  ShufflePile(1);
  DealRows();
}

}  // namespace tavik
