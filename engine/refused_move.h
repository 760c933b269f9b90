#pragma once
// A move the rules turned down. The game does nothing for it, as always; the
// view is told why, so that it can say so to the players.

#include "engine/piles.h"

namespace tavik {

enum class Refusal {
  AskedForSpit,     // a row action while the player's own spit request stands
  NothingSelected,  // a play pile chosen before a card of the rows
  EmptyPlayPile,    // a play onto a play pile that no spit has started
  NotNeighbours,    // the card's rank is not next to the play pile's
  OthersDrawPile,   // a click on the other player's draw pile (the table's input tells)
  // In a network game: since the player chose his card, the other player
  // covered the card it would have gone on. He lost a race, whatever the
  // rule says of the card on top now.
  Beaten,
};

struct RefusedMove {
  int player = 0;
  Refusal reason = Refusal::NotNeighbours;
  int playPile = -1;   // the play pile chosen (22 or 23); -1 for a row action
  int card = kNoCard;  // the selected card; kNoCard when none was selected
  int onto = kNoCard;  // the play pile's top card; kNoCard when it is empty
};

}  // namespace tavik
