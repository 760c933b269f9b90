#include "engine/game.h"
#include "engine/invariants.h"

namespace tavik {

void Game::RowAction(int player, int row) {
  const GameChange change(*this);
  if (!IsPlayer(player) || !IsRow(row)) return;
  if (RoundWinner > 0) return;
  if (WantsSpit[player]) {
    view_.MoveRefused({.player = player, .reason = Refusal::AskedForSpit});
    return;
  }
  const int selected = SelectedRow[player];
  const int faceDown = RowPile(player, row, 0);
  const int faceUp = faceDown + 1;
  const bool rowEmpty = PileCount(faceDown, faceUp) == 0;

  if (selected == -1) {
    if (rowEmpty) return;
    if (PileCount(faceUp) > 0) {
      SelectedRow[player] = static_cast<int16_t>(row);  // select
      topsWhenChosen_[player] = {TopCard(kPlayPile1), TopCard(kPlayPile2)};
    } else {
      MoveTopCard(faceDown, faceUp);  // turn up where the card lay: nothing to erase
    }
    view_.DrawPileCard(faceUp, -1);
    return;
  }

  const int selectedFaceUp = RowPile(player, selected, 1);
  if (!rowEmpty && PileCount(faceUp) == 0) {
    RowAction(player, selected);  // deselect
    RowAction(player, row);       // turn up
  } else if (!rowEmpty && row == selected) {
    SelectedRow[player] = -1;  // deselect
    view_.DrawPileCard(faceUp, -1);
  } else if (!rowEmpty && Rank(BottomCard(faceUp)) != Rank(BottomCard(selectedFaceUp))) {
    RowAction(player, selected);  // deselect
    RowAction(player, row);       // select the other row
  } else {
    // Join equal ranks, or move into an empty row; the stack travels card by
    // card and the selected row keeps its face-down cards.
    SelectedRow[player] = -1;
    while (PileCount(selectedFaceUp) > 0) TransferCard(selectedFaceUp, faceUp);
  }
}

void Game::PlayAction(int player, int k) {
  const GameChange change(*this);
  if (!IsPlayer(player) || !IsPlayPileIndex(k)) return;
  if (RoundWinner > 0) {
    TakePlayPile(k);
    return;
  }
  const int playPile = kPlayPile1 + k;
  const int selected = SelectedRow[player];
  if (selected == -1) {
    view_.MoveRefused({.player = player, .reason = Refusal::NothingSelected, .playPile = playPile});
    return;
  }
  const int rowPile = RowPile(player, selected, 1);
  const int card = TopCard(rowPile);
  const int onto = TopCard(playPile);  // none until a spit starts the pile
  if (!FitsPlayPile(card, k)) {
    const Refusal reason = onto == kNoCard                   ? Refusal::EmptyPlayPile
                           : LostRace(player, k, card, onto) ? Refusal::Beaten
                                                             : Refusal::NotNeighbours;
    view_.MoveRefused(
        {.player = player, .reason = reason, .playPile = playPile, .card = card, .onto = onto});
    return;
  }
  SelectedRow[player] = -1;
  lastPlay_[static_cast<size_t>(k)] = {player, card, onto};
  TransferCard(rowPile, playPile);
  if (PileCount(RowPile(player, 0, 0), RowPile(player, 4, 1)) == 0) EndRoundAfterPlay(player);
}

bool Game::LostRace(int player, int k, int card, int onto) const {
  const LastPlay& last = lastPlay_[static_cast<size_t>(k)];
  return tellRaces_ && last.player == 1 - player && last.card == onto &&
         last.covered == topsWhenChosen_[static_cast<size_t>(player)][static_cast<size_t>(k)] &&
         last.covered != kNoCard && AreNeighbours(Rank(last.covered), Rank(card));
}

}  // namespace tavik
