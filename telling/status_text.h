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

// Who reads the status bar. On one machine nobody in particular: both
// players are named by number and side, unless one plays against the
// computer, who reads it as "you". In a network game the player of seat
// `you` reads it and the other is named `otherName`; his keys, at the other
// machine, are not known here.
struct StatusReader {
  int you = -1;
  std::string otherName;
};

// The seat of the player who reads: `reader.you` in a network game, else
// the one human against the computer; -1 when two people share the screen.
int ReadingSeat(const Game& game, const StatusReader& reader);

// The refusal, when given, takes the message's place while it still holds
// (Game::RefusalStillHolds); one that no longer holds is not shown again.
StatusText GameStatusText(const Game& game, const std::optional<RefusedMove>& refusal = {},
                          const StatusReader& reader = {});

// Ranks as the status bar shows them ("A", "J") or as a voice says them
// ("ace", "jack"): a screen reader reads a lone "A" as the article.
enum class RankStyle { Letters, Words };

// Why `move` was refused, naming its player `who` ("Player 1 (Bottom)" on the
// status bar, "You" to a player who listens): "who: 7 does not go on J"; or
// for a race lost, the other player, `winner`: "winner was faster to the
// left pile". A draw pile of the other player's is his by number.
std::string RefusalText(const Game& game, const RefusedMove& move, const std::string& who,
                        const std::string& winner, RankStyle style);

}  // namespace tavik
