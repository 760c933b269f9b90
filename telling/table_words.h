#pragma once
// The table in words, for a player who listens rather than looks: each card
// and pile as a screen reader or the program's own speech says it, the whole
// table at once, and the cards each side has left. Made from the game's state
// alone; the players are named after the control mode: "you" and the
// computer against the computer, "Player 1" and "Player 2" when two people
// play. In the language the program speaks.

#include <string>

namespace tavik {

class Game;

// "7 of hearts", "queen of spades", "ace of clubs".
std::string CardName(int card);
// "ace", "7", "jack": a rank (0 for the ace) as a card's name says it.
std::string SpokenRank(int rank);

// The player addressed as "you": the one human against the computer;
// kNoPlayer when two people play.
int Listener(const Game& game);
// "You", "Computer", "Player 1".
std::string PlayerName(const Game& game, int player);

// A pile a player sees or acts on: a draw pile, a row (by either of its
// piles) or a play pile. "Your row 3: 7 of hearts on 2 face-down cards",
// "Left play pile: 9 of clubs, 14 cards", "Computer's draw pile: 11 cards,
// asks for a spit", "Your row 5: empty"; a selected row ends in ", selected".
// Any other pile: an empty text.
std::string PileName(const Game& game, int pile);

// Both play piles, then each player's rows and draw pile, the player who is
// "you" first.
std::string TableInWords(const Game& game);
// The round, and the cards each side holds in his draw pile and his rows.
std::string CardsLeftInWords(const Game& game);

}  // namespace tavik
