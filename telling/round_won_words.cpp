#include "telling/round_won_words.h"

#include <QCoreApplication>

#include "engine/game.h"

namespace tavik {

namespace {

QString WinnerWords(const Game& game, const StatusReader& reader) {
  const int winner = game.RoundWinner - 1;
  const QString round = QString::number(game.RoundCount);
  if (winner == ReadingSeat(game, reader)) {
    //: Large over the table when the reader has emptied his rows: %1 the round. He now takes
    //: one of the two play piles in the middle into his draw pile.
    return QCoreApplication::translate("RoundWonWords", "You win round %1: pick a play pile")
        .arg(round);
  }
  if (winner == game.ComputerPlayerIndex()) {
    //: Large over the table when the computer player has won a round: %1 the round.
    return QCoreApplication::translate("RoundWonWords", "The computer wins round %1").arg(round);
  }
  if (IsPlayer(reader.you)) {
    //: Large over the table when the player at the other machine has won a round: %1 his
    //: name, %2 the round. He now picks one of the play piles.
    return QCoreApplication::translate("RoundWonWords", "%1 wins round %2")
        .arg(QString::fromStdString(reader.otherName), round);
  }
  //: Large over the table when one of two people at one computer has won a round: %1 his
  //: number (1 at the bottom, 2 at the top), %2 the round. He now takes one of the two play
  //: piles in the middle into his draw pile.
  return QCoreApplication::translate("RoundWonWords", "Player %1 wins round %2: pick a play pile")
      .arg(QString::number(winner + 1), round);
}

}  // namespace

QString RoundWonWords(const Game& game, const StatusReader& reader) {
  if (game.RoundWinner == 0) return {};
  return WinnerWords(game, reader);
}

}  // namespace tavik
