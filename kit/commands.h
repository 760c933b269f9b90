#pragma once
// The main window's commands: their names, captions and shortcuts, in one
// table that the menu, the status bar and the help all read, so that a
// changed shortcut changes everywhere.

#include <QKeySequence>
#include <QString>
#include <cstddef>
#include <span>
#include <string>

namespace tavik {

enum class Command {
  NewGame,
  ChoosePlayers,
  Pause,
  SaveGame,
  LoadGame,
  HallOfFame,
  Deck,
  Options,
  Keys,
  Exit,
  StatusBar,
  ZoomCards,
  SpeakGame,
  RepeatAnnouncement,
  SayTable,
  SayCardsLeft,
  HostGame,
  JoinGame,
  HostInternetGame,
  JoinWithCode,
  LeaveNetworkGame,
  Help,
  About,
};
inline constexpr size_t kCommandCount = static_cast<size_t>(Command::About) + 1;

enum class MenuOf { Game, View, Network, Help };

struct CommandEntry {
  Command command;
  MenuOf menu;
  const char* name;      // the menu item's object name
  const char* caption;   // with its mnemonic, in English: CaptionText translates it
  const char* shortcut;  // portable text, "" for none
  // False for a key the window sees itself, so that it reaches the players
  // too: shown beside the caption, never bound to the item.
  bool boundToItem = true;
  bool checkable = false;  // a choice of the View menu, with its check mark
  // The name of the separator that follows the item in its menu, if any.
  const char* separatorAfter = nullptr;
};

// Every command in menu order.
std::span<const CommandEntry> Commands();
const CommandEntry& CommandOf(Command command);

// The caption in the program's language.
QString CaptionText(Command command);

QKeySequence Shortcut(Command command);
// As the menu shows it: "F2", "Ctrl+O".
QString ShortcutText(Command command);
std::string ShortcutWords(Command command);

// A help page's text with each "{{shortcut:NAME}}" given the shortcut of the
// command named NAME.
QString WithShortcuts(QString page);

}  // namespace tavik
