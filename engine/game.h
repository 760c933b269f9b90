#pragma once
// The whole state of a game of Spit and the operations that change it.
// Every change is drawn at once through the TableView, in the game's order.

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/game_notice.h"
#include "engine/game_phase.h"
#include "engine/game_snapshot.h"
#include "engine/piles.h"
#include "engine/player_actions.h"
#include "engine/random.h"
#include "engine/refused_move.h"
#include "engine/seats.h"
#include "engine/settings.h"
#include "engine/speed_match.h"
#include "engine/table_view.h"

namespace tavik {

// An array indexed First..Last, for tables the game numbers from -1.
template <typename T, int First, int Last>
struct OffsetArray {
  std::array<T, Last - First + 1> values{};
  T& operator[](int i) {
    assert(i >= First && i <= Last);
    return values[i - First];
  }
  const T& operator[](int i) const {
    assert(i >= First && i <= Last);
    return values[i - First];
  }
};

// The computer player answers a human's spit request at once.
class ComputerHook {
 public:
  virtual ~ComputerHook() = default;
  virtual void ComputerAnswerSpit() = 0;
};

class Game final : public PlayerActions {
 public:
  Game(TableView& view, RandomSource& random);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Settings settings;

  // Cards: CardOrder is always a permutation of 0..51; pile p holds
  // CardOrder[PileStart[p] .. PileStart[p + 1] - 1], bottom card first.
  // Only the game's operations move them.
  const std::array<int16_t, kCardCount>& CardOrder() const { return cardOrder_; }
  const OffsetArray<int16_t, -1, 24>& PileStart() const { return pileStart_; }

  // Per player.
  std::array<bool, 2> WantsSpit{};
  std::array<int16_t, 2> SelectedRow{-1, -1};
  std::array<int16_t, 2> CursorPile{-1, -1};
  std::array<int32_t, 2> AnimFrame{-1, -1};
  std::array<int32_t, 2> AnimDelay{};

  // The game as a whole; only the game's operations switch these.
  bool GameInProgress() const { return gameInProgress_; }
  bool Paused() const { return paused_; }
  bool PlayEnabled() const { return playEnabled_; }
  // A game in progress and not paused: what Pause stops.
  bool Running() const { return gameInProgress_ && !paused_; }
  int16_t RoundCount = 0;
  bool RoundStarted = false;
  bool HallOfFameEligible = false;
  // Why a game against the computer does not count (FameLoss::None while it
  // does, and in a game of two humans).
  FameLoss HallOfFameLoss = FameLoss::None;
  // Once Match my speed has moved the computer's speed in this game, the
  // lowest speed it played at: what the hall of fame ranks a win by.
  std::optional<int16_t> LowestMatchedSpeed;
  // Match my speed's step and the last round's result; a new game starts
  // them afresh from the speed it has.
  int16_t MatchStep = kFirstSpeedStep;
  std::optional<bool> HumanWonLast;
  // What the players are told beside what the game waits for, until the
  // next round's first spit or another game.
  std::optional<GameNotice> Notice;
  int16_t SpitCountdown = 0;
  int16_t RoundWinner = 0;  // p + 1 while player p must pick a play pile
  // p + 1 from the end of a round player p won until the next round's spit
  // (or for good when it ended the game), so the players can still read who
  // won it while the cards go out again; 0 before the first round ends and
  // after a load.
  int16_t LastRoundWinner = 0;
  bool TableDealtBefore = false;

  // The names of the last game saved or loaded; the next save offers them.
  std::string GameName;
  std::string Player1Name;
  std::string Player2Name;

  // The computer player's memory between its ticks.
  int16_t ComputerPileParity = 0;
  bool ComputerProbe = false;
  int16_t ComputerIdlePasses = 0;

  // Piles and cards. A pile number outside -1..23 (24 for PileCount) counts as
  // an empty pile; a move from an empty or unknown pile changes nothing.
  int PileCount(int first, int last = -2) const;
  int TopCard(int pile) const;     // kNoCard when the pile is empty
  int BottomCard(int pile) const;  // kNoCard when the pile is empty
  void MoveTopCard(int from, int to);
  void SwapCards(int i, int j);
  void TransferCard(int from, int to);

  // Where the game stands (engine/standing.cpp).
  int RowCards(int player) const;  // face-down and face-up, all five rows
  // Whether `card` goes on play pile `k` (0 or 1): one rank above or below
  // its top card; never on an empty play pile.
  bool FitsPlayPile(int card, int k) const;
  // The player who has won the game, from the winner's message on; -1 before.
  int GameWinner() const;
  GamePhase Phase() const;
  // True while a refused move still describes the table: the same move would
  // be refused for the same reason, and play goes on.
  bool RefusalStillHolds(const RefusedMove& move) const;
  // The row the player will have selected after his row action (-1: none),
  // when the action selects, deselects or selects another row and does
  // nothing else; nullopt when it would turn up or move a card, or be
  // refused, or do nothing.
  std::optional<int> SelectionAfter(int player, int row) const;

  // Who plays each seat, and with what.
  Seats Seating() const;
  bool IsKeyboardPlayer(int n) const;
  bool IsMousePlayer(int n) const;
  int ComputerPlayerIndex() const;
  bool IsAnimatedBack() const;

  // Who plays changes in the middle of a game (the options dialog, a guest
  // who joins or leaves): standing requests and selections are withdrawn,
  // the hall of fame follows, and play goes on where it may. Seated the same
  // again, play goes on where it may.
  void SeatPlayers(const Seats& seats);
  // The options dialog's change of the computer's speed.
  void ChangeComputerSpeed(int16_t speed);
  // The hall of fame counts this game from now on (a new game, a speed or
  // seats chosen before the first spit, a loaded game that counts) at the
  // speed the computer has.
  void OpenHallOfFame();
  // This game no longer counts for the hall of fame, and the players are told.
  void CloseHallOfFame(FameLoss loss);
  // The speed a win of this game enters the hall of fame with.
  int16_t HallOfFameSpeed() const { return LowestMatchedSpeed.value_or(settings.ComputerSpeed); }

  void SetGameInProgress(bool flag);
  void SetPlayEnabled(bool flag);
  bool IsTimerEnabled(GameTimer timer) const;
  void SetTimerEnabled(GameTimer timer, bool enabled);

  // Shuffle and deal.
  void ShufflePile(int pile);
  void DealRows();
  // New Game after any save prompt: unpause, gather, shuffle, split, deal.
  void StartNewGame();
  // The game ends where it stands, without a winner (the other player of a
  // network game has gone): unpaused, play off, the table as it was.
  void EndGame();

  // Moves, spit, round end. A player, row or play pile (k) out of range is
  // ignored.
  void RowAction(int player, int row);
  void PlayAction(int player, int k);
  void TakePlayPile(int k);
  // The play pile (k) a computer round winner takes: the smaller one, its own on a tie.
  int ComputerPickPile(int player) const;
  void DrawAction(int player);
  void SpitTimerTick();

  // A player's action, applied only while his seat may act: play is on, the
  // game is not paused, and the other player is not picking a play pile.
  // The rules above decide the rest; a mouse player has no cursor to move.
  void Act(const PlayerAction& action) override;
  bool TakesActionFrom(int seat) const;

  // The Pause menu command: toggles Paused and swaps the overlays.
  void PauseCommand();
  // The Pause command where it changes something: Pause stops a running
  // game, Resume plays on a paused one.
  void Pause();
  void Resume();

  // Whether a play refused because the other player covered the card it
  // would have gone on is told as a race he lost (Refusal::Beaten): in a
  // network game, where neither player sees the other's card the moment it
  // lands.
  void TellRaces(bool tell) { tellRaces_ = tell; }

  void SetComputerHook(ComputerHook* hook) { computer_ = hook; }
  RandomSource& Random() { return random_; }
  // The whole state the table shows, and the game set to one: a copy of
  // another machine's game, a saved game's cards, a test's table. Nothing is
  // drawn and no timer switched.
  GameSnapshot Snapshot() const;
  void Restore(const GameSnapshot& snapshot);

  // The view is where the game is shown, not part of its state.
  TableView& View() const { return view_; }

 private:
  void EndRoundAfterPlay(int player);
  // Match my speed after a round `winner` won, with the game going on.
  void MatchComputerSpeed(int winner);
  void ChangeSeats(const Seats& seats);
  // The Pause command without the computer's answer to a standing spit request.
  void TogglePause();
  void CallComputerAnswerSpit();
  void MoveCursor(int player, int pile);
  // Whether the player's card lost a race to the other player's on play
  // pile k (kPlayPile1 + k), whose top is `onto`.
  bool LostRace(int player, int k, int card, int onto) const;

  std::array<int16_t, kCardCount> cardOrder_{};
  OffsetArray<int16_t, -1, 24> pileStart_{};
  bool gameInProgress_ = false;
  bool paused_ = false;
  bool playEnabled_ = false;

  // For telling races: the last play onto each play pile, and the play
  // piles' tops when each player chose his card.
  struct LastPlay {
    int player = -1;
    int card = kNoCard;
    int covered = kNoCard;
  };
  bool tellRaces_ = false;
  std::array<LastPlay, 2> lastPlay_{};
  std::array<std::array<int, 2>, 2> topsWhenChosen_{};

  TableView& view_;
  RandomSource& random_;
  ComputerHook* computer_ = nullptr;
  std::array<bool, 3> timerEnabled_{};

  // How many GameChanges are open on this game: bookkeeping of the checks and
  // of the end of a change, not part of the game's state.
  friend class GameChange;
  mutable int changeDepth_ = 0;
};

}  // namespace tavik
