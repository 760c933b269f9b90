#include "telling/status_text.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "board/table_layout.h"
#include "kit/commands.h"
#include "persist/key_names.h"
#include "persist/key_tables.h"
#include "telling/table_words.h"

namespace tavik {

namespace {

const char* const kRankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// A rank as the status bar shows it, or as the table's words say it.
std::string RankName(int rank, RankStyle style) {
  return style == RankStyle::Words ? SpokenRank(rank) : kRankNames[rank];
}

std::string Who(int player) { return player == 0 ? "Player 1 (Bottom)" : "Player 2 (Top)"; }

// The end of the middle row where a player's draw pile lies.
std::string DrawPileSide(int player) {
  return kDrawPileColumn[player] > kDrawPileColumn[1 - player] ? "right" : "left";
}

// The mouse player's draw pile with its side: "his draw pile (right)".
std::string DrawPileWithSide(const char* whose, int player) {
  return std::string(whose) + " draw pile (" + DrawPileSide(player) + ")";
}

// A key as the players read it: the keys dialog's name, punctuation by its
// unshifted character, a one-character name in quotes.
std::string KeyLabel(int code) {
  const auto found = std::find(KeyCodeTable.begin(), KeyCodeTable.end(), code);
  if (found == KeyCodeTable.end()) return "an unnamed key";
  std::string name = KeyNames[static_cast<size_t>(std::distance(KeyCodeTable.begin(), found))];
  if (name.size() == 5 && name.compare(1, 3, " / ") == 0) name.resize(1);
  return name.size() == 1 ? "\"" + name + "\"" : name;
}

std::string Key(const Game& game, int player, KeyAction action) {
  return KeyLabel(game.settings.KeyBindings[player][action]);
}

// The keys that bring a keyboard player's cursor to his draw pile and act
// on it: only Select when the cursor is there already.
std::string DrawPileKeys(const Game& game, int player) {
  const std::string select = Key(game, player, kSelect);
  if (game.CursorPile[player] == player) return select;
  return Key(game, player, kDraw) + ", then " + select;
}

// How a human asks for a spit.
std::string HowToAsk(const Game& game, int player) {
  if (game.IsMousePlayer(player)) return "clicks " + DrawPileWithSide("his", player);
  return "presses " + DrawPileKeys(game, player);
}

bool NobodyIsTheComputer(const Game& game) { return game.ComputerPlayerIndex() == kNoPlayer; }

std::string NewGame() { return "Press " + ShortcutWords(Command::NewGame) + " for a new game"; }
// Two people play unless one side is the computer: a lone player must be told
// where to change that.
std::string AloneReminder() { return ". Alone? Options (" + ShortcutWords(Command::Options) + ")"; }
std::string PlayAlone() { return AloneReminder() + " lets the computer play"; }

std::string NoGameMessage(const Game& game) {
  if (NobodyIsTheComputer(game)) return NewGame() + PlayAlone();
  return NewGame() + " against the computer";
}

const char* const kControlNames[] = {"mouse", "keyboard", "computer"};

// Before the first game: who plays with what.
std::string Controls(const Game& game) {
  std::string controls;
  for (int p = 0; p < 2; ++p) {
    const int control = game.IsMousePlayer(p) ? 0 : game.IsKeyboardPlayer(p) ? 1 : 2;
    controls += (p == 0 ? "" : " \u00b7 ") + Who(p) + ": " + kControlNames[control];
  }
  return controls;
}

std::string WonMessage(const Game& game) {
  const int rounds = game.RoundCount;
  return Who(game.GameWinner()) + " won the game after " + std::to_string(rounds) +
         (rounds == 1 ? " round. " : " rounds. ") + NewGame();
}

std::string PickMessage(const Game& game) {
  const int winner = game.RoundWinner - 1;
  std::string how;
  if (game.IsMousePlayer(winner)) {
    how = " (click one)";
  } else if (game.IsKeyboardPlayer(winner)) {
    how = " (" + Key(game, winner, kPlay1) + " right or " + Key(game, winner, kPlay2) +
          " left, then " + Key(game, winner, kSelect) + ")";
  }
  return Who(winner) + " won the round: pick a play pile" + how + "; fewer cards are better";
}

std::string OneAskedMessage(const Game& game) {
  const int asking = game.WantsSpit[0] ? 0 : 1;
  const int waited = 1 - asking;
  const std::string asks = Who(asking) + " asks for a spit: ";
  if (game.ComputerPlayerIndex() == waited)
    return asks + "the computer joins when it has no move left";
  std::string message = asks + "waiting for " + Who(waited) +
                        (game.IsMousePlayer(waited) ? " to click " + DrawPileWithSide("his", waited)
                                                    : " (" + DrawPileKeys(game, waited) + ")");
  if (NobodyIsTheComputer(game)) message += AloneReminder();
  return message;
}

// The round about to start is named by the number it will have.
std::string RoundStartMessage(const Game& game) {
  std::string message =
      "Both ask for a spit to start round " + std::to_string(game.RoundCount + 1) + ":";
  const char* separator = " ";
  for (int p = 0; p < 2; ++p) {
    if (game.ComputerPlayerIndex() == p) continue;
    message += separator + Who(p) + " " + HowToAsk(game, p);
    separator = ", ";
  }
  return message;
}

// Against the computer the one human is told how he asks for a spit; two
// humans have each been told at the round's start.
std::string PlayMessage(const Game& game) {
  const std::string message = "Play a card one above or below a play pile's top card; stuck? ";
  const int computer = game.ComputerPlayerIndex();
  if (computer == kNoPlayer) return message + "Ask for a spit";
  const int human = 1 - computer;
  if (game.IsMousePlayer(human))
    return message + "Click " + DrawPileWithSide("your", human) + " for a spit";
  return message + "Ask for a spit (" + DrawPileKeys(game, human) + ")";
}

std::string PhaseMessage(const Game& game, GamePhase phase) {
  switch (phase) {
    case GamePhase::NoGame:
    case GamePhase::GameOver: return NoGameMessage(game);
    case GamePhase::GameWon: return WonMessage(game);
    case GamePhase::GameDrawn: return "A draw: both draw piles ran out. " + NewGame();
    case GamePhase::Paused: return "Paused. Press " + ShortcutWords(Command::Pause) + " to play on";
    case GamePhase::Countdown:
      return "Spit in " + std::to_string(std::min<int>(game.SpitCountdown, 3));
    case GamePhase::Dealing: return "Dealing the cards";
    case GamePhase::Gathering:
      return Who(game.RoundWinner - 1) + " won the round. Gathering the cards";
    case GamePhase::Picking: return PickMessage(game);
    case GamePhase::OneAsked: return OneAskedMessage(game);
    case GamePhase::RoundStart: return RoundStartMessage(game);
    case GamePhase::Play: return PlayMessage(game);
  }
  return {};
}

// "7 does not go on J or 3 (only on 6 or 8)": the other play pile is named
// too when the card does not go there either.
std::string NotNeighboursReason(const Game& game, const RefusedMove& move, RankStyle style) {
  const int rank = Rank(move.card);
  std::string reason =
      RankName(rank, style) + " does not go on " + RankName(Rank(move.onto), style);
  const int other = game.TopCard(kPlayPile1 + kPlayPile2 - move.playPile);
  if (other != kNoCard && Rank(other) != Rank(move.onto) && !AreNeighbours(Rank(other), rank))
    reason += " or " + RankName(Rank(other), style);
  const int below = (rank + 12) % 13;
  const int above = (rank + 1) % 13;
  return reason + " (only on " + RankName(below, style) + " or " + RankName(above, style) + ")";
}

}  // namespace

std::string RefusalText(const Game& game, const RefusedMove& move, const std::string& who,
                        const std::string& winner, RankStyle style) {
  switch (move.reason) {
    case Refusal::AskedForSpit:
      return who + " asked for a spit: take it back on the draw pile to play on";
    case Refusal::NothingSelected:
      return who + ": choose a card of your rows first, then the play pile";
    case Refusal::EmptyPlayPile: return who + ": that play pile is empty until a spit";
    case Refusal::NotNeighbours: return who + ": " + NotNeighboursReason(game, move, style);
    case Refusal::Beaten:
      return winner + " was faster to the " + PlayPileSide(move.playPile) + " pile";
    case Refusal::OthersDrawPile:
      return "That is Player " + std::to_string(2 - move.player) +
             "'s draw pile: yours is on the " + DrawPileSide(move.player);
  }
  return {};
}

namespace {

// The round as the save and load dialog counts it: a round begins with its
// first spit. Its result stays until the next one begins, so a round the
// computer won quickly does not pass unseen; the first line names the round
// to come.
std::string RoundPart(const Game& game) {
  const int round = game.RoundCount;
  const std::string shown = "Round " + std::to_string(round);
  if (game.RoundStarted) return shown;
  if (round == 0) return "Round 1 next";  // a new game's first deal
  if (game.LastRoundWinner > 0) return shown + " won by " + Who(game.LastRoundWinner - 1);
  return shown + " over";  // a game loaded between rounds
}

std::string Counts(const Game& game) {
  if (game.Phase() == GamePhase::NoGame) return Controls(game);
  std::string counts = RoundPart(game);
  for (int p = 0; p < 2; ++p)
    counts += " \u00b7 " + Who(p) + ": draw pile " + std::to_string(game.PileCount(p)) + ", rows " +
              std::to_string(game.RowCards(p));
  // Empty play piles, as between rounds, leave the room to the round's result.
  if (game.PileCount(kPlayPile1, kPlayPile2) == 0) return counts;
  // Play pile 23 lies left of the middle, 22 right of it.
  return counts + " \u00b7 Play piles: left " + std::to_string(game.PileCount(kPlayPile2)) +
         ", right " + std::to_string(game.PileCount(kPlayPile1));
}

}  // namespace

StatusText GameStatusText(const Game& game, const std::optional<RefusedMove>& refusal) {
  StatusText text;
  text.message = refusal && game.RefusalStillHolds(*refusal)
                     ? RefusalText(game, *refusal, Who(refusal->player), Who(1 - refusal->player),
                                   RankStyle::Letters)
                     : PhaseMessage(game, game.Phase());
  text.counts = Counts(game);
  return text;
}

}  // namespace tavik
