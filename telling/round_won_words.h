#pragma once
// The words shown large over the table while a round's winner picks a play
// pile, in the language the program speaks. They name the winner as the
// person at this screen reads them: "You" for the one human against the
// computer, or for this machine's player in a game across two machines,
// whose other player is named by his own name; "Player 1" or "Player 2"
// when two people play at one computer.

#include <QString>

#include "telling/status_text.h"

namespace tavik {

// "You win round 3: pick a play pile", "The computer wins round 3",
// "Anna wins round 3", "Player 2 wins round 3: pick a play pile", for the
// reader the status bar has. Empty while nobody picks a play pile.
QString RoundWonWords(const Game& game, const StatusReader& reader = {});

}  // namespace tavik
