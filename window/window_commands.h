#pragma once
// WindowCommands: what each command of the main window's menu does. A
// dialog pauses a running game first and leaves it paused; New Game, Load
// Game, Join Game and Exit first offer to save the game they end.

#include "engine/message.h"
#include "kit/commands.h"

class QString;
class QWidget;

namespace tavik {

class GameSession;
class NetworkPlay;
class TableNarration;
class TableWidget;
class ViewChoices;
class WindowDialogs;

struct WindowParts {
  QWidget& window;
  GameSession& session;
  TableWidget& table;
  NetworkPlay& network;
  WindowDialogs& dialogs;
  ViewChoices& view;
  TableNarration& narration;
};

class WindowCommands {
 public:
  explicit WindowCommands(const WindowParts& parts) : parts_(parts) {}

  void Run(Command command);
  // False when the command that ends the game is to stop: Cancel, or the
  // save dialog left without saving.
  bool OfferSave(const Message& prompt);

 private:
  void NewGame();
  void ChoosePlayers();
  // Opens the menu bar's menu of that object name, as a click on its title.
  void OpenMenu(const QString& name);
  void Pause();
  void LoadGame();
  void JoinGame();
  void JoinWithCode();
  void Help();
  // Before a dialog.
  void PauseForDialog();

  WindowParts parts_;
};

}  // namespace tavik
