#pragma once
// What a player who cannot see the table must hear: his own selections,
// plays and cards turned up, what happens away from his cursor (the other
// player's plays and spit requests), the countdown, the spit, a round's
// winner and the pile he picks, a new deal, a pause, a refused move and the
// game's end. The announcer hears the game session's
// calls to its screens as they come, and turns each burst of them (one
// player's action, one tick of a timer) into one text, from the game as it
// was before the burst, the calls, and the game after it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_phase.h"
#include "engine/message.h"
#include "engine/piles.h"
#include "engine/refused_move.h"

namespace tavik {

class Game;

// Higher interrupts lower when spoken.
enum class Importance : uint8_t {
  Pile,     // the pile under the cursor
  Refusal,  // a move of the listener's that the rules refused
  Move,     // the other player's play or request, a pause
  Spit,     // the countdown and the spit
  Round,    // a round won, a pile picked, a new deal
  GameEnd,  // the game won or drawn
  Asked,    // what the player asked for with a key
};

struct Announcement {
  std::string text;
  Importance importance = Importance::Move;

  friend bool operator==(const Announcement&, const Announcement&) = default;
};

// What the game looked like when a burst began: what its announcements are
// measured against.
struct TableBefore {
  GamePhase phase = GamePhase::NoGame;
  int spitCountdown = 0;
  bool wantsSpit[2] = {false, false};
  int selectedRow[2] = {-1, -1};
  // Indexed by pile + 1: a card turned up moves without leaving a pile.
  int pileCount[kEndMarker + 1] = {};
  int lastRoundWinner = 0;

  static TableBefore Of(const Game& game);
};

// One of the session's calls in a burst.
struct TableEvent {
  enum class Kind : uint8_t { CardMoved, MarkerToggled, SpitDigit, Paused, Message, Refused };
  Kind kind = Kind::CardMoved;
  int from = 0;  // CardMoved: the pile the card left; MarkerToggled: the player
  int to = 0;    // CardMoved: the pile it reached
  int card = 0;  // CardMoved
  RefusedMove refusal{};
};

// The announcements of one burst, in the order things happened: a pure
// function of the game before, the burst's events and the game after.
std::vector<Announcement> Announce(const TableBefore& before, const std::vector<TableEvent>& events,
                                   const Game& after);

class Announcer {
 public:
  explicit Announcer(const Game& game);

  // The session's calls, as the game makes them.
  void EraseTopCard(int pile);  // before the card leaves
  void DrawPileCard(int pile);  // after it arrived
  void ToggleReadyMarker(int player);
  void DrawSpitDigit();
  void DrawPausedPicture();
  void MessageShown();
  void MoveRefused(const RefusedMove& move);

  // Forgets the burst so far: the next one is measured from the game as it is.
  void Reset();
  // True while a burst holds events to announce.
  bool Pending() const { return !events_.empty(); }
  // While the cards go out or come in, a burst is not over: the pick, the
  // gathering and the next deal are announced together.
  bool MidDeal() const;
  // The burst is over: its one announcement (its texts joined, the highest
  // importance), if it has any. The game as it is now is the next burst's
  // "before".
  std::optional<Announcement> TakeAnnouncement();

 private:
  void Note(TableEvent event);

  const Game& game_;
  TableBefore before_;
  std::vector<TableEvent> events_;
  int leaving_ = -1;  // the pile of the last EraseTopCard
  int leavingCard_ = -1;
};

}  // namespace tavik
