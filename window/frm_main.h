#pragma once
// FrmMain: the program's one main window. The green table is its client area;
// above it the menu, below it the status bar. The window shows a game
// session, which outlives it, and is in charge of it: it runs the menu's
// commands, shows the game's messages and stores its placement and View
// choices.

#include <QMainWindow>
#include <memory>

#include "board/table_fitter.h"
#include "persist/hall_of_fame.h"
#include "persist/window_preferences.h"
#include "session/session_window.h"
#include "window/placement_keeper.h"
#include "window/window_dialogs.h"

namespace tavik {

class Game;
class GameSession;
class HelpWindow;
class KeyRouter;
class MainMenu;
class NetworkPlay;
class SettingsStore;
class CodeButton;
class StatusPanel;
class TableLayout;
class TableNarration;
class TableWidget;
class ViewChoices;
class WindowCommands;

class FrmMain : public QMainWindow, public SessionWindow {
  Q_OBJECT
 public:
  // Shows `session`, which must outlive the window. `hallOfFame` is the
  // loaded one; the window reads its own preferences from `store`, which
  // receives the placement at exit, the View choices and every change of the
  // hall of fame. `listenAddress` is the one address a hosted game listens
  // on, "" for all of the machine's.
  FrmMain(GameSession& session, TableLayout& layout, SettingsStore& store,
          QWidget* parent = nullptr, const HallOfFameTable& hallOfFame = {},
          const QString& listenAddress = {});
  ~FrmMain() override;

  // Opens where it was stored, as the View choices say, and shows itself.
  void LoadAndShow();
  // Game, New Game...'s question, once the window is on screen: a first
  // start asks who plays.
  void AskWhoPlaysOnceShown();

  GameSession& Session() { return session_; }
  Game& GameState();
  const HallOfFameTable& HallOfFame() const { return dialogs_->HallOfFameEntries(); }
  const WindowPreferences& Preferences() const { return preferences_; }
  TableWidget& Table() { return *table_; }
  const StatusPanel& Status() const { return *status_; }
  NetworkPlay& Network() { return *network_; }

  // SessionWindow: the window's part of the game.
  void ChangeOver() override;
  void SetGameMenuItemsEnabled(bool enabled) override;
  void SetPauseCaption(bool paused) override;
  MessageAnswer ShowMessage(const Message& message) override;
  void AddHallOfFameEntry(int speed, int rounds) override;
  void MoveRefused(const RefusedMove& move) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Tab belongs to the players, never to focus changes.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void Unload();
  // Lays the table out for the window's size; `gapsChanged`: also when the
  // gaps come out as they were.
  void ResizeTable(bool gapsChanged = false);

  // The menu, the title and the status bar follow a network game's changes.
  void NetworkChanged();
  void ShowHelp();
  // What the window holds above and below the table: the menu, the status bar.
  int ChromeHeight() const;

  GameSession& session_;
  TableLayout& layout_;
  SettingsStore& store_;
  WindowPreferences preferences_;
  TableWidget* table_ = nullptr;
  TableNarration* narration_ = nullptr;
  HelpWindow* help_ = nullptr;
  StatusPanel* status_ = nullptr;
  CodeButton* codeButton_ = nullptr;  // while a host waits for his friend
  std::unique_ptr<MainMenu> menu_;
  std::unique_ptr<NetworkPlay> network_;
  std::unique_ptr<WindowDialogs> dialogs_;
  std::unique_ptr<KeyRouter> keys_;
  std::unique_ptr<ViewChoices> view_;
  std::unique_ptr<WindowCommands> commands_;
  TableFitter fitter_;
  PlacementKeeper placement_;
  bool unloading_ = false;
  bool iconPending_ = true;
};

}  // namespace tavik
