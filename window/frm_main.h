#pragma once
// FrmMain: the program's one main window. The green table is its client area;
// above it the menu, below it the status bar. The window shows a game
// session, which outlives it, and is in charge of it: it carries every menu
// command, sees every key first, shows the game's messages, keeps the table's
// gaps in step with its size and stores its placement when it closes.

#include <QMainWindow>
#include <QSize>
#include <memory>

#include "dialogs/frm_save_load.h"
#include "engine/game.h"
#include "persist/hall_of_fame.h"
#include "persist/window_preferences.h"
#include "session/game_session.h"
#include "session/session_window.h"
#include "window/window_placement.h"

class QAction;

namespace tavik {

class FrmKeys;
class HelpWindow;
class NetworkPlay;
class SettingsStore;
class StatusPanel;
class TableLayout;
class TableNarration;
class TableWidget;

class FrmMain : public QMainWindow, public SessionWindow {
  Q_OBJECT
 public:
  // Shows `session`, which must outlive the window. `hallOfFame` is the
  // loaded one; the window reads its own preferences from `store`, which
  // receives the placement at exit, the View choices and every change of the
  // hall of fame.
  // `listenAddress` is the one address a hosted game listens on, "" for all
  // of the machine's.
  FrmMain(GameSession& session, TableLayout& layout, SettingsStore& store,
          QWidget* parent = nullptr, const HallOfFameTable& hallOfFame = {},
          const QString& listenAddress = {});
  ~FrmMain() override;

  // The Load event, then the window is shown.
  void LoadAndShow();

  // The Resize handling of the table. The options dialog calls it with
  // gapsChanged after a change of the row spreads, to lay out and repaint
  // even when the gaps come out unchanged.
  void ResizeTable(bool gapsChanged = false);

  // The keys dialog, modal, made at its first showing and kept for the next
  // (the Keys command after its pause, and the options dialog's Keys...).
  void ShowKeysDialog();

  GameSession& Session() { return session_; }
  Game& GameState() { return session_.GameState(); }
  const HallOfFameTable& HallOfFame() const { return hallOfFame_; }
  const WindowPreferences& Preferences() const { return preferences_; }
  TableWidget& Table() { return *table_; }
  const StatusPanel& Status() const { return *status_; }
  NetworkPlay& Network() { return *network_; }

  // SessionWindow: the window's part of the game.
  void GameMayHaveChanged() override;
  void SetGameMenuItemsEnabled(bool enabled) override;
  void SetPauseCaption(bool paused) override;
  MessageAnswer ShowMessage(const Message& message) override;
  void AddHallOfFameEntry(int speed, int rounds) override;
  void MoveRefused(const RefusedMove& move) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab belongs to the players, never to focus changes.
  bool focusNextPrevChild(bool next) override;

 private:
  struct MenuItem;
  void BuildMenu();
  void Load();
  void Unload();

  // Menu commands.
  void NewGameCommand();
  void PauseCommand();
  void HelpCommand();
  void ExitCommand();
  void SaveGameCommand();
  void LoadGameCommand();
  void HallOfFameCommand();
  void DeckCommand();
  void OptionsCommand();
  void KeysCommand();
  void AboutCommand();
  void StatusBarCommand();
  void ZoomCardsCommand();
  void SpeakGameCommand();
  void RepeatAnnouncementCommand();
  void SayTableCommand();
  void SayCardsLeftCommand();
  void HostGameCommand();
  void JoinGameCommand();
  void LeaveNetworkGameCommand();
  // The menu and the status bar follow a network game's changes: a guest
  // neither saves, loads nor starts a game, and nobody changes who plays
  // while two machines share a game.
  void NetworkChanged();
  // Turns one choice of the View menu over and stores it.
  void ChangeViewSetting(bool WindowPreferences::*choice);
  // The menu's check marks and the window follow the View choices.
  void ApplyViewSettings();
  void ShowStatusBar(bool shown);
  // The dialog commands first pause a running game, and leave it paused.
  void PauseForDialog();
  // Before New Game, Load Game and Exit end a running game: with save prompts
  // on, pauses it and asks; Yes opens the save dialog. False when the command
  // is to stop (Cancel, or the save dialog left without saving).
  bool OfferSave(const Message& prompt);
  // Shows the save and load dialog in that mode; true when it saved or loaded.
  bool ShowSaveLoad(SaveLoadMode mode);
  // The deck dialog, from its command and from the options dialog.
  void ShowDeckDialog();

  void ShowHelp();
  // Neither minimized, maximized nor full screen: a window that takes the
  // size it is given.
  bool IsNormalWindow() const;
  void NoteWindowState();
  void NoteFrame();
  // What the window holds above and below the table: the menu, the status bar.
  int ChromeHeight() const;

  GameSession& session_;
  Game& game_;  // the session's
  TableLayout& layout_;
  SettingsStore& store_;
  WindowPreferences preferences_;
  HallOfFameTable hallOfFame_;
  TableWidget* table_ = nullptr;
  TableNarration* narration_ = nullptr;
  HelpWindow* help_ = nullptr;
  StatusPanel* status_ = nullptr;
  FrmKeys* keys_ = nullptr;
  QAction* mnuFilePause_ = nullptr;
  QAction* mnuFileSave_ = nullptr;
  QAction* mnuViewStatusBar_ = nullptr;
  QAction* mnuViewZoomCards_ = nullptr;
  QAction* mnuViewSpeakGame_ = nullptr;
  std::unique_ptr<NetworkPlay> network_;

  bool ignoreNextResize_ = false;
  QSize requestedClient_;  // the table size asked for with ignoreNextResize_
  bool unloading_ = false;
  bool iconPending_ = true;
  WindowPlacement placement_;
};

}  // namespace tavik
