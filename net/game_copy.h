#pragma once
// A game's state as the host sends it, and the guest's copy of it. The guest
// sits at Player 2's place of the host's table, but sees the table turned
// round: his own rows at the bottom, his draw pile on his side. His copy of
// the game is the host's game seen from the other side: the seats change
// places, each player's rows run the other way, and the play piles change
// sides. Turning round twice gives back what was turned.

#include "engine/game.h"
#include "net/protocol.h"

namespace tavik::net {

// A table with no game, played by `controlMode`: every card in the deck,
// nothing asked, nothing on.
GameState EmptyTableState(int16_t controlMode);

int TurnedPile(int pile);  // -1 (the deck or no pile) stays -1
GameState TurnedRound(const GameState& state);
PlayerAction TurnedRound(const PlayerAction& action);
RefusedMove TurnedRound(const RefusedMove& move);

}  // namespace tavik::net
