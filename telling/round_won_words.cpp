#include "telling/round_won_words.h"

#include <QCoreApplication>

#include "engine/game.h"

namespace tavik {

namespace {

// Who reads the table at this screen and who the other player is.
QString WinnerWords(const Game& game, const QString& otherName) {
  const int winner = game.RoundWinner - 1;
  const QString round = QString::number(game.RoundCount);
  const int computer = game.ComputerPlayerIndex();
  // This machine's player sits in Player 1's seat in a game across two
  // machines; against the computer the reader is the other seat.
  const int reader = !otherName.isEmpty() ? 0 : computer != kNoPlayer ? 1 - computer : kNoPlayer;
  if (winner == reader) {
    //: Large over the table when the reader has emptied his rows: %1 the round. He now takes
    //: one of the two play piles in the middle into his draw pile.
    return QCoreApplication::translate("RoundWonWords", "You win round %1: pick a play pile")
        .arg(round);
  }
  if (winner == computer) {
    //: Large over the table when the computer player has won a round: %1 the round.
    return QCoreApplication::translate("RoundWonWords", "The computer wins round %1").arg(round);
  }
  if (!otherName.isEmpty()) {
    //: Large over the table when the player at the other machine has won a round: %1 his
    //: name, %2 the round. He now picks one of the play piles.
    return QCoreApplication::translate("RoundWonWords", "%1 wins round %2").arg(otherName, round);
  }
  //: Large over the table when one of two people at one computer has won a round: %1 his
  //: number (1 at the bottom, 2 at the top), %2 the round. He now takes one of the two play
  //: piles in the middle into his draw pile.
  return QCoreApplication::translate("RoundWonWords", "Player %1 wins round %2: pick a play pile")
      .arg(QString::number(winner + 1), round);
}

}  // namespace

QString RoundWonWords(const Game& game, const QString& otherName) {
  if (game.RoundWinner == 0) return {};
  return WinnerWords(game, otherName);
}

}  // namespace tavik
