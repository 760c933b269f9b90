// What the game's state says about where it stands: its phase, its winner,
// and whether a refused move still describes the table.

#include "engine/game.h"

namespace tavik {

bool Game::FitsPlayPile(int card, int k) const {
  const int onto = TopCard(kPlayPile1 + k);
  return card != kNoCard && onto != kNoCard && AreNeighbours(Rank(onto), Rank(card));
}

int Game::RowCards(int player) const {
  return PileCount(RowPile(player, 0, 0), RowPile(player, kRowCount - 1, 1));
}

// While the winner's message is up and after it: his rows and draw pile are
// empty and his last card lies on a play pile (a deal, when rows are empty
// too, has both play piles empty).
int Game::GameWinner() const {
  if (playEnabled_ || RoundWinner > 0 || PileCount(kDeckPile) > 0 ||
      PileCount(kPlayPile1, kPlayPile2) == 0)
    return -1;
  for (int p = 0; p < 2; ++p)
    if (PileCount(p) == 0 && RowCards(p) == 0) return p;
  return -1;
}

GamePhase Game::Phase() const {
  if (!gameInProgress_ && PileCount(kDeckPile) == kCardCount) return GamePhase::NoGame;
  if (GameWinner() != -1) return GamePhase::GameWon;
  if (!gameInProgress_) return PileCount(0, 1) == 0 ? GamePhase::GameDrawn : GamePhase::GameOver;
  if (paused_) return GamePhase::Paused;
  if (SpitCountdown > 0) return GamePhase::Countdown;
  if (!playEnabled_) return RoundWinner > 0 ? GamePhase::Gathering : GamePhase::Dealing;
  if (RoundWinner > 0) return GamePhase::Picking;
  if (WantsSpit[0] != WantsSpit[1]) return GamePhase::OneAsked;
  if (!RoundStarted) return GamePhase::RoundStart;
  return GamePhase::Play;
}

std::optional<int> Game::SelectionAfter(int player, int row) const {
  if (!TakesActionFrom(player) || !IsRow(row) || RoundWinner > 0 || WantsSpit[player])
    return std::nullopt;
  const int faceUp = RowPile(player, row, 1);
  if (PileCount(faceUp) == 0) return std::nullopt;  // empty, or a card to turn up
  const int selected = SelectedRow[player];
  if (selected == -1) return row;
  if (row == selected) return -1;
  if (Rank(BottomCard(faceUp)) != Rank(BottomCard(RowPile(player, selected, 1)))) return row;
  return std::nullopt;  // equal ranks join
}

bool Game::RefusalStillHolds(const RefusedMove& move) const {
  if (!IsPlayer(move.player) || paused_ || !playEnabled_ || RoundWinner > 0) return false;
  const int selected = SelectedRow[move.player];
  const int selectedCard = selected == -1 ? kNoCard : TopCard(RowPile(move.player, selected, 1));
  switch (move.reason) {
    case Refusal::AskedForSpit: return WantsSpit[move.player];
    case Refusal::NothingSelected: return selected == -1 && !WantsSpit[move.player];
    case Refusal::EmptyPlayPile:
    case Refusal::NotNeighbours:
    case Refusal::Beaten: return selectedCard == move.card && TopCard(move.playPile) == move.onto;
    case Refusal::OthersDrawPile:
      // Until he asks for a spit or chooses another card.
      return !WantsSpit[move.player] && selectedCard == move.card;
  }
  return false;
}

}  // namespace tavik
