#include "kit/commands.h"

#include <algorithm>
#include <array>

namespace tavik {
namespace {

constexpr std::array kCommands = {
    CommandEntry{Command::NewGame, MenuOf::Game, "mnuFileNew", "&New Game", "F2"},
    CommandEntry{Command::Pause, MenuOf::Game, "mnuFilePause", "&Pause", "F3"},
    CommandEntry{Command::SaveGame, MenuOf::Game, "mnuFileSave", "&Save Game...", "Ctrl+S"},
    CommandEntry{Command::LoadGame, MenuOf::Game, "mnuFileLoad", "&Load Game...", "Ctrl+L", true,
                 false, "mnuFileSeperater1"},
    CommandEntry{Command::HallOfFame, MenuOf::Game, "mnuFileHalloffame", "&Hall of Fame...",
                 "Ctrl+H"},
    CommandEntry{Command::Deck, MenuOf::Game, "mnuFileDeck", "&Deck...", "Ctrl+D"},
    CommandEntry{Command::Options, MenuOf::Game, "mnuFileOptions", "&Options...", "Ctrl+O"},
    CommandEntry{Command::Keys, MenuOf::Game, "mnuFileKeys", "&Keys...", "Ctrl+K", true, false,
                 "mnuFileSeperater2"},
    CommandEntry{Command::Exit, MenuOf::Game, "mnuFileExit", "E&xit", "Ctrl+Q"},
    // Mnemonics only: every other key may be a player's.
    CommandEntry{Command::StatusBar, MenuOf::View, "mnuViewStatusBar", "&Status Bar", "", true,
                 true},
    CommandEntry{Command::ZoomCards, MenuOf::View, "mnuViewZoomCards", "&Zoom Cards to Window", "",
                 true, true},
    CommandEntry{Command::SpeakGame, MenuOf::View, "mnuViewSpeakGame", "Spea&k the Game", "", true,
                 true, "mnuViewSeperater"},
    // With Alt, which no player's key takes: for a player who listens.
    CommandEntry{Command::RepeatAnnouncement, MenuOf::View, "mnuViewRepeat",
                 "&Repeat Last Announcement", "Alt+R"},
    CommandEntry{Command::SayTable, MenuOf::View, "mnuViewSayTable", "Say the &Table", "Alt+T"},
    CommandEntry{Command::SayCardsLeft, MenuOf::View, "mnuViewSayCardsLeft", "Say the &Cards Left",
                 "Alt+C"},
    CommandEntry{Command::HostGame, MenuOf::Network, "mnuNetworkHost", "&Host Game...", ""},
    CommandEntry{Command::JoinGame, MenuOf::Network, "mnuNetworkJoin", "&Join Game...", ""},
    CommandEntry{Command::HostInternetGame, MenuOf::Network, "mnuNetworkHostInternet",
                 "Host on the &Internet...", ""},
    CommandEntry{Command::JoinWithCode, MenuOf::Network, "mnuNetworkJoinCode",
                 "Join with a &Code...", "", true, false, "mnuNetworkSeperater"},
    CommandEntry{Command::LeaveNetworkGame, MenuOf::Network, "mnuNetworkLeave",
                 "&Leave Network Game", ""},
    CommandEntry{Command::Help, MenuOf::Help, "mnuHelpHelp", "&Help...", "F1", false, false,
                 "mnuHelpSeperater"},
    CommandEntry{Command::About, MenuOf::Help, "mnuHelpAbout", "&About...", ""},
};

}  // namespace

std::span<const CommandEntry> Commands() { return kCommands; }

const CommandEntry& CommandOf(Command command) {
  return *std::find_if(kCommands.begin(), kCommands.end(),
                       [command](const CommandEntry& entry) { return entry.command == command; });
}

static_assert(kCommands.size() == kCommandCount, "every command has its entry");

QKeySequence Shortcut(Command command) {
  return QKeySequence(QString::fromLatin1(CommandOf(command).shortcut), QKeySequence::PortableText);
}

QString ShortcutText(Command command) {
  return Shortcut(command).toString(QKeySequence::NativeText);
}

std::string ShortcutWords(Command command) { return ShortcutText(command).toStdString(); }

QString WithShortcuts(QString page) {
  for (const CommandEntry& entry : kCommands)
    page.replace(QStringLiteral("{{shortcut:%1}}").arg(QString::fromLatin1(entry.name)),
                 ShortcutText(entry.command));
  return page;
}

}  // namespace tavik
