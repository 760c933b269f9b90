// One table of the window's commands: the menu, the status bar and the help
// all show each command's shortcut as the table gives it, and no help page
// writes a shortcut of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <map>
#include <utility>

#include "kit/commands.h"
#include "telling/status_text.h"
#include "tests/persist/memory_store.h"
#include "tests/support/alt_letters.h"
#include "tests/support/recording_view.h"
#include "tests/support/speaking.h"
#include "tests/window/frm_main_fixture.h"
#include "window/help_window.h"
#include "window/main_menu.h"

namespace tavik {
namespace {

using CommandTable = FrmMainTest;

TEST_F(CommandTable, TheMenuTakesEachCaptionAndShortcutFromTheTable) {
  Open();
  for (const CommandEntry& entry : Commands()) {
    SCOPED_TRACE(entry.name);
    QAction* item = Item(entry.name);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->text().startsWith(QString::fromUtf8(entry.caption)));
    if (entry.boundToItem) {
      EXPECT_EQ(item->shortcut(), Shortcut(entry.command));
    } else {
      EXPECT_TRUE(item->shortcut().isEmpty());
      EXPECT_TRUE(item->text().endsWith(ShortcutText(entry.command)));
    }
  }
  EXPECT_EQ(Item("mnuFileOptions")->shortcut().toString(), "Ctrl+O");
  EXPECT_EQ(Item("mnuHelpHelp")->text(), "&Help...     F1");
}

// Two items of one menu with the same mnemonic take turns at the letter:
// neither is chosen by it.
TEST(CommandTableMnemonics, NoTwoItemsOfAMenuShareTheirLetter) {
  std::map<std::pair<MenuOf, QChar>, const char*> taken;
  for (const CommandEntry& entry : Commands()) {
    const QString caption = QString::fromUtf8(entry.caption);
    const qsizetype amp = caption.indexOf(u'&');
    ASSERT_GE(amp, 0) << entry.name << " has no mnemonic";
    const auto [at, added] =
        taken.emplace(std::pair(entry.menu, caption[amp + 1].toLower()), entry.name);
    EXPECT_TRUE(added) << entry.name << " and " << at->second << " share their letter";
  }
}

// In every language an Alt letter opens one menu, and no command's own Alt
// shortcut takes a menu's letter; in a menu, a letter chooses one item.
class MenuLetters : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuLetters, EachLetterChoosesOneMenuOrItem) {
  const testing::Speaking speaking(QString::fromLatin1(GetParam()));
  ASSERT_TRUE(speaking.Loaded());
  QMenuBar bar;
  const MainMenu menus(bar, [](Command) {});
  QStringList titles;
  for (const QAction* title : bar.actions()) titles << title->text();
  EXPECT_EQ(testing::SharedAltLetters(titles), std::vector<std::string>{});
  for (const CommandEntry& entry : Commands()) {
    const QKeySequence keys = Shortcut(entry.command);
    if (keys.isEmpty() || keys[0].keyboardModifiers() != Qt::AltModifier) continue;
    const QChar letter = QChar(keys[0].key()).toLower();
    for (const QString& title : titles)
      EXPECT_NE(testing::AltLetter(title), letter) << title.toStdString() << ", " << entry.name;
  }
  for (const QAction* title : bar.actions()) {
    QStringList items;
    for (const QAction* item : title->menu()->actions())
      if (!item->isSeparator()) items << item->text();
    EXPECT_EQ(testing::SharedAltLetters(items), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MenuLetters, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

TEST(CommandTableStatus, TheStatusBarNamesTheTablesShortcuts) {
  testing::RecordingView view;
  MtRandom random(1);
  Game game(view, random);
  game.settings.ControlMode = 2;  // two humans: told where the computer is chosen
  const std::string noGame = GameStatusText(game).message;
  EXPECT_NE(noGame.find("Press " + ShortcutWords(Command::NewGame) + " for a new game"),
            std::string::npos)
      << noGame;
  EXPECT_NE(noGame.find("Options (" + ShortcutWords(Command::Options) + ")"), std::string::npos)
      << noGame;
  game.StartNewGame();
  game.PauseCommand();
  EXPECT_EQ(GameStatusText(game).message,
            "Paused. Press " + ShortcutWords(Command::Pause) + " to play on");
}

// Every page as the help window shows it: each command's shortcut where the
// page names it, and nothing left of the placeholders.
TEST(CommandTableHelp, HelpPagesShowTheTablesShortcuts) {
  MemoryStore store;
  HelpWindow help(store);
  const QStringList pages = QDir(QStringLiteral(":/tavik/help")).entryList({"*.html"});
  ASSERT_FALSE(pages.isEmpty());
  for (const QString& page : pages) {
    SCOPED_TRACE(page.toStdString());
    help.Browser().setSource(QUrl(QStringLiteral("qrc:/tavik/help/") + page));
    EXPECT_FALSE(help.Browser().toPlainText().contains(QStringLiteral("{{")));
  }
  help.Browser().setSource(QUrl(QStringLiteral("qrc:/tavik/help/menus.html")));
  const QString menus = help.Browser().toPlainText();
  for (const CommandEntry& entry : Commands()) {
    if (*entry.shortcut == '\0') continue;
    SCOPED_TRACE(entry.name);
    EXPECT_TRUE(menus.contains(ShortcutText(entry.command)));
  }
}

// A shortcut written into a page by hand would stay behind when the table
// changes: the pages name every shortcut through its command.
TEST(CommandTableHelp, NoPageWritesAShortcutOfItsOwn) {
  const QStringList pages = QDir(QStringLiteral(":/tavik/help")).entryList({"*.html"});
  for (const QString& page : pages) {
    QFile file(QStringLiteral(":/tavik/help/") + page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (const CommandEntry& entry : Commands()) {
      if (*entry.shortcut == '\0') continue;
      const QRegularExpression written(
          QStringLiteral(R"((?<![\w+])%1(?![\w+]))")
              .arg(QRegularExpression::escape(ShortcutText(entry.command))));
      EXPECT_FALSE(html.contains(written)) << page.toStdString() << ": " << entry.shortcut;
    }
  }
}

}  // namespace
}  // namespace tavik
