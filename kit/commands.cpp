#include "kit/commands.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace tavik {
namespace {

// The captions are translated where they are shown, in the "Commands"
// context. Each is a menu item's: the letter after & is its Alt key, which
// no other item of its menu may have.
constexpr std::array kCommands = {
    //: Game menu item
    CommandEntry{Command::NewGame, MenuOf::Game, "mnuFileNew",
                 QT_TRANSLATE_NOOP("Commands", "&New Game"), "F2"},
    // No shortcut: F2 already starts a game, and every other key may be a player's.
    //: Game menu item: asks who plays (against the computer, two players at this computer or
    //: across the network), then starts that game
    CommandEntry{Command::ChoosePlayers, MenuOf::Game, "mnuFileNewChoose",
                 QT_TRANSLATE_NOOP("Commands", "Ne&w Game..."), ""},
    //: Game menu item: stops the running game; Un&pause stands in its place while it is stopped
    CommandEntry{Command::Pause, MenuOf::Game, "mnuFilePause",
                 QT_TRANSLATE_NOOP("Commands", "&Pause"), "F3"},
    //: Game menu item
    CommandEntry{Command::SaveGame, MenuOf::Game, "mnuFileSave",
                 QT_TRANSLATE_NOOP("Commands", "&Save Game..."), "Ctrl+S"},
    //: Game menu item: carries on with a saved game
    CommandEntry{Command::LoadGame, MenuOf::Game, "mnuFileLoad",
                 QT_TRANSLATE_NOOP("Commands", "&Load Game..."), "Ctrl+L", true, false,
                 "mnuFileSeperater1"},
    //: Game menu item: the ten best wins against the computer
    CommandEntry{Command::HallOfFame, MenuOf::Game, "mnuFileHalloffame",
                 QT_TRANSLATE_NOOP("Commands", "&Hall of Fame..."), "Ctrl+H"},
    //: Game menu item: chooses the picture on the backs of the cards
    CommandEntry{Command::Deck, MenuOf::Game, "mnuFileDeck",
                 QT_TRANSLATE_NOOP("Commands", "&Deck..."), "Ctrl+D"},
    //: Game menu item
    CommandEntry{Command::Options, MenuOf::Game, "mnuFileOptions",
                 QT_TRANSLATE_NOOP("Commands", "&Options..."), "Ctrl+O"},
    //: Game menu item: chooses the keys each player plays with
    CommandEntry{Command::Keys, MenuOf::Game, "mnuFileKeys",
                 QT_TRANSLATE_NOOP("Commands", "&Keys..."), "Ctrl+K", true, false,
                 "mnuFileSeperater2"},
    //: Game menu item: ends the program
    CommandEntry{Command::Exit, MenuOf::Game, "mnuFileExit", QT_TRANSLATE_NOOP("Commands", "E&xit"),
                 "Ctrl+Q"},
    // Mnemonics only: every other key may be a player's.
    //: View menu item with a check mark: shows the status bar below the table
    CommandEntry{Command::StatusBar, MenuOf::View, "mnuViewStatusBar",
                 QT_TRANSLATE_NOOP("Commands", "&Status Bar"), "", true, true},
    //: View menu item with a check mark: the cards grow and shrink with the window
    CommandEntry{Command::ZoomCards, MenuOf::View, "mnuViewZoomCards",
                 QT_TRANSLATE_NOOP("Commands", "&Zoom Cards to Window"), "", true, true},
    //: View menu item with a check mark: the desktop's speech says aloud what happens in the game
    CommandEntry{Command::SpeakGame, MenuOf::View, "mnuViewSpeakGame",
                 QT_TRANSLATE_NOOP("Commands", "Spea&k the Game"), "", true, true,
                 "mnuViewSeperater"},
    // With Alt, which no player's key takes: for a player who listens.
    //: View menu item: says again what the game last said aloud
    CommandEntry{Command::RepeatAnnouncement, MenuOf::View, "mnuViewRepeat",
                 QT_TRANSLATE_NOOP("Commands", "&Repeat Last Announcement"), "Alt+R"},
    //: View menu item: says aloud the cards that lie face up on the table
    CommandEntry{Command::SayTable, MenuOf::View, "mnuViewSayTable",
                 QT_TRANSLATE_NOOP("Commands", "Say the &Table"), "Alt+T"},
    //: View menu item: says aloud how many cards each player has left
    CommandEntry{Command::SayCardsLeft, MenuOf::View, "mnuViewSayCardsLeft",
                 QT_TRANSLATE_NOOP("Commands", "Say the &Cards Left"), "Alt+C"},
    //: Network menu item: offers a game to a player on the same network
    CommandEntry{Command::HostGame, MenuOf::Network, "mnuNetworkHost",
                 QT_TRANSLATE_NOOP("Commands", "&Host Game..."), ""},
    //: Network menu item: joins a game hosted on the same network
    CommandEntry{Command::JoinGame, MenuOf::Network, "mnuNetworkJoin",
                 QT_TRANSLATE_NOOP("Commands", "&Join Game..."), ""},
    //: Network menu item: offers a game to a friend across the internet, under a code to tell him
    CommandEntry{Command::HostInternetGame, MenuOf::Network, "mnuNetworkHostInternet",
                 QT_TRANSLATE_NOOP("Commands", "Host on the &Internet..."), ""},
    //: Network menu item: joins a friend's game across the internet by the code his window shows
    CommandEntry{Command::JoinWithCode, MenuOf::Network, "mnuNetworkJoinCode",
                 QT_TRANSLATE_NOOP("Commands", "Join with a &Code..."), "", true, false,
                 "mnuNetworkSeperater"},
    //: Network menu item: ends the game with the other machine
    CommandEntry{Command::LeaveNetworkGame, MenuOf::Network, "mnuNetworkLeave",
                 QT_TRANSLATE_NOOP("Commands", "&Leave Network Game"), ""},
    //: Help menu item: opens the help's pages
    CommandEntry{Command::Help, MenuOf::Help, "mnuHelpHelp",
                 QT_TRANSLATE_NOOP("Commands", "&Help..."), "F1", false, false, "mnuHelpSeperater"},
    //: Help menu item: the program's version and who made it
    CommandEntry{Command::About, MenuOf::Help, "mnuHelpAbout",
                 QT_TRANSLATE_NOOP("Commands", "&About..."), ""},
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

QString CaptionText(Command command) {
  return QCoreApplication::translate("Commands", CommandOf(command).caption);
}

QString WithShortcuts(QString page) {
  for (const CommandEntry& entry : kCommands)
    page.replace(QStringLiteral("{{shortcut:%1}}").arg(QString::fromLatin1(entry.name)),
                 ShortcutText(entry.command));
  return page;
}

}  // namespace tavik
