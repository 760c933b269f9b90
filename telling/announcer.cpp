#include "telling/announcer.h"

#include <algorithm>

#include "engine/game.h"
#include "telling/status_text.h"
#include "telling/table_words.h"

namespace tavik {
namespace {

using Kind = TableEvent::Kind;

bool IsPlayPile(int pile) { return pile == kPlayPile1 || pile == kPlayPile2; }
bool IsFaceUpRow(int pile) { return PileKind(pile) == kKindRow && PileFaceUp(pile); }

std::string RowWords(int pile) { return "row " + std::to_string(PileRow(pile) + 1); }

std::string PileCards(const Game& game, int pile) {
  const int count = game.PileCount(pile);
  return count == 0 ? "empty" : std::to_string(count) + (count == 1 ? " card" : " cards");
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
  void Say(std::string text, Importance importance) {
    said_.push_back({std::move(text), importance});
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
      Say(after_.RefusalStillHolds(e.refusal)
              ? RefusalText(after_, e.refusal, PlayerName(after_, e.refusal.player),
                            PlayerName(after_, 1 - e.refusal.player), RankStyle::Words)
              : GameStatusText(after_).message,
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
          Before(faceDown) == after_.PileCount(faceDown) + 1)
        Say(Capitalised(RowWords(faceUp)) + ": " + CardName(after_.TopCard(faceUp)) + " turned up",
            Importance::Move);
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
    if (moved > 0) {
      const bool empty = after_.PileCount(movedTo) == moved;
      const std::string cards = moved == 1 ? CardName(movedCard) : std::to_string(moved) + " cards";
      const std::string verb =
          empty ? (moved == 1 ? "moves" : "move") : (moved == 1 ? "joins" : "join");
      Say(cards + " from " + RowWords(movedFrom) + " " + verb + (empty ? " to empty " : " ") +
              RowWords(movedTo),
          Importance::Move);
    }
    const int was = before_.selectedRow[listener_];
    const int now = after_.SelectedRow[listener_];
    if (now == was) return;
    if (now != -1) {
      const int pile = RowPile(listener_, now, 1);
      Say("Row " + std::to_string(now + 1) + " selected: " + CardName(after_.TopCard(pile)),
          Importance::Move);
    } else if (moved == 0 && !Played(listener_)) {
      Say("Row " + std::to_string(was + 1) + " no longer selected", Importance::Move);
    }
  }

  int Before(int pile) const { return before_.pileCount[pile + 1]; }

  bool Played(int player) const {
    return std::any_of(events_.begin(), events_.end(), [player](const TableEvent& e) {
      return e.kind == Kind::CardMoved && IsFaceUpRow(e.from) && PileOwner(e.from) == player &&
             IsPlayPile(e.to);
    });
  }

  static std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
      text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
  }

  void Plays() {
    for (const TableEvent& e : events_) {
      if (e.kind != Kind::CardMoved || !IsFaceUpRow(e.from) || !IsPlayPile(e.to)) continue;
      const int player = PileOwner(e.from);
      Say(PlayerDoes(after_, player, "play") + " " + CardName(e.card) + " on the " +
              PlayPileSide(e.to) + " pile",
          Importance::Move);
    }
  }

  void Pause() {
    if (!Has(Kind::Paused)) return;
    const bool paused = after_.Phase() == GamePhase::Paused;
    if (paused == (before_.phase == GamePhase::Paused)) return;
    Say(paused ? "Paused" : "Play goes on", Importance::Move);
  }

  // A request still waiting for the other player; one that starts the
  // countdown at once is told by the countdown.
  void Asks() {
    for (int p = 0; p < 2; ++p) {
      if (p == listener_ || before_.wantsSpit[p] || !after_.WantsSpit[p] || after_.WantsSpit[1 - p])
        continue;
      Say(PlayerDoes(after_, p, "ask") + " for a spit", Importance::Move);
    }
  }

  void Countdown() {
    const int digit = after_.SpitCountdown;
    if (!Has(Kind::SpitDigit) || digit < 1 || digit > 3 || digit == before_.spitCountdown) return;
    const bool first = before_.spitCountdown == 0 || before_.spitCountdown > 3;
    Say((first ? "Spit in " : "") + std::to_string(digit), Importance::Spit);
  }

  void Spit() {
    std::string cards;
    for (const TableEvent& e : events_) {
      if (e.kind != Kind::CardMoved || PileKind(e.from) != kKindDraw || !IsPlayPile(e.to)) continue;
      cards += (cards.empty() ? "" : ", ") + CardName(e.card) + " on the " + PlayPileSide(e.to) +
               " pile";
    }
    if (!cards.empty()) Say("Spit: " + cards, Importance::Spit);
  }

  void RoundWon() {
    const int won = after_.LastRoundWinner;
    if (won == 0 || won == before_.lastRoundWinner || after_.GameWinner() != -1) return;
    const int winner = won - 1;
    const std::string round = " round " + std::to_string(after_.RoundCount);
    if (after_.Phase() != GamePhase::Picking) {
      Say(PlayerDoes(after_, winner, "win") + round, Importance::Round);
      return;
    }
    const std::string piles =
        ": left, " + PileCards(after_, kPlayPile2) + "; right, " + PileCards(after_, kPlayPile1);
    if (winner == listener_) {
      Say("You win" + round + ". Pick a play pile, fewer cards are better" + piles,
          Importance::Round);
    } else {
      Say(PlayerDoes(after_, winner, "win") + round + " and picks a play pile" + piles,
          Importance::Round);
    }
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
    const std::string pile = PlayPileSide(picked) + " pile";
    Say(PlayerDoes(after_, winner, "take") + " the " +
            (cards == 0 ? "empty " + pile
                        : pile + ", " + std::to_string(cards) + (cards == 1 ? " card" : " cards")),
        Importance::Round);
  }

  void Dealt() {
    const bool dealt = std::any_of(events_.begin(), events_.end(), [](const TableEvent& e) {
      return e.kind == Kind::CardMoved && PileKind(e.from) == kKindDraw &&
             PileKind(e.to) == kKindRow;
    });
    if (!dealt || after_.Phase() != GamePhase::RoundStart) return;
    const int round = after_.RoundCount + 1;
    Say(round == 1 ? "New game dealt. Ask for a spit to start"
                   : "Round " + std::to_string(round) + " dealt. Ask for a spit to start it",
        Importance::Round);
  }

  void GameEnd() {
    if (!Has(Kind::Message)) return;
    const int winner = after_.GameWinner();
    const int rounds = after_.RoundCount;
    if (winner != -1) {
      Say(PlayerDoes(after_, winner, "win") + " the game after " + std::to_string(rounds) +
              (rounds == 1 ? " round" : " rounds"),
          Importance::GameEnd);
    } else if (after_.PileCount(0, 1) == 0 && after_.PileCount(kPlayPile1, kPlayPile2) > 0) {
      Say("A draw: both draw piles ran out", Importance::GameEnd);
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
  Announcement joined = said.front();
  for (size_t i = 1; i < said.size(); ++i) {
    joined.text += ". " + said[i].text;
    joined.importance = std::max(joined.importance, said[i].importance);
  }
  return joined;
}

}  // namespace tavik
