#include "telling/status_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "board/table_layout.h"
#include "kit/commands.h"
#include "persist/key_names.h"
#include "persist/key_tables.h"
#include "telling/table_words.h"

namespace tavik {

namespace {

// clang-format off
constexpr std::array<const char*, 13> kRankNames = {
    //: The ace as the status bar shows a card's rank, in one or two characters: "7 does not go
    //: on A".
    QT_TRANSLATE_NOOP("StatusText", "A"),
    "2", "3", "4", "5", "6", "7", "8", "9", "10",
    //: The jack as the status bar shows a card's rank, in one or two characters.
    QT_TRANSLATE_NOOP("StatusText", "J"),
    //: The queen as the status bar shows a card's rank, in one or two characters.
    QT_TRANSLATE_NOOP("StatusText", "Q"),
    //: The king as the status bar shows a card's rank, in one or two characters.
    QT_TRANSLATE_NOOP("StatusText", "K")};
// clang-format on

// A rank as the status bar shows it, or as the table's words say it.
QString RankName(int rank, RankStyle style) {
  if (style == RankStyle::Words) return QString::fromStdString(SpokenRank(rank));
  return QCoreApplication::translate("StatusText", kRankNames[static_cast<size_t>(rank)]);
}

// The players as one status bar names them: on one machine by number and
// side, except the one human against the computer, who reads it and is
// "you"; in a network game the player at this machine is "you" and the
// other is named by his name, his keys unknown here.
class Names {
 public:
  Names(const Game& game, const StatusReader& reader)
      : game_(game), reader_(reader), you_(ReadingSeat(game, reader)) {}

  // The player as the subject of a sentence: "You", "Anna", "Player 1 (Bottom)".
  QString Subject(int player) const {
    if (player == you_) return QCoreApplication::translate("StatusText", "You");
    //: The computer player as the subject of a sentence: "The computer won the round".
    if (player == game_.ComputerPlayerIndex())
      return QCoreApplication::translate("StatusText", "The computer");
    if (IsOther(player)) return QString::fromStdString(reader_.otherName);
    return SeatName(player);
  }
  // The player after a verb or a preposition: "you", "Anna", "Player 1 (Bottom)".
  QString Object(int player) const {
    //: The player who reads the status bar, after a verb: "Round 2 won by you".
    if (player == you_) return QCoreApplication::translate("StatusText", "you");
    //: The computer player after a verb: "Round 2 won by the computer".
    if (player == game_.ComputerPlayerIndex())
      return QCoreApplication::translate("StatusText", "the computer");
    return Subject(player);
  }
  // The player whose cards are on the other side, as "that is NAME's draw pile" names him.
  QString Owner(int player) const {
    if (IsOther(player)) return QString::fromStdString(reader_.otherName);
    //: A player by his number alone: "That is Player 2's draw pile".
    return QCoreApplication::translate("StatusText", "Player %1").arg(player + 1);
  }
  // A sentence about a player, with words of its own for the player who
  // reads: languages conjugate "you won" and "Anna won" apart. `you` takes
  // the rest of the arguments, `other` the player's name first.
  template <typename... Rest>
  QString Sentence(int player, const char* you, const char* other, int count,
                   const Rest&... rest) const {
    if (IsYou(player)) {
      const QString text = QCoreApplication::translate("StatusText", you, nullptr, count);
      if constexpr (sizeof...(rest) == 0)
        return text;
      else
        return text.arg(rest...);
    }
    return QCoreApplication::translate("StatusText", other, nullptr, count)
        .arg(Subject(player), rest...);
  }
  // The player reads the bar and is told what to do without being named.
  bool IsYou(int player) const { return player == you_; }
  // The player at the other machine: what he does there is his own business.
  bool IsOther(int player) const { return IsNetworkGame() && player != you_; }
  bool IsNetworkGame() const { return IsPlayer(reader_.you); }
  // An instruction to a human at this machine: said to him, or to him by name.
  QString Address(int player, const QString& instruction) const {
    if (IsYou(player)) return instruction;
    //: An instruction to one of two players at one machine: %1 the player ("Player 2 (Top)"),
    //: %2 what he does ("click your draw pile (left)").
    return QCoreApplication::translate("StatusText", "%1: %2").arg(Subject(player), instruction);
  }

  static QString SeatName(int player) {
    //: A player by his number and the side of the table he sits on, nearest the screen's bottom
    //: edge.
    if (player == 0) return QCoreApplication::translate("StatusText", "Player 1 (Bottom)");
    //: A player by his number and the side of the table he sits on, nearest the screen's top
    //: edge.
    return QCoreApplication::translate("StatusText", "Player 2 (Top)");
  }

  const Game& game() const { return game_; }

 private:
  const Game& game_;
  const StatusReader& reader_;
  const int you_;
};

// True when a player's draw pile lies at the left end of the middle row.
bool DrawPileLeft(int player) { return kDrawPileColumn[player] < kDrawPileColumn[1 - player]; }

// A player's draw pile with its side, as he is told of it.
QString YourDrawPile(int player) {
  //: The player's own pile of cards, face down, that a card is turned up from for a spit, at the
  //: left end of the middle row.
  if (DrawPileLeft(player))
    return QCoreApplication::translate("StatusText", "your draw pile (left)");
  //: The player's own pile of cards, face down, that a card is turned up from for a spit, at the
  //: right end of the middle row.
  return QCoreApplication::translate("StatusText", "your draw pile (right)");
}

// Where the status bar names a key differently from the keys dialog.
struct StatusKeyName {
  std::string_view keysDialog;
  const char* statusBar;
};
constexpr std::array<StatusKeyName, 1> kStatusKeyNames = {{
    //: The space bar, as the status bar names it in "press Space".
    {"Space Bar", QT_TRANSLATE_NOOP("StatusText", "Space")},
}};

// A key as the players read it: the keys dialog's name, punctuation by its
// unshifted character, a one-character name in quotes.
QString KeyLabel(int code) {
  const auto found = std::find(KeyCodeTable.begin(), KeyCodeTable.end(), code);
  if (found == KeyCodeTable.end()) {
    //: A key the keys dialog has no name for, where the status bar names a key.
    return QCoreApplication::translate("StatusText", "an unnamed key");
  }
  const auto index = static_cast<size_t>(std::distance(KeyCodeTable.begin(), found));
  std::string_view name = KeyNames[index];
  for (const StatusKeyName& own : kStatusKeyNames)
    if (own.keysDialog == name) return QCoreApplication::translate("StatusText", own.statusBar);
  if (name.size() == 5 && name.substr(1, 3) == " / ") name = name.substr(0, 1);
  //: A key named by its one character, a letter, a digit or a punctuation mark: "Q", ";".
  if (name.size() == 1)
    return QCoreApplication::translate("StatusText", "\"%1\"").arg(QLatin1Char(name.front()));
  return ShownKeyName(index);
}

QString Key(const Game& game, int player, KeyAction action) {
  return KeyLabel(game.settings.KeyBindings[player][action]);
}

// The keys that bring a keyboard player's cursor to his draw pile and act
// on it: only Select when the cursor is there already.
QString DrawPileKeys(const Game& game, int player) {
  const QString select = Key(game, player, kSelect);
  if (game.CursorPile[player] == player) return select;
  //: Two keys pressed one after the other: "Tab, then Space".
  return QCoreApplication::translate("StatusText", "%1, then %2")
      .arg(Key(game, player, kDraw), select);
}

// How a human at this machine asks for a spit: "click your draw pile
// (right)", "press Space".
QString HowToAsk(const Game& game, int player) {
  if (game.IsMousePlayer(player)) {
    //: How a player asks for a spit: %1 where he clicks ("your draw pile (right)").
    return QCoreApplication::translate("StatusText", "click %1").arg(YourDrawPile(player));
  }
  //: How a player asks for a spit: %1 the keys he presses ("Tab, then Space").
  return QCoreApplication::translate("StatusText", "press %1").arg(DrawPileKeys(game, player));
}

bool NobodyIsTheComputer(const Game& game) { return game.ComputerPlayerIndex() == kNoPlayer; }

QString NewGame() {
  //: %1 the key of Game > New.
  return QCoreApplication::translate("StatusText", "Press %1 for a new game")
      .arg(ShortcutText(Command::NewGame));
}

// Two people play unless one side is the computer: a lone player must be told
// where to change that.
QString NoGameMessage(const Names& names) {
  const Game& game = names.game();
  if (NobodyIsTheComputer(game) && !names.IsNetworkGame()) {
    //: %1 the key of Game > New, %2 the key of the options, where a player chooses who plays
    //: with what.
    return QCoreApplication::translate(
               "StatusText", "Press %1 for a new game. Alone? Options (%2) lets the computer play")
        .arg(ShortcutText(Command::NewGame), ShortcutText(Command::Options));
  }
  if (NobodyIsTheComputer(game)) return NewGame();
  //: %1 the key of Game > New.
  return QCoreApplication::translate("StatusText", "Press %1 for a new game against the computer")
      .arg(ShortcutText(Command::NewGame));
}

// clang-format off
constexpr std::array<const char*, 3> kControlNames = {
    //: What a player plays with, after his name in the status bar: "Player 1 (Bottom): mouse".
    QT_TRANSLATE_NOOP("StatusText", "mouse"),
    //: What a player plays with, after his name in the status bar: "Player 1 (Bottom): keyboard".
    QT_TRANSLATE_NOOP("StatusText", "keyboard"),
    //: Who plays a side, after its player's name in the status bar: "Player 2 (Top): computer".
    QT_TRANSLATE_NOOP("StatusText", "computer")};
// clang-format on

// Before the first game: who plays with what.
QString Controls(const Game& game) {
  QStringList controls;
  for (int p = 0; p < 2; ++p) {
    const size_t control = game.IsMousePlayer(p) ? 0 : game.IsKeyboardPlayer(p) ? 1 : 2;
    //: A player and what he plays with, in the status bar before the first game: %1 the
    //: player ("Player 1 (Bottom)"), %2 "mouse", "keyboard" or "computer".
    controls << QCoreApplication::translate("StatusText", "%1: %2")
                    .arg(Names::SeatName(p),
                         QCoreApplication::translate("StatusText", kControlNames[control]));
  }
  return controls.join(QStringLiteral(" \u00b7 "));
}

// Why a won game against the computer did not count for the hall of fame.
QString FameLossText(FameLoss loss) {
  switch (loss) {
    case FameLoss::SpeedChanged:
      //: Why a game does not count for the hall of fame.
      return QCoreApplication::translate("StatusText",
                                         "the computer's speed was changed after the first spit");
    case FameLoss::PlayersChanged:
      //: Why a game does not count for the hall of fame.
      return QCoreApplication::translate("StatusText", "who plays was changed during the game");
    case FameLoss::SavedGame:
      //: Why a game does not count for the hall of fame.
      return QCoreApplication::translate(
          "StatusText", "it was loaded from a saved game that did not count, or with other "
                        "computer settings");
    case FameLoss::None: break;
  }
  return {};
}

// A human who beat the computer in a game that did not count is told why.
QString WonMessage(const Names& names) {
  const Game& game = names.game();
  const int winner = game.GameWinner();
  QString next = NewGame();
  const bool beatTheComputer =
      game.ComputerPlayerIndex() != kNoPlayer && winner == 1 - game.ComputerPlayerIndex();
  if (beatTheComputer && !game.HallOfFameEligible && game.HallOfFameLoss != FameLoss::None) {
    //: %1 why the win is not entered in the hall of fame ("the computer's speed was changed
    //: after the first spit"), %2 the sentence that tells the key for a new game ("Press F2 for
    //: a new game").
    next = QCoreApplication::translate("StatusText", "Not entered in the hall of fame: %1. %2")
               .arg(FameLossText(game.HallOfFameLoss), next);
  }
  return names.Sentence(winner,
                        //: To the player who reads: %n the rounds the game took, %1 what comes next
                        //: ("Press F2 for a new game").
                        QT_TRANSLATE_N_NOOP("StatusText", "You won the game after %n round(s). %1"),
                        //: %1 the player ("The computer", "Player 1 (Bottom)", a name), %n the
                        //: rounds the game took, %2 what comes next ("Press F2 for a new game").
                        QT_TRANSLATE_N_NOOP("StatusText", "%1 won the game after %n round(s). %2"),
                        game.RoundCount, next);
}

QString PickMessage(const Names& names) {
  const Game& game = names.game();
  const int winner = game.RoundWinner - 1;
  if (game.ComputerPlayerIndex() == winner || names.IsOther(winner)) {
    //: %1 the player who picks by himself, the computer or the other player of a network game.
    //: The play piles are the two piles in the middle of the table that both players play their
    //: cards onto; the winner of a round takes one of them.
    return QCoreApplication::translate("StatusText", "%1 won the round and picks a play pile")
        .arg(names.Subject(winner));
  }
  if (game.IsMousePlayer(winner)) {
    return names.Sentence(
        winner,
        //: To the player who reads. The play piles are the two piles in the middle of the table
        //: that both players play their cards onto; the winner of a round takes one of them.
        QT_TRANSLATE_NOOP(
            "StatusText",
            "You won the round: pick a play pile (click one); fewer cards are better"),
        //: %1 the player ("Player 1 (Bottom)"). The play piles are the two piles in the middle
        //: of the table that both players play their cards onto; the winner of a round takes
        //: one of them.
        QT_TRANSLATE_NOOP("StatusText",
                          "%1 won the round: pick a play pile (click one); fewer cards are better"),
        -1);
  }
  return names.Sentence(
      winner,
      //: To the player who reads; %1, %2 and %3 keys: %1 moves to the right play pile, %2 to the
      //: left one, %3 picks it.
      QT_TRANSLATE_NOOP("StatusText",
                        "You won the round: pick a play pile (%1 right or %2 left, then %3); "
                        "fewer cards are better"),
      //: %1 the player; %2, %3 and %4 keys: %2 moves to the right play pile, %3 to the left
      //: one, %4 picks it.
      QT_TRANSLATE_NOOP("StatusText",
                        "%1 won the round: pick a play pile (%2 right or %3 left, then %4); "
                        "fewer cards are better"),
      -1, Key(game, winner, kPlay1), Key(game, winner, kPlay2), Key(game, winner, kSelect));
}

QString OneAskedMessage(const Names& names) {
  const Game& game = names.game();
  const int asking = game.WantsSpit[0] ? 0 : 1;
  const int waited = 1 - asking;
  const QString asked = names.Subject(asking);
  if (game.ComputerPlayerIndex() == waited) {
    //: To the one player against the computer. A spit: both players turn up a card from
    //: their draw piles onto the two play piles at once, to start a round or when both are
    //: stuck.
    return QCoreApplication::translate(
        "StatusText", "You asked for a spit: the computer joins when it has no move left");
  }
  if (names.IsOther(waited)) {
    //: To the player who reads, in a network game: %1 the other player, by name.
    return QCoreApplication::translate("StatusText", "You asked for a spit: waiting for %1")
        .arg(names.Object(waited));
  }
  const QString how = HowToAsk(game, waited);
  if (names.IsYou(waited)) {
    //: %1 the other player, %2 what the player who reads does ("click your draw pile (right)").
    return QCoreApplication::translate("StatusText", "%1 asked for a spit: %2").arg(asked, how);
  }
  //: Two players at one machine: %1 the player who asked, %2 the one waited for, told what to
  //: do ("Player 2 (Top): press Space").
  const QString message = QCoreApplication::translate("StatusText", "%1 asked for a spit. %2")
                              .arg(asked, names.Address(waited, how));
  //: After what two players at one machine are told: %1 that text, %2 the key of the options,
  //: where a lone player lets the computer play.
  return QCoreApplication::translate("StatusText", "%1. Alone? Options (%2)")
      .arg(message, ShortcutText(Command::Options));
}

// The round about to start is named by the number it will have; the humans
// at this machine are told how they ask for the spit.
QString RoundStartMessage(const Names& names) {
  const Game& game = names.game();
  QStringList humans;
  for (int p = 0; p < 2; ++p)
    if (game.ComputerPlayerIndex() != p && !names.IsOther(p))
      humans << names.Address(p, HowToAsk(game, p));
  const QString round = QString::number(game.RoundCount + 1);
  if (humans.size() == 1) {
    //: %1 the round, %2 how the player who reads asks for a spit ("click your draw pile
    //: (right)").
    return QCoreApplication::translate("StatusText", "Both ask for a spit to start round %1: %2")
        .arg(round, humans[0]);
  }
  //: %1 the round; two players at one machine, %2 and %3 how each asks for a spit ("Player 1
  //: (Bottom): click your draw pile (right)", "Player 2 (Top): press Space").
  return QCoreApplication::translate("StatusText", "Both ask for a spit to start round %1. %2; %3")
      .arg(round, humans[0], humans[1]);
}

// The one player who reads is told how he asks for a spit; two players at
// one machine have each been told at the round's start.
QString PlayMessage(const Names& names) {
  const Game& game = names.game();
  int you = kNoPlayer;
  for (int p = 0; p < 2; ++p)
    if (names.IsYou(p)) you = p;
  if (you == kNoPlayer) {
    //: The play piles are the two piles in the middle of the table that both players play
    //: onto; a spit, both turning up a card from their draw piles onto them at once, starts
    //: play again when both are stuck.
    return QCoreApplication::translate(
        "StatusText",
        "Play a card one above or below a play pile's top card; stuck? Ask for a spit");
  }
  if (game.IsMousePlayer(you)) {
    //: %1 where the player clicks ("your draw pile (right)").
    return QCoreApplication::translate(
               "StatusText",
               "Play a card one above or below a play pile's top card; stuck? Click %1 for a spit")
        .arg(YourDrawPile(you));
  }
  //: %1 the keys the player presses ("Tab, then Space").
  return QCoreApplication::translate(
             "StatusText",
             "Play a card one above or below a play pile's top card; stuck? Ask for a spit (%1)")
      .arg(DrawPileKeys(game, you));
}

QString PhaseMessage(const Names& names, GamePhase phase) {
  const Game& game = names.game();
  switch (phase) {
    case GamePhase::NoGame:
    case GamePhase::GameOver: return NoGameMessage(names);
    case GamePhase::GameWon: return WonMessage(names);
    case GamePhase::GameDrawn:
      //: The game ends without a winner: neither player has a card left to turn up for a spit.
      //: %1 the sentence that tells the key for a new game ("Press F2 for a new game").
      return QCoreApplication::translate("StatusText", "A draw: both draw piles ran out. %1")
          .arg(NewGame());
    case GamePhase::Paused:
      //: %1 the key of Game > Pause.
      return QCoreApplication::translate("StatusText", "Paused. Press %1 to play on")
          .arg(ShortcutText(Command::Pause));
    case GamePhase::Countdown:
      //: The count down to a spit, %1 3, 2 or 1: then both players turn up a card from their
      //: draw piles onto the play piles at once.
      return QCoreApplication::translate("StatusText", "Spit in %1")
          .arg(std::min<int>(game.SpitCountdown, 3));
    case GamePhase::Dealing: return QCoreApplication::translate("StatusText", "Dealing the cards");
    case GamePhase::Gathering:
      return names.Sentence(
          game.RoundWinner - 1,
          //: To the player who reads. The played cards go back to the players' draw piles.
          QT_TRANSLATE_NOOP("StatusText", "You won the round. Gathering the cards"),
          //: %1 the player. The played cards go back to the players' draw piles.
          QT_TRANSLATE_NOOP("StatusText", "%1 won the round. Gathering the cards"), -1);
    case GamePhase::Picking: return PickMessage(names);
    case GamePhase::OneAsked: return OneAskedMessage(names);
    case GamePhase::RoundStart: return RoundStartMessage(names);
    case GamePhase::Play: return PlayMessage(names);
  }
  return {};
}

// "Player 1 (Bottom): 7 does not go on J or 3 (only on 6 or 8)": the other
// play pile is named too when the card does not go there either.
QString NotNeighboursText(const Game& game, const RefusedMove& move, const QString& who,
                          RankStyle style) {
  const int rank = Rank(move.card);
  const QString card = RankName(rank, style);
  const QString onto = RankName(Rank(move.onto), style);
  const QString below = RankName((rank + 12) % 13, style);
  const QString above = RankName((rank + 1) % 13, style);
  const int other = game.TopCard(kPlayPile1 + kPlayPile2 - move.playPile);
  if (other != kNoCard && Rank(other) != Rank(move.onto) && !AreNeighbours(Rank(other), rank)) {
    //: %1 the player; %2 the rank of his card, %3 and %4 those of the play piles' top cards,
    //: %5 and %6 the ranks it would go on: "7 does not go on J or 3 (only on 6 or 8)".
    return QCoreApplication::translate("StatusText",
                                       "%1: %2 does not go on %3 or %4 (only on %5 or %6)")
        .arg(who, card, onto, RankName(Rank(other), style), below, above);
  }
  //: %1 the player; %2 the rank of his card, %3 that of the play pile's top card, %4 and %5 the
  //: ranks it would go on: "7 does not go on J (only on 6 or 8)".
  return QCoreApplication::translate("StatusText", "%1: %2 does not go on %3 (only on %4 or %5)")
      .arg(who, card, onto, below, above);
}

// `who` made the move, `other` is the other player; `owner` names the other
// player as the owner of a draw pile ("Player 2").
QString RefusalWords(const Game& game, const RefusedMove& move, const QString& who,
                     const QString& other, const QString& owner, RankStyle style) {
  switch (move.reason) {
    case Refusal::AskedForSpit:
      //: %1 the player who tried to play ("You", "Player 2 (Top)"), a label before what he is
      //: told: the request is taken back with a click on, or the keys of, the draw pile.
      return QCoreApplication::translate(
                 "StatusText", "%1: take your spit request back on the draw pile to play on")
          .arg(who);
    case Refusal::NothingSelected:
      //: %1 the player. His rows are the five piles in front of him that he plays from.
      return QCoreApplication::translate("StatusText",
                                         "%1: choose a card of your rows first, then the play pile")
          .arg(who);
    case Refusal::EmptyPlayPile:
      //: %1 the player.
      return QCoreApplication::translate("StatusText", "%1: that play pile is empty until a spit")
          .arg(who);
    case Refusal::NotNeighbours: return NotNeighboursText(game, move, who, style);
    case Refusal::Beaten:
      if (move.playPile == kPlayPile2) {
        //: %1 the other player, whose card reached the left play pile first in a network game.
        return QCoreApplication::translate("StatusText", "%1 was faster to the left pile")
            .arg(other);
      }
      //: %1 the other player, whose card reached the right play pile first in a network game.
      return QCoreApplication::translate("StatusText", "%1 was faster to the right pile")
          .arg(other);
    case Refusal::OthersDrawPile:
      if (DrawPileLeft(move.player)) {
        //: To a mouse player who clicked the other player's draw pile: %1 the other player
        //: ("Player 2", or his name in a network game); the player's own draw pile lies at the
        //: left end of the middle row.
        return QCoreApplication::translate("StatusText",
                                           "That is %1's draw pile: yours is on the left")
            .arg(owner);
      }
      //: To a mouse player who clicked the other player's draw pile: %1 the other player
      //: ("Player 2", or his name in a network game); the player's own draw pile lies at the
      //: right end of the middle row.
      return QCoreApplication::translate("StatusText",
                                         "That is %1's draw pile: yours is on the right")
          .arg(owner);
  }
  return {};
}

}  // namespace

std::string RefusalText(const Game& game, const RefusedMove& move, const std::string& who,
                        const std::string& winner, RankStyle style) {
  const StatusReader nobody;
  return RefusalWords(game, move, QString::fromStdString(who), QString::fromStdString(winner),
                      Names(game, nobody).Owner(1 - move.player), style)
      .toStdString();
}

namespace {

// The round as the save and load dialog counts it: a round begins with its
// first spit. Its result stays until the next one begins, so a round the
// computer won quickly does not pass unseen; the first line names the round
// to come.
QString RoundPart(const Names& names) {
  const Game& game = names.game();
  const int round = game.RoundCount;
  if (game.RoundStarted) return QCoreApplication::translate("StatusText", "Round %1").arg(round);
  //: A new game's first deal, before its first spit.
  if (round == 0) return QCoreApplication::translate("StatusText", "Next: round 1");
  if (game.LastRoundWinner > 0) {
    //: %1 the round, %2 the player who won it.
    return QCoreApplication::translate("StatusText", "Round %1 won by %2")
        .arg(QString::number(round), names.Object(game.LastRoundWinner - 1));
  }
  //: A game loaded between rounds, whose last round's winner is not known.
  return QCoreApplication::translate("StatusText", "Round %1 over").arg(round);
}

QString Counts(const Names& names) {
  const Game& game = names.game();
  if (game.Phase() == GamePhase::NoGame) return Controls(game);
  QStringList counts{RoundPart(names)};
  for (int p = 0; p < 2; ++p) {
    //: %1 the player, %2 the cards in his draw pile, %3 those in his rows (the five piles in
    //: front of him that he plays from).
    counts << QCoreApplication::translate("StatusText", "%1: draw pile %2, rows %3")
                  .arg(names.Subject(p), QString::number(game.PileCount(p)),
                       QString::number(game.RowCards(p)));
  }
  // Empty play piles, as between rounds, leave the room to the round's result;
  // play pile 23 lies left of the middle, 22 right of it.
  if (game.PileCount(kPlayPile1, kPlayPile2) != 0) {
    //: The cards in the two piles in the middle that both players play onto: %1 the left one,
    //: %2 the right one.
    counts << QCoreApplication::translate("StatusText", "Play piles: left %1, right %2")
                  .arg(QString::number(game.PileCount(kPlayPile2)),
                       QString::number(game.PileCount(kPlayPile1)));
  }
  return counts.join(QStringLiteral(" \u00b7 "));
}

// What the game tells once, ahead of what it waits for.
QString NoticeText(const GameNotice& notice) {
  switch (notice.kind) {
    case NoticeKind::ComputerSpeedMatched:
      //: Match my speed moved the computer's speed after a round: %1 the new speed, 0 to 999.
      return QCoreApplication::translate("StatusText", "The computer now plays at speed %1")
          .arg(notice.speed);
    case NoticeKind::OutOfHallOfFame:
      //: A change of the computer's speed or of who plays, during a game against the computer.
      return QCoreApplication::translate("StatusText",
                                         "This game no longer counts for the hall of fame");
  }
  return {};
}

QString WithNotice(const Game& game, const QString& message) {
  if (!game.Notice) return message;
  //: %1 what the game tells once ("The computer now plays at speed 820"), %2 what it waits for.
  return QCoreApplication::translate("StatusText", "%1. %2").arg(NoticeText(*game.Notice), message);
}

}  // namespace

int ReadingSeat(const Game& game, const StatusReader& reader) {
  if (IsPlayer(reader.you)) return reader.you;
  const int computer = game.ComputerPlayerIndex();
  return computer != kNoPlayer ? 1 - computer : kNoPlayer;
}

StatusText GameStatusText(const Game& game, const std::optional<RefusedMove>& refusal,
                          const StatusReader& reader) {
  const Names names(game, reader);
  StatusText text;
  const QString message = refusal && game.RefusalStillHolds(*refusal)
                              ? RefusalWords(game, *refusal, names.Subject(refusal->player),
                                             names.Subject(1 - refusal->player),
                                             names.Owner(1 - refusal->player), RankStyle::Letters)
                              : PhaseMessage(names, game.Phase());
  text.message = WithNotice(game, message).toStdString();
  text.counts = Counts(names).toStdString();
  return text;
}

}  // namespace tavik
