#pragma once
// What the status bar under the table says, made from the game's state and
// settings alone: what the game waits for, in plain words and with the keys
// or clicks that do it (or why a move was just refused), and the cards each
// side holds. It changes only when the game does.

#include <optional>
#include <string>

#include "engine/game.h"
#include "engine/refused_move.h"

namespace tavik {

struct StatusText {
  std::string message;  // what happens now and what the game waits for
  std::string counts;   // the round, each player's cards, the play piles
};

// The refusal, when given, takes the message's place while it still holds
// (Game::RefusalStillHolds); one that no longer holds is not shown again.
StatusText GameStatusText(const Game& game, const std::optional<RefusedMove>& refusal = {});

// Ranks as the status bar shows them ("A", "J") or as a voice says them
// ("ace", "jack"): a screen reader reads a lone "A" as the article.
enum class RankStyle { Letters, Words };

// Why `move` was refused, naming its player `who` ("Player 1 (Bottom)" on the
// status bar, "You" to a player who listens): "who: 7 does not go on J"; or
// for a race lost, the other player, `winner`: "winner was faster to the
// left pile".
std::string RefusalText(const Game& game, const RefusedMove& move, const std::string& who,
                        const std::string& winner, RankStyle style);

}  // namespace tavik
