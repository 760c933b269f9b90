#include "telling/announcer.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "engine/game.h"
#include "telling/status_text.h"
#include "telling/table_words.h"

namespace tavik {
namespace {

using Kind = TableEvent::Kind;

bool IsPlayPile(int pile) { return pile == kPlayPile1 || pile == kPlayPile2; }
bool IsFaceUpRow(int pile) { return PileKind(pile) == kKindRow && PileFaceUp(pile); }

QString Card(int card) { return QString::fromStdString(CardName(card)); }

// A row by its number, 1 to 5.
QString Row(int pile) { return QString::number(PileRow(pile) + 1); }

QString PileCards(const Game& game, int pile) {
  const int count = game.PileCount(pile);
  //: A play pile with no card.
  if (count == 0) return QCoreApplication::translate("Announcer", "empty");
  return QCoreApplication::translate("Announcer", "%n card(s)", "", count);
}

class Burst {
 public:
  Burst(const TableBefore& before, const std::vector<TableEvent>& events, const Game& after)
      : before_(before), events_(events), after_(after), listener_(Listener(after)) {}

  std::vector<Announcement> Make() {
    Refusals();
    OwnRows();
    Plays();
    Pause();
    Asks();
    Countdown();
    Spit();
    RoundWon();
    PilePicked();
    Dealt();
    GameEnd();
    return said_;
  }

 private:
  void Say(const QString& text, Importance importance) {
    said_.push_back({text.toStdString(), importance});
  }

  // The form of a sentence whose verb agrees with its player: said to the
  // listener, or of another player, whom that form names as %1; the other
  // arguments follow, in the same order in both. `n` counts for a plural.
  QString Of(int player, const char* yours, const char* others, int n = -1) const {
    if (player == listener_) return QCoreApplication::translate("Announcer", yours, "", n);
    return QCoreApplication::translate("Announcer", others, "", n)
        .arg(QString::fromStdString(PlayerName(after_, player)));
  }

  bool Has(Kind kind) const {
    return std::any_of(events_.begin(), events_.end(),
                       [kind](const TableEvent& e) { return e.kind == kind; });
  }

  // A human's move the rules refused, in the status bar's words but for his
  // name, the one the table's words give him ("You" against the computer),
  // not the side of the screen he sits on, and for the ranks, said as words.
  void Refusals() {
    for (const TableEvent& e : events_) {
      if (e.kind != Kind::Refused || e.refusal.player == after_.ComputerPlayerIndex()) continue;
      Say(QString::fromStdString(
              after_.RefusalStillHolds(e.refusal)
                  ? RefusalText(after_, e.refusal, PlayerName(after_, e.refusal.player),
                                PlayerName(after_, 1 - e.refusal.player), RankStyle::Words)
                  : GameStatusText(after_).message),
          Importance::Refusal);
    }
  }

  // The listener's own rows: a card turned up, cards moved onto another row,
  // and the row he holds ready to play. Nobody else's: those are told by
  // the piles' words as his cursor reaches them.
  void OwnRows() {
    if (listener_ == kNoPlayer) return;
    int movedFrom = -1;
    int movedTo = -1;
    int moved = 0;
    int movedCard = kNoCard;
    for (int row = 0; row < kRowCount; ++row) {
      const int faceDown = RowPile(listener_, row, 0);
      const int faceUp = faceDown + 1;
      if (Before(faceUp) == 0 && after_.PileCount(faceUp) == 1 &&
          Before(faceDown) == after_.PileCount(faceDown) + 1) {
        //: %1 the row's number, %2 the card ("6 of diamonds") the listener turned up there.
        Say(QCoreApplication::translate("Announcer", "Row %1: %2 turned up")
                .arg(Row(faceUp), Card(after_.TopCard(faceUp))),
            Importance::Move);
      }
    }
    for (const TableEvent& e : events_) {
      if (e.kind != Kind::CardMoved || PileOwner(e.from) != listener_) continue;
      if (IsFaceUpRow(e.from) && IsFaceUpRow(e.to) && e.from != e.to) {
        movedFrom = e.from;
        movedTo = e.to;
        movedCard = e.card;
        ++moved;
      }
    }
    if (moved > 0) Say(MovedWords(movedFrom, movedTo, moved, movedCard), Importance::Move);
    const int was = before_.selectedRow[listener_];
    const int now = after_.SelectedRow[listener_];
    if (now == was) return;
    if (now != -1) {
      const int pile = RowPile(listener_, now, 1);
      //: %1 the row's number, %2 its top card, which the listener chose to play.
      Say(QCoreApplication::translate("Announcer", "Row %1 selected: %2")
              .arg(QString::number(now + 1), Card(after_.TopCard(pile))),
          Importance::Move);
    } else if (moved == 0 && !Played(listener_)) {
      //: %1 the row's number.
      Say(QCoreApplication::translate("Announcer", "Row %1 no longer selected").arg(was + 1),
          Importance::Move);
    }
  }

  // The cards of one rank the listener moved from one of his rows to another.
  QString MovedWords(int from, int to, int moved, int card) const {
    const bool empty = after_.PileCount(to) == moved;
    if (moved == 1) {
      //: %1 the card ("7 of hearts"), %2 and %3 the rows' numbers.
      if (empty)
        return QCoreApplication::translate("Announcer", "%1 from row %2 moves to empty row %3")
            .arg(Card(card), Row(from), Row(to));
      //: %1 the card ("7 of hearts"), %2 and %3 the rows' numbers; it lies on the cards of its
      //: rank there.
      return QCoreApplication::translate("Announcer", "%1 from row %2 joins row %3")
          .arg(Card(card), Row(from), Row(to));
    }
    if (empty) {
      //: %n the cards, 2 or more; %1 and %2 the rows' numbers.
      return QCoreApplication::translate("Announcer", "%n cards from row %1 move to empty row %2",
                                         "", moved)
          .arg(Row(from), Row(to));
    }
    //: %n the cards, 2 or more; %1 and %2 the rows' numbers; they lie on the cards of their rank
    //: there.
    return QCoreApplication::translate("Announcer", "%n cards from row %1 join row %2", "", moved)
        .arg(Row(from), Row(to));
  }

  int Before(int pile) const { return before_.pileCount[pile + 1]; }

  bool Played(int player) const {
    return std::any_of(events_.begin(), events_.end(), [player](const TableEvent& e) {
      return e.kind == Kind::CardMoved && IsFaceUpRow(e.from) && PileOwner(e.from) == player &&
             IsPlayPile(e.to);
    });
  }

  void Plays() {
    for (const TableEvent& e : events_) {
      if (e.kind != Kind::CardMoved || !IsFaceUpRow(e.from) || !IsPlayPile(e.to)) continue;
      const int player = PileOwner(e.from);
      QString played;
      if (e.to == kPlayPile2) {
        played = Of(player,
                    //: %1 the card ("7 of clubs") the listener played.
                    QT_TRANSLATE_NOOP("Announcer", "You play %1 on the left pile"),
                    //: %1 the player ("Computer", "Player 2"), %2 the card he played.
                    QT_TRANSLATE_NOOP("Announcer", "%1 plays %2 on the left pile"));
      } else {
        played = Of(player,
                    //: %1 the card ("7 of clubs") the listener played.
                    QT_TRANSLATE_NOOP("Announcer", "You play %1 on the right pile"),
                    //: %1 the player ("Computer", "Player 2"), %2 the card he played.
                    QT_TRANSLATE_NOOP("Announcer", "%1 plays %2 on the right pile"));
      }
      Say(played.arg(Card(e.card)), Importance::Move);
    }
  }

  void Pause() {
    if (!Has(Kind::Paused)) return;
    const bool paused = after_.Phase() == GamePhase::Paused;
    if (paused == (before_.phase == GamePhase::Paused)) return;
    if (paused) {
      //: The game was paused.
      Say(QCoreApplication::translate("Announcer", "Paused"), Importance::Move);
    } else {
      //: The game goes on after a pause.
      Say(QCoreApplication::translate("Announcer", "Play goes on"), Importance::Move);
    }
  }

  // A request still waiting for the other player; one that starts the
  // countdown at once is told by the countdown. Never the listener's own.
  void Asks() {
    for (int p = 0; p < 2; ++p) {
      if (p == listener_ || before_.wantsSpit[p] || !after_.WantsSpit[p] || after_.WantsSpit[1 - p])
        continue;
      //: %1 the player ("Computer", "Player 2").
      Say(QCoreApplication::translate("Announcer", "%1 asks for a spit")
              .arg(QString::fromStdString(PlayerName(after_, p))),
          Importance::Move);
    }
  }

  // "Spit in 3", then "2" and "1".
  void Countdown() {
    const int digit = after_.SpitCountdown;
    if (!Has(Kind::SpitDigit) || digit < 1 || digit > 3 || digit == before_.spitCountdown) return;
    const bool first = before_.spitCountdown == 0 || before_.spitCountdown > 3;
    //: The count down to a spit begins, %1 3, 2 or 1: then both players turn up a card from
    //: their draw piles onto the play piles at once.
    Say(first ? QCoreApplication::translate("Announcer", "Spit in %1").arg(digit)
              : QString::number(digit),
        Importance::Spit);
  }

  void Spit() {
    QStringList cards;
    for (const TableEvent& e : events_) {
      if (e.kind != Kind::CardMoved || PileKind(e.from) != kKindDraw || !IsPlayPile(e.to)) continue;
      if (e.to == kPlayPile2) {
        //: A card a spit turned up (%1, "5 of diamonds"), and the play pile it went to.
        cards << QCoreApplication::translate("Announcer", "%1 on the left pile").arg(Card(e.card));
      } else {
        //: A card a spit turned up (%1, "5 of diamonds"), and the play pile it went to.
        cards << QCoreApplication::translate("Announcer", "%1 on the right pile").arg(Card(e.card));
      }
    }
    if (cards.isEmpty()) return;
    //: The cards a spit turned up (%1, "5 of diamonds on the right pile, queen of hearts on the
    //: left pile"): both players turn up a card from their draw piles onto the play piles at once.
    Say(QCoreApplication::translate("Announcer", "Spit: %1").arg(cards.join(QStringLiteral(", "))),
        Importance::Spit);
  }

  void RoundWon() {
    const int won = after_.LastRoundWinner;
    if (won == 0 || won == before_.lastRoundWinner || after_.GameWinner() != -1) return;
    const int winner = won - 1;
    const QString round = QString::number(after_.RoundCount);
    if (after_.Phase() != GamePhase::Picking) {
      Say(Of(winner,
             //: %1 the round the listener won.
             QT_TRANSLATE_NOOP("Announcer", "You win round %1"),
             //: %1 the player ("Computer", "Player 2"), %2 the round he won.
             QT_TRANSLATE_NOOP("Announcer", "%1 wins round %2"))
              .arg(round),
          Importance::Round);
      return;
    }
    const QString left = PileCards(after_, kPlayPile2);
    const QString right = PileCards(after_, kPlayPile1);
    Say(Of(winner,
           //: %1 the round the listener won; he takes one of the play piles into his draw pile.
           //: %2 the left pile's cards ("1 card", "empty"), %3 the right one's.
           QT_TRANSLATE_NOOP("Announcer", "You win round %1. Pick a play pile, fewer cards are "
                                          "better: left, %2; right, %3"),
           //: %1 the player ("Player 2"), %2 the round he won; he takes one of the play piles
           //: into his draw pile. %3 the left pile's cards ("1 card", "empty"), %4 the right
           //: one's.
           QT_TRANSLATE_NOOP("Announcer",
                             "%1 wins round %2 and picks a play pile: left, %3; right, %4"))
            .arg(round, left, right),
        Importance::Round);
  }

  // The winner's pick goes to his draw pile first; a pick that was empty
  // shows only in the other pile going to the loser.
  void PilePicked() {
    const int won = after_.LastRoundWinner;
    if (won == 0) return;
    const int winner = won - 1;
    int picked = -1;
    int cards = 0;
    for (const TableEvent& e : events_) {
      if (e.kind != Kind::CardMoved || !IsPlayPile(e.from) || PileKind(e.to) != kKindDraw) continue;
      if (e.to == winner && (picked == -1 || picked == e.from)) {
        picked = e.from;
        ++cards;
      } else if (e.to != winner && picked == -1) {
        picked = kPlayPile1 + kPlayPile2 - e.from;
      }
    }
    if (picked == -1) return;
    const bool left = picked == kPlayPile2;
    if (cards == 0) {
      Say(left ? Of(winner,
                    //: The round's winner takes a play pile with no card.
                    QT_TRANSLATE_NOOP("Announcer", "You take the empty left pile"),
                    //: %1 the round's winner ("Player 1"), who takes a play pile with no card.
                    QT_TRANSLATE_NOOP("Announcer", "%1 takes the empty left pile"))
               : Of(winner,
                    //: The round's winner takes a play pile with no card.
                    QT_TRANSLATE_NOOP("Announcer", "You take the empty right pile"),
                    //: %1 the round's winner ("Player 1"), who takes a play pile with no card.
                    QT_TRANSLATE_NOOP("Announcer", "%1 takes the empty right pile")),
          Importance::Round);
      return;
    }
    Say(left ? Of(winner,
                  //: The round's winner takes a play pile of %n cards into his draw pile.
                  QT_TRANSLATE_N_NOOP("Announcer", "You take the left pile, %n card(s)"),
                  //: %1 the round's winner ("Computer"), who takes a play pile of %n cards into
                  //: his draw pile.
                  QT_TRANSLATE_N_NOOP("Announcer", "%1 takes the left pile, %n card(s)"), cards)
             : Of(winner,
                  //: The round's winner takes a play pile of %n cards into his draw pile.
                  QT_TRANSLATE_N_NOOP("Announcer", "You take the right pile, %n card(s)"),
                  //: %1 the round's winner ("Computer"), who takes a play pile of %n cards into
                  //: his draw pile.
                  QT_TRANSLATE_N_NOOP("Announcer", "%1 takes the right pile, %n card(s)"), cards),
        Importance::Round);
  }

  void Dealt() {
    const bool dealt = std::any_of(events_.begin(), events_.end(), [](const TableEvent& e) {
      return e.kind == Kind::CardMoved && PileKind(e.from) == kKindDraw &&
             PileKind(e.to) == kKindRow;
    });
    if (!dealt || after_.Phase() != GamePhase::RoundStart) return;
    const int round = after_.RoundCount + 1;
    if (round == 1) {
      //: The cards of a new game were dealt; a spit, both players turning up a card from their
      //: draw piles onto the play piles at once, starts its first round.
      Say(QCoreApplication::translate("Announcer", "New game dealt. Ask for a spit to start"),
          Importance::Round);
    } else {
      //: %1 the round, dealt; a spit, both players turning up a card from their draw piles onto
      //: the play piles at once, starts it.
      Say(QCoreApplication::translate("Announcer", "Round %1 dealt. Ask for a spit to start it")
              .arg(round),
          Importance::Round);
    }
  }

  void GameEnd() {
    if (!Has(Kind::Message)) return;
    const int winner = after_.GameWinner();
    if (winner != -1) {
      Say(Of(winner,
             //: %n the rounds the game took.
             QT_TRANSLATE_N_NOOP("Announcer", "You win the game after %n round(s)"),
             //: %1 the player ("Computer", "Player 2"), %n the rounds the game took.
             QT_TRANSLATE_N_NOOP("Announcer", "%1 wins the game after %n round(s)"),
             after_.RoundCount),
          Importance::GameEnd);
    } else if (after_.PileCount(0, 1) == 0 && after_.PileCount(kPlayPile1, kPlayPile2) > 0) {
      //: The game ends without a winner: neither player has a card left to turn up for a spit.
      Say(QCoreApplication::translate("Announcer", "A draw: both draw piles ran out"),
          Importance::GameEnd);
    }
  }

  const TableBefore& before_;
  const std::vector<TableEvent>& events_;
  const Game& after_;
  const int listener_;
  std::vector<Announcement> said_;
};

}  // namespace

TableBefore TableBefore::Of(const Game& game) {
  TableBefore before;
  before.phase = game.Phase();
  before.spitCountdown = game.SpitCountdown;
  before.wantsSpit[0] = game.WantsSpit[0];
  before.wantsSpit[1] = game.WantsSpit[1];
  before.selectedRow[0] = game.SelectedRow[0];
  before.selectedRow[1] = game.SelectedRow[1];
  for (int pile = kDeckPile; pile < kEndMarker; ++pile)
    before.pileCount[pile + 1] = game.PileCount(pile);
  before.lastRoundWinner = game.LastRoundWinner;
  return before;
}

std::vector<Announcement> Announce(const TableBefore& before, const std::vector<TableEvent>& events,
                                   const Game& after) {
  return Burst(before, events, after).Make();
}

Announcer::Announcer(const Game& game) : game_(game), before_(TableBefore::Of(game)) {}

void Announcer::Reset() {
  before_ = TableBefore::Of(game_);
  events_.clear();
  leaving_ = -1;
}

void Announcer::Note(TableEvent event) { events_.push_back(event); }

void Announcer::EraseTopCard(int pile) {
  leaving_ = pile;
  leavingCard_ = game_.TopCard(pile);
}

// A transfer draws the pile the card left, then the one it reached.
void Announcer::DrawPileCard(int pile) {
  if (leaving_ == -1 || pile == leaving_) return;
  Note({.kind = Kind::CardMoved, .from = leaving_, .to = pile, .card = leavingCard_});
  leaving_ = -1;
}

void Announcer::ToggleReadyMarker(int player) {
  Note({.kind = Kind::MarkerToggled, .from = player});
}

void Announcer::DrawSpitDigit() { Note({.kind = Kind::SpitDigit}); }

void Announcer::DrawPausedPicture() { Note({.kind = Kind::Paused}); }

void Announcer::MessageShown() { Note({.kind = Kind::Message}); }

void Announcer::MoveRefused(const RefusedMove& move) {
  Note({.kind = Kind::Refused, .refusal = move});
}

bool Announcer::MidDeal() const {
  const GamePhase phase = game_.Phase();
  return phase == GamePhase::Dealing || phase == GamePhase::Gathering;
}

std::optional<Announcement> Announcer::TakeAnnouncement() {
  const std::vector<Announcement> said = Announce(before_, events_, game_);
  Reset();
  if (said.empty()) return std::nullopt;
  QString text = QString::fromStdString(said.front().text);
  Importance importance = said.front().importance;
  for (size_t i = 1; i < said.size(); ++i) {
    //: Two announcements of one moment, one after the other: "You play 7 of hearts on the right
    //: pile. You win round 2".
    text = QCoreApplication::translate("Announcer", "%1. %2")
               .arg(text, QString::fromStdString(said[i].text));
    importance = std::max(importance, said[i].importance);
  }
  return Announcement{text.toStdString(), importance};
}

}  // namespace tavik
