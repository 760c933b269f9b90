#pragma once
// The words shown large over the table while a round's winner picks a play
// pile, in the language the program speaks. They name the winner as the
// person at this screen reads them: "You" for the one human against the
// computer, or for this machine's player in a game across two machines,
// whose other player is named by his own name; "Player 1" or "Player 2"
// when two people play at one computer.

#include <QString>

namespace tavik {

class Game;

// "You win round 3: pick a play pile", "The computer wins round 3",
// "Anna wins round 3", "Player 2 wins round 3: pick a play pile". `otherName`
// is the other machine's player in a game across two machines (this
// machine's player sits in Player 1's seat), and empty at one computer.
// Empty while nobody picks a play pile.
QString RoundWonWords(const Game& game, const QString& otherName = {});

}  // namespace tavik
