#pragma once
// GameSession: one game being played, apart from any window. It owns the
// Game, the computer player and the game's three timers (tmrAnimate,
// tmrSpit, tmrComputer), and is the game's only TableView: it passes every
// drawing call on to the screens that show the game, and the rest to the
// window in charge. Every player's action, from the mouse, the keys or the
// computer player, reaches the game through its PlayerActions.

#include <QTimer>
#include <array>
#include <chrono>
#include <vector>

#include "computer/computer_player.h"
#include "engine/game.h"
#include "engine/player_actions.h"
#include "engine/table_view.h"

namespace tavik {

class GameScreen;
class SessionWindow;

class GameSession final : public TableView, public PlayerActions {
 public:
  GameSession(const Settings& settings, RandomSource& random);
  ~GameSession() override;
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Game& GameState() { return game_; }
  const Game& GameState() const { return game_; }

  // Screens are shown every change from the moment they are added; a screen
  // removes itself before it goes.
  void AddScreen(GameScreen& screen);
  void RemoveScreen(GameScreen& screen);
  // The window in charge, or nullptr: then messages are answered Ok and
  // nothing else of the window's part is shown.
  void SetWindow(SessionWindow* window) { window_ = window; }

  // PlayerActions: applied to the game, which checks who may act now; or,
  // while a sink is set, passed to it instead (a guest's actions go to the
  // host's game, not to his copy of it).
  void Act(const PlayerAction& action) override;
  void SetActionSink(PlayerActions* sink) { sink_ = sink; }

  // tmrComputer's interval follows ComputerSpeed.
  void SetComputerInterval();
  // Nothing may draw once the window's card library is gone.
  void StopTimers();
  bool IsTimerRunning(GameTimer timer) const;
  std::chrono::milliseconds TimerInterval(GameTimer timer) const;

  // TableView: what the game does on screen.
  void DrawPileCard(int pile, int n) override;
  void EraseTopCard(int pile) override;
  void ToggleReadyMarker(int pile) override;
  void DrawSpitDigit() override;
  void DrawPausedPicture() override;
  void RedrawTable() override;
  void SetTimerEnabled(GameTimer timer, bool enabled) override;
  void ComputerSpeedChanged() override { SetComputerInterval(); }
  void SetCustomPointer(bool custom) override;
  void SetGameMenuItemsEnabled(bool enabled) override;
  void SetPauseCaption(bool paused) override;
  MessageAnswer ShowMessage(const Message& message) override;
  void AddHallOfFameEntry(int speed, int rounds) override;
  void MoveRefused(const RefusedMove& move) override;
  // Also at each card a screen holds during a deal, so that everything
  // that follows the game sees the deal card by card.
  void ChangeOver() override;

 private:
  template <typename Draw>
  void Show(Draw draw);
  QTimer& TimerOf(GameTimer timer);
  const QTimer& TimerOf(GameTimer timer) const;

  Game game_;
  ComputerPlayer computer_;
  std::vector<GameScreen*> screens_;
  SessionWindow* window_ = nullptr;
  PlayerActions* sink_ = nullptr;
  // Indexed by GameTimer.
  std::array<QTimer, 3> timers_;
};

}  // namespace tavik
