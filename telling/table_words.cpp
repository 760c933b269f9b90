#include "telling/table_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

#include "engine/game.h"

namespace tavik {
namespace {

// clang-format off
// The numbers stay numbers.
constexpr std::array<const char*, 13> kRanks = {
    //: A card's rank as its name says it: "ace of hearts".
    QT_TRANSLATE_NOOP("TableWords", "ace"),
    "2", "3", "4", "5", "6", "7", "8", "9", "10",
    //: A card's rank as its name says it: "jack of hearts".
    QT_TRANSLATE_NOOP("TableWords", "jack"),
    //: A card's rank as its name says it: "queen of hearts".
    QT_TRANSLATE_NOOP("TableWords", "queen"),
    //: A card's rank as its name says it: "king of hearts".
    QT_TRANSLATE_NOOP("TableWords", "king")};
// The cards of a row's top card's rank under it, by their number: in English
// "another seven" for one, "2 more sevens" for more.
constexpr std::array<const char*, 13> kMoreOfRank = {
    //: Cards of a row's top card's rank under it ("7 of hearts on 2 more sevens"): in English
    //: "another ace" for one, "%n more aces" for more.
    QT_TRANSLATE_N_NOOP("TableWords", "%n more ace(s)"),
    //: As "another two", "%n more twos".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more two(s)"),
    //: As "another three", "%n more threes".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more three(s)"),
    //: As "another four", "%n more fours".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more four(s)"),
    //: As "another five", "%n more fives".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more five(s)"),
    //: As "another six", "%n more sixes".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more six(es)"),
    //: As "another seven", "%n more sevens".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more seven(s)"),
    //: As "another eight", "%n more eights".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more eight(s)"),
    //: As "another nine", "%n more nines".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more nine(s)"),
    //: As "another ten", "%n more tens".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more ten(s)"),
    //: As "another jack", "%n more jacks".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more jack(s)"),
    //: As "another queen", "%n more queens".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more queen(s)"),
    //: As "another king", "%n more kings".
    QT_TRANSLATE_N_NOOP("TableWords", "%n more king(s)")};
constexpr std::array<const char*, 4> kSuits = {
    //: A card's suit as its name says it: "7 of clubs".
    QT_TRANSLATE_NOOP("TableWords", "clubs"),
    //: A card's suit as its name says it: "7 of diamonds".
    QT_TRANSLATE_NOOP("TableWords", "diamonds"),
    //: A card's suit as its name says it: "7 of hearts".
    QT_TRANSLATE_NOOP("TableWords", "hearts"),
    //: A card's suit as its name says it: "7 of spades".
    QT_TRANSLATE_NOOP("TableWords", "spades")};
// clang-format on

QString RankName(size_t rank) { return QCoreApplication::translate("TableWords", kRanks[rank]); }

QString Card(int card) {
  //: A card that is not there.
  if (card < 0 || card >= kCardCount) return QCoreApplication::translate("TableWords", "no card");
  //: A card's name: %1 its rank ("7", "queen"), %2 its suit ("hearts"). A language may put the
  //: suit first, or make the two one word.
  return QCoreApplication::translate("TableWords", "%1 of %2")
      .arg(RankName(static_cast<size_t>(Rank(card))),
           QCoreApplication::translate("TableWords", kSuits[static_cast<size_t>(card % 4)]));
}

QString Cards(int n) { return QCoreApplication::translate("TableWords", "%n card(s)", "", n); }

QString Empty() {
  //: A pile with no card: a draw pile, a row or a play pile.
  return QCoreApplication::translate("TableWords", "empty");
}

QString Name(const Game& game, int player) {
  //: The listener, who plays against the computer, as a sentence's subject or before a colon.
  if (player == Listener(game)) return QCoreApplication::translate("TableWords", "You");
  //: The computer player, as a sentence's subject or before a colon.
  if (player == game.ComputerPlayerIndex())
    return QCoreApplication::translate("TableWords", "Computer");
  //: One of two people who play, by his number, as a sentence's subject or before a colon.
  return QCoreApplication::translate("TableWords", "Player %1").arg(player + 1);
}

// The one of a text's three forms that fits the player whose pile it names:
// the listener's, the computer's, or a player's by his number, which that
// form takes as %1; the other arguments follow, in the same order in all three.
QString OwnersText(const Game& game, int player, const char* yours, const char* computers,
                   const char* players) {
  if (player == Listener(game)) return QCoreApplication::translate("TableWords", yours);
  if (player == game.ComputerPlayerIndex())
    return QCoreApplication::translate("TableWords", computers);
  return QCoreApplication::translate("TableWords", players).arg(player + 1);
}

// A row's cards, after its name: "7 of hearts on another seven and 2 face-down cards".
QString RowContents(const Game& game, int player, int row) {
  const int faceDown = game.PileCount(RowPile(player, row, 0));
  const int faceUpPile = RowPile(player, row, 1);
  const int faceUp = game.PileCount(faceUpPile);
  if (faceUp == 0 && faceDown == 0) return Empty();
  //: The cards of a row that lie face down, under its face-up cards.
  const QString hidden =
      QCoreApplication::translate("TableWords", "%n face-down card(s)", "", faceDown);
  if (faceUp == 0) return hidden;
  const int top = game.TopCard(faceUpPile);
  QString words = Card(top);
  if (faceUp > 1) {
    const QString joined = QCoreApplication::translate(
        "TableWords", kMoreOfRank[static_cast<size_t>(Rank(top))], "", faceUp - 1);
    if (faceDown > 0) {
      //: A row's top card (%1) on the cards of its rank (%2, "another seven") and those face
      //: down (%3, "2 face-down cards").
      words =
          QCoreApplication::translate("TableWords", "%1 on %2 and %3").arg(words, joined, hidden);
    } else {
      //: A row's top card (%1) on the other cards of the row (%2, "another seven", "2 face-down
      //: cards").
      words = QCoreApplication::translate("TableWords", "%1 on %2").arg(words, joined);
    }
  } else if (faceDown > 0) {
    words = QCoreApplication::translate("TableWords", "%1 on %2").arg(words, hidden);
  }
  //: A row's cards (%1), when the player chose the row to play its top card.
  if (game.SelectedRow[player] == row)
    words = QCoreApplication::translate("TableWords", "%1, selected").arg(words);
  return words;
}

QString DrawPileContents(const Game& game, int player) {
  const int count = game.PileCount(player);
  if (!game.WantsSpit[player]) return count == 0 ? Empty() : Cards(count);
  //: An empty draw pile, whose player asks for a spit: both players turn up a card from their
  //: draw piles onto the play piles at once, to start a round or when both are stuck.
  if (count == 0) return QCoreApplication::translate("TableWords", "empty, asks for a spit");
  //: The cards of a draw pile, whose player asks for a spit: both players turn up a card from
  //: their draw piles onto the play piles at once, to start a round or when both are stuck.
  return QCoreApplication::translate("TableWords", "%n card(s), asks for a spit", "", count);
}

QString PlayPileContents(const Game& game, int pile) {
  const int count = game.PileCount(pile);
  if (count == 0) return Empty();
  //: A play pile's top card (%1, "9 of clubs") and the number of its cards.
  return QCoreApplication::translate("TableWords", "%1, %n card(s)", "", count)
      .arg(Card(game.TopCard(pile)));
}

QString PileWords(const Game& game, int pile) {
  if (!IsPile(pile)) return {};
  switch (PileKind(pile)) {
    case kKindDraw:
      return OwnersText(game, pile,
                        //: The listener's draw pile, his pile of cards face down that he turns a
                        //: card up from for a spit, and what it holds (%1, "11 cards", "empty").
                        QT_TRANSLATE_NOOP("TableWords", "Your draw pile: %1"),
                        //: The computer's draw pile and what it holds (%1, "11 cards", "empty").
                        QT_TRANSLATE_NOOP("TableWords", "Computer's draw pile: %1"),
                        //: A player's draw pile: %1 his number, %2 what it holds ("11 cards").
                        QT_TRANSLATE_NOOP("TableWords", "Player %1's draw pile: %2"))
          .arg(DrawPileContents(game, pile));
    case kKindRow: {
      const int player = PileOwner(pile);
      const int row = PileRow(pile);
      return OwnersText(game, player,
                        //: One of the five rows in front of the listener that he plays from: %1 its
                        //: number, %2 its cards ("7 of hearts on 2 face-down cards", "empty").
                        QT_TRANSLATE_NOOP("TableWords", "Your row %1: %2"),
                        //: One of the computer's five rows: %1 its number, %2 its cards.
                        QT_TRANSLATE_NOOP("TableWords", "Computer's row %1: %2"),
                        //: One of a player's five rows: %1 his number, %2 the row's, %3 its cards.
                        QT_TRANSLATE_NOOP("TableWords", "Player %1's row %2: %3"))
          .arg(QString::number(row + 1), RowContents(game, player, row));
    }
    case kKindPlay:
      if (pile == kPlayPile2) {
        //: The play pile left of the middle, which both players play onto, and its cards (%1,
        //: "9 of clubs, 14 cards", "empty").
        return QCoreApplication::translate("TableWords", "Left play pile: %1")
            .arg(PlayPileContents(game, pile));
      }
      //: The play pile right of the middle, which both players play onto, and its cards (%1).
      return QCoreApplication::translate("TableWords", "Right play pile: %1")
          .arg(PlayPileContents(game, pile));
    default: return {};
  }
}

// "Your draw pile: 11 cards. Your rows: 1, 7 of hearts on 2 face-down cards; 2, empty; ...".
QString PlayerInWords(const Game& game, int player) {
  static_assert(kRowCount == 5, "the texts name five rows");
  QStringList rows;
  for (int r = 0; r < kRowCount; ++r) rows << RowContents(game, player, r);
  return OwnersText(
             game, player,
             //: The listener's draw pile (%1, "Your draw pile: 11 cards"), then his five rows'
             //: cards by their numbers.
             QT_TRANSLATE_NOOP("TableWords", "%1. Your rows: 1, %2; 2, %3; 3, %4; 4, %5; 5, %6."),
             //: The computer's draw pile (%1, "Computer's draw pile: 11 cards"), then its five
             //: rows' cards by their numbers.
             QT_TRANSLATE_NOOP("TableWords",
                               "%1. Computer's rows: 1, %2; 2, %3; 3, %4; 4, %5; 5, %6."),
             //: A player's draw pile (%2, "Player 1's draw pile: 11 cards"), then his five rows'
             //: cards by their numbers; %1 his number.
             QT_TRANSLATE_NOOP("TableWords",
                               "%2. Player %1's rows: 1, %3; 2, %4; 3, %5; 4, %6; 5, %7."))
      .arg(PileWords(game, player), rows[0], rows[1], rows[2], rows[3], rows[4]);
}

// "You" first; Player 1 first when two people play.
std::array<int, 2> PlayersInOrder(const Game& game) {
  const int you = Listener(game);
  if (you == 1) return {1, 0};
  return {0, 1};
}

}  // namespace

std::string CardName(int card) { return Card(card).toStdString(); }

std::string SpokenRank(int rank) {
  if (rank < 0 || rank >= static_cast<int>(kRanks.size())) return {};
  return RankName(static_cast<size_t>(rank)).toStdString();
}

int Listener(const Game& game) {
  const int computer = game.ComputerPlayerIndex();
  return computer == kNoPlayer ? kNoPlayer : 1 - computer;
}

std::string PlayerName(const Game& game, int player) { return Name(game, player).toStdString(); }

std::string PileName(const Game& game, int pile) { return PileWords(game, pile).toStdString(); }

std::string TableInWords(const Game& game) {
  const auto [first, second] = PlayersInOrder(game);
  //: The whole table: the play piles' cards (%1 the left one's, %2 the right one's), then each
  //: player's draw pile and rows (%3, %4).
  return QCoreApplication::translate("TableWords", "Play piles: left, %1; right, %2. %3 %4")
      .arg(PlayPileContents(game, kPlayPile2), PlayPileContents(game, kPlayPile1),
           PlayerInWords(game, first), PlayerInWords(game, second))
      .toStdString();
}

std::string CardsLeftInWords(const Game& game) {
  QStringList players;
  for (const int player : PlayersInOrder(game)) {
    //: The cards a player has left: %1 the player ("You", "Computer", "Player 1"), %n the cards
    //: in his rows, %2 those in his draw pile.
    players << QCoreApplication::translate("TableWords",
                                           "%1: %n card(s) in the rows, %2 in the draw pile", "",
                                           game.RowCards(player))
                   .arg(Name(game, player), QString::number(game.PileCount(player)));
  }
  if (game.RoundCount > 0) {
    //: The round (%1), then the cards each side has left (%2, %3).
    return QCoreApplication::translate("TableWords", "Round %1. %2; %3.")
        .arg(QString::number(game.RoundCount), players[0], players[1])
        .toStdString();
  }
  //: The cards each side has left (%1, %2), before the first round.
  return QCoreApplication::translate("TableWords", "%1; %2.")
      .arg(players[0], players[1])
      .toStdString();
}

}  // namespace tavik
