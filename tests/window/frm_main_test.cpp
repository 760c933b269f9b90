// The main window, offscreen: its menu, the pause caption, the placement it
// stores at exit and restores at start, the table's resize clamps, the New
// Game key and the keys that must reach the players whatever has the focus.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "board/table_layout.h"
#include "board/table_widget.h"
#include "dialogs/frm_keys.h"
#include "engine/piles.h"
#include "resources/pictures.h"
#include "tests/support/game_setup.h"
#include "tests/support/param_names.h"
#include "tests/window/frm_main_fixture.h"
#include "window/frm_main.h"
#include "window/help_window.h"

namespace tavik {
namespace {

// ---- Menu -------------------------------------------------------------------

struct MenuItemCase {
  const char* name;
  const char* caption;
  QKeySequence shortcut;
  bool enabled;
};

TEST_F(FrmMainTest, MenuHasEveryCaptionShortcutAndStartState) {
  Open();
  const MenuItemCase items[] = {
      {"mnuFile", "&Game", {}, true},
      {"mnuFileNew", "&New Game", QKeySequence(Qt::Key_F2), true},
      {"mnuFilePause", "&Pause", QKeySequence(Qt::Key_F3), false},
      {"mnuFileSave", "&Save Game...", QKeySequence(Qt::CTRL | Qt::Key_S), false},
      {"mnuFileLoad", "&Load Game...", QKeySequence(Qt::CTRL | Qt::Key_L), true},
      {"mnuFileHalloffame", "&Hall of Fame...", QKeySequence(Qt::CTRL | Qt::Key_H), true},
      {"mnuFileDeck", "&Deck...", QKeySequence(Qt::CTRL | Qt::Key_D), true},
      {"mnuFileOptions", "&Options...", QKeySequence(Qt::CTRL | Qt::Key_O), true},
      {"mnuFileKeys", "&Keys...", QKeySequence(Qt::CTRL | Qt::Key_K), true},
      {"mnuFileExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), true},
      {"mnuView", "&View", {}, true},
      {"mnuViewStatusBar", "&Status Bar", {}, true},
      {"mnuViewZoomCards", "&Zoom Cards to Window", {}, true},
      {"mnuNetwork", "&Network", {}, true},
      {"mnuNetworkHost", "&Host Game...", {}, true},
      {"mnuNetworkJoin", "&Join Game...", {}, true},
      {"mnuNetworkLeave", "&Leave Network Game", {}, false},
      {"mnuHelp", "&Help", {}, true},
      {"mnuHelpHelp", "&Help...     F1", {}, true},
      {"mnuHelpAbout", "&About...", {}, true},
  };
  for (const MenuItemCase& item : items) {
    SCOPED_TRACE(item.name);
    QAction* action = Item(item.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), item.caption);
    EXPECT_EQ(action->shortcut(), item.shortcut);
    EXPECT_EQ(action->isEnabled(), item.enabled);
  }
  for (const char* separator :
       {"mnuFileSeperater1", "mnuFileSeperater2", "mnuNetworkSeperater", "mnuHelpSeperater"}) {
    ASSERT_NE(Item(separator), nullptr) << separator;
    EXPECT_TRUE(Item(separator)->isSeparator()) << separator;
  }
  EXPECT_EQ(window_->windowTitle(), "Tavik Spit");
  EXPECT_EQ(window_->menuBar()->actions().size(), 4);
  EXPECT_TRUE(Item("mnuViewStatusBar")->isChecked());
  // A new player's cards grow with the window.
  EXPECT_TRUE(Item("mnuViewZoomCards")->isChecked());
}

TEST_F(FrmMainTest, PauseCaptionFollowsThePauseCommand) {
  Open();
  Deal();
  QAction* pause = Item("mnuFilePause");
  EXPECT_TRUE(pause->isEnabled());
  EXPECT_TRUE(Item("mnuFileSave")->isEnabled());

  QTest::keyClick(window_.get(), Qt::Key_F3);
  EXPECT_TRUE(game().Paused());
  EXPECT_EQ(pause->text(), "Un&pause");

  pause->trigger();
  EXPECT_FALSE(game().Paused());
  EXPECT_EQ(pause->text(), "&Pause");
}

class DialogCommandTest : public FrmMainTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DialogCommandTest, PausesARunningGameAndLeavesItPaused) {
  const char* name = GetParam();
  Open();
  Deal();
  ASSERT_FALSE(game().Paused());
  TriggerClosingDialogs(name);
  EXPECT_TRUE(game().Paused());
  EXPECT_EQ(Item("mnuFilePause")->text(), "Un&pause");
  TriggerClosingDialogs(name);
  EXPECT_TRUE(game().Paused());
}

INSTANTIATE_TEST_SUITE_P(EveryDialogCommand, DialogCommandTest,
                         ::testing::Values("mnuFileHalloffame", "mnuFileDeck", "mnuFileOptions",
                                           "mnuFileKeys", "mnuHelpAbout", "mnuFileSave"),
                         testing::PrintedName());

// ---- Save prompts ---------------------------------------------------------------

constexpr char kNewGamePrompt[] =
    "There is a game in progress, do you want to save?\n\nClick 'Yes' to save and start a new "
    "game.\nClick 'No' to start a new game without save.\nClick 'Cancel' to cancel new game.";
constexpr char kLoadGamePrompt[] =
    "Loading a game will end the current one.\nDo you want to save the current game first?\n\n"
    "Click 'Yes' to save the game then load a game.\nClick 'No' to load a game without "
    "saving.\nClick 'Cancel' to continue the current game.";
constexpr char kExitPrompt[] =
    "There is currently a game in progress.\nDo you want to save the game before exiting?\n\n"
    "Click 'Yes' to save then exit.\nClick 'No' to exit without saving.\nClick 'Cancel' to "
    "continue game.";

struct SavePromptCase {
  const char* command;
  std::vector<FrmMainTest::Step> steps;
  std::vector<std::string> titles;  // the modal windows, in order
  bool goesOn;                      // the command went on: new deal, load dialog, or exit
  bool saved;                       // slot 1 holds the game afterwards
};

std::ostream& operator<<(std::ostream& out, const SavePromptCase& c) {
  out << c.command << " answered";
  for (FrmMainTest::Step step : c.steps) out << " " << static_cast<int>(step);
  return out;
}

using S = FrmMainTest::Step;
const SavePromptCase kSavePromptCases[] = {
    {"mnuFileNew", {S::Cancel}, {"Save Game?"}, false, false},
    {"mnuFileNew", {S::No}, {"Save Game?"}, true, false},
    {"mnuFileNew", {S::Yes, S::SaveOrLoadSlot1}, {"Save Game?", "Save Game"}, true, true},
    {"mnuFileNew", {S::Yes, S::CloseDialog}, {"Save Game?", "Save Game"}, false, false},
    {"mnuFileLoad", {S::Cancel}, {"Save Game?"}, false, false},
    {"mnuFileLoad", {S::No, S::CloseDialog}, {"Save Game?", "Load Game"}, true, false},
    {"mnuFileLoad",
     {S::Yes, S::SaveOrLoadSlot1, S::CloseDialog},
     {"Save Game?", "Save Game", "Load Game"},
     true,
     true},
    {"mnuFileLoad", {S::Yes, S::CloseDialog}, {"Save Game?", "Save Game"}, false, false},
    {"mnuFileExit", {S::Cancel}, {"Save Game?"}, false, false},
    {"mnuFileExit", {S::No}, {"Save Game?"}, true, false},
    {"mnuFileExit", {S::Yes, S::SaveOrLoadSlot1}, {"Save Game?", "Save Game"}, true, true},
    // Leaving the save dialog without saving abandons the exit.
    {"mnuFileExit", {S::Yes, S::CloseDialog}, {"Save Game?", "Save Game"}, false, false},
};

class SavePromptTest : public FrmMainTest, public ::testing::WithParamInterface<SavePromptCase> {};

TEST_P(SavePromptTest, EachAnswerLeadsItsWay) {
  const SavePromptCase& c = GetParam();
  const std::map<std::string, std::string> prompts = {{"mnuFileNew", kNewGamePrompt},
                                                      {"mnuFileLoad", kLoadGamePrompt},
                                                      {"mnuFileExit", kExitPrompt}};
  Write("Settings", "SavePrompts", "Yes");
  Open();
  Deal();
  EXPECT_EQ(TriggerAnswering(c.command, c.steps), c.titles);
  EXPECT_EQ(lastBoxText, prompts.at(c.command));
  EXPECT_EQ(lastBoxIcon, QMessageBox::Question);
  EXPECT_EQ(store_->Read("SaveGame1", "Cards", "") != "", c.saved);
  const bool exit = std::string(c.command) == "mnuFileExit";
  const bool newGame = std::string(c.command) == "mnuFileNew";
  EXPECT_EQ(window_->isVisible(), !(exit && c.goesOn));
  // The window stores its placement exactly when it really closes.
  EXPECT_EQ(Stored("Left") != "(none)", exit && c.goesOn);
  // A stopped command leaves the game paused; a new deal unpauses it.
  if (!c.goesOn) {
    EXPECT_TRUE(game().Paused());
    EXPECT_EQ(Item("mnuFilePause")->text(), "Un&pause");
  }
  if (newGame && c.goesOn) {
    EXPECT_FALSE(game().Paused());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, SavePromptTest, ::testing::ValuesIn(kSavePromptCases),
                         testing::PrintedName());

TEST_F(FrmMainTest, WithoutSavePromptsNothingIsAsked) {
  Open();
  Deal();
  EXPECT_EQ(TriggerAnswering("mnuFileNew", {}), std::vector<std::string>{});
  EXPECT_EQ(TriggerAnswering("mnuFileExit", {}), std::vector<std::string>{});
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(FrmMainTest, LoadGameRestoresTheSavedCards) {
  Open();
  Deal();
  EXPECT_EQ(TriggerAnswering("mnuFileSave", {Step::SaveOrLoadSlot1}),
            std::vector<std::string>{"Save Game"});
  const auto saved = game().CardOrder();
  const auto starts = game().PileStart().values;
  game().SwapCards(0, 51);
  testing::Reshape(game(), [](GameSnapshot& s) { s.pileStart[1 + 1] = s.pileStart[2 + 1]; });
  EXPECT_EQ(TriggerAnswering("mnuFileLoad", {Step::SaveOrLoadSlot1}),
            std::vector<std::string>{"Load Game"});
  EXPECT_EQ(game().CardOrder(), saved);
  EXPECT_EQ(game().PileStart().values, starts);
  EXPECT_EQ(game().GameName, "Save Game 1");
}

TEST_F(FrmMainTest, SaveIsRefusedWhileARoundWinnerPicks) {
  Open();
  Deal();
  for (int p = RowPile(0, 0, 0); p <= RowPile(0, kRowCount - 1, 1); ++p)
    while (game().PileCount(p) > 0) game().MoveTopCard(p, 0);  // player 0 emptied his rows
  game().RoundWinner = 1;
  EXPECT_EQ(TriggerAnswering("mnuFileSave", {Step::Yes}),
            std::vector<std::string>{"Cant save yet"});
  EXPECT_EQ(lastBoxIcon, QMessageBox::Warning);
  EXPECT_EQ(store_->Read("SaveGame1", "Cards", ""), "");
}

TEST_F(FrmMainTest, LoadGameWithoutSavePromptsLeavesARunningGameRunning) {
  Open();
  Deal();
  TriggerClosingDialogs("mnuFileLoad");
  EXPECT_FALSE(game().Paused());
}

// ---- New Game and keys --------------------------------------------------------

TEST_F(FrmMainTest, F2DealsANewGame) {
  Open();
  Deal();
  EXPECT_TRUE(game().PlayEnabled());
  EXPECT_EQ(game().PileCount(0), 11);
  EXPECT_EQ(game().PileCount(1), 11);
  // Unshuffled, player 1's face-up cards are 1, 11, 19, 25, 29.
  const int faceUp[] = {1, 11, 19, 25, 29};
  for (int r = 0; r < kRowCount; ++r) EXPECT_EQ(game().TopCard(RowPile(0, r, 1)), faceUp[r]);
  // Keyboard players start on their own draw piles.
  EXPECT_EQ(game().CursorPile[0], 0);
  EXPECT_EQ(game().CursorPile[1], 1);
}

TEST_F(FrmMainTest, KeysReachThePlayersWhateverHasTheFocus) {
  Open();
  Deal();
  window_->menuBar()->setFocus();
  // Player 1's Right on the keypad: from his draw pile to play pile 2.
  QTest::keyClick(window_->menuBar(), Qt::Key_6, Qt::KeypadModifier);
  EXPECT_EQ(game().CursorPile[0], kPlayPile2);
  // Tab is his Draw key: back to the draw pile, and the focus stays put.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(game().CursorPile[0], 0);
  EXPECT_EQ(QApplication::focusWidget(), window_->menuBar());
  // Player 2's Up (the up arrow) from his draw pile goes to his row 1.
  QTest::keyClick(&window_->Table(), Qt::Key_Up);
  EXPECT_EQ(game().CursorPile[1], RowPile(1, 0, 1));
}

TEST_F(FrmMainTest, LoneAltReachesThePlayerWhoBoundIt) {
  Write("Player2Keys", "Right", "18");
  Open();
  Deal();
  QTest::keyClick(&window_->Table(), Qt::Key_Alt);
  EXPECT_EQ(game().CursorPile[1], kPlayPile2);
  EXPECT_NE(QApplication::focusWidget(), window_->menuBar());
}

TEST_F(FrmMainTest, KeysChosenInTheKeysDialogWorkAtTheNextPress) {
  Open();
  Deal();
  // Player 2's Left becomes the A key.
  const auto chooseA = [] {
    auto* keys = qobject_cast<FrmKeys*>(QApplication::activeModalWidget());
    ASSERT_NE(keys, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([keys] { return keys->ListFillState() == FrmKeys::kReady; }));
    keys->KeyList(1, kLeft).setCurrentIndex(keys->KeyList(1, kLeft).findText("A"));
    keys->findChild<QPushButton*>("cmdOk")->click();
  };
  QTimer::singleShot(0, chooseA);
  Item("mnuFileKeys")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  EXPECT_EQ(store_->Read("Player2Keys", "Left", "(none)"), "65");
  QTest::keyClick(window_.get(), Qt::Key_F3);  // the dialog left the game paused
  ASSERT_FALSE(game().Paused());
  QTest::keyClick(&window_->Table(), Qt::Key_Left);
  EXPECT_EQ(game().CursorPile[1], 1);
  QTest::keyClick(&window_->Table(), Qt::Key_A);
  EXPECT_EQ(game().CursorPile[1], kPlayPile1);

  // The same dialog comes back, its lists already filled.
  QTimer::singleShot(0, [] {
    auto* keys = qobject_cast<FrmKeys*>(QApplication::activeModalWidget());
    ASSERT_NE(keys, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([keys] { return keys->ListFillState() == FrmKeys::kReady; }));
    EXPECT_EQ(keys->KeyList(1, kLeft).currentText(), "A");
    keys->reject();
  });
  Item("mnuFileKeys")->trigger();
  EXPECT_EQ(window_->findChildren<FrmKeys*>().size(), 1);
}

TEST_F(FrmMainTest, F1OpensTheHelpAndReachesThePlayers) {
  Write("Player2Keys", "Right", "112");
  Open();
  Deal();
  QTest::keyClick(&window_->Table(), Qt::Key_F1);
  auto* help = window_->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->Browser().toPlainText().isEmpty());
  EXPECT_EQ(game().CursorPile[1], kPlayPile2);

  // The Help command is F1 as if typed.
  help->close();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  Item("mnuHelpHelp")->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(game().CursorPile[1], kPlayPile1);  // Right again, from play pile 2
}

TEST_F(FrmMainTest, KeysAreIgnoredBeforeTheFirstDeal) {
  Open();
  QTest::keyClick(&window_->Table(), Qt::Key_Up);
  EXPECT_EQ(game().CursorPile[1], -1);
  EXPECT_FALSE(game().GameInProgress());
}

// ---- Timers -------------------------------------------------------------------

TEST_F(FrmMainTest, NoTimerRunsWithNothingToDo) {
  Open();
  Deal();
  for (GameTimer timer : {GameTimer::Animate, GameTimer::Spit, GameTimer::Computer})
    EXPECT_FALSE(session_->IsTimerRunning(timer));
}

TEST_F(FrmMainTest, AnimatedBackAndComputerRunTheirTimers) {
  Write("Settings", "Deck", "3");      // back 2, animated
  Write("Settings", "Controls", "3");  // the computer plays Player 2
  Write("Settings", "Speed", "999");
  Open();
  EXPECT_FALSE(session_->IsTimerRunning(GameTimer::Animate));
  Deal();
  EXPECT_TRUE(session_->IsTimerRunning(GameTimer::Animate));
  EXPECT_TRUE(session_->IsTimerRunning(GameTimer::Computer));
  // At speed 999 the computer arranges its rows and asks for the spit at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return game().WantsSpit[1]; }, 2000));
}

// ---- Icon -----------------------------------------------------------------------

// The icon comes just after the first paint, in every size the program has.
TEST_F(FrmMainTest, WindowGetsTheProgramIconOnceShown) {
  Open();
  QTRY_VERIFY(!window_->windowIcon().isNull());
  EXPECT_EQ(window_->windowIcon().availableSizes(), ProgramIcon().availableSizes());
}

// ---- Placement ------------------------------------------------------------------

TEST_F(FrmMainTest, FirstStartOpensAtTheSmallestTable) {
  Open();
  EXPECT_EQ(TableSize(), QSize(kMinTableWidth, kMinTableHeight));
  EXPECT_EQ(layout_.ColumnGap, 1);
  EXPECT_EQ(layout_.RowGap, 1);
}

TEST_F(FrmMainTest, PlacementIsStoredAtExitInFormUnits) {
  Open();
  window_->setGeometry(40, 30, 700, 560);
  // The outer edges and size, frame included.
  const QRect frame = window_->frameGeometry();
  QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(Stored("Maximized"), "No");
  EXPECT_EQ(Stored("Left"), std::to_string(15 * frame.left()));
  EXPECT_EQ(Stored("Top"), std::to_string(15 * frame.top()));
  EXPECT_EQ(Stored("Width"), std::to_string(15 * frame.width()));
  EXPECT_EQ(Stored("Height"), std::to_string(15 * frame.height()));
}

TEST_F(FrmMainTest, PlacementIsRestoredAtStart) {
  Write("Window", "Left", "600");
  Write("Window", "Top", "450");
  Write("Window", "Width", "10500");
  Write("Window", "Height", "8400");
  Open();
  EXPECT_EQ(window_->frameGeometry(), QRect(40, 30, 700, 560));
  EXPECT_FALSE(window_->isMaximized());
  // Stored again unchanged at exit.
  window_->close();
  EXPECT_EQ(Stored("Left"), "600");
  EXPECT_EQ(Stored("Top"), "450");
  EXPECT_EQ(Stored("Width"), "10500");
  EXPECT_EQ(Stored("Height"), "8400");
}

TEST_F(FrmMainTest, EdgeOffTheScreenIsNotApplied) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  Write("Window", "Left", std::to_string(15 * QGuiApplication::primaryScreen()->size().width()));
  Write("Window", "Top", "450");
  Write("Window", "Width", "10500");
  Write("Window", "Height", "8400");
  Open();
  EXPECT_EQ(window_->frameGeometry(), QRect(available.left(), 30, 700, 560));
}

TEST_F(FrmMainTest, MaximizedWindowReopensMaximizedWithItsNormalPlacementStored) {
  Write("Window", "Maximized", "Yes");
  Write("Window", "Left", "600");
  Write("Window", "Top", "450");
  Write("Window", "Width", "10500");
  Write("Window", "Height", "8400");
  Open();
  EXPECT_TRUE(window_->isMaximized());
  EXPECT_TRUE(window_->Preferences().Maximized);
  window_->close();
  EXPECT_EQ(Stored("Maximized"), "Yes");
  EXPECT_EQ(Stored("Left"), "600");
  EXPECT_EQ(Stored("Top"), "450");
  EXPECT_EQ(Stored("Width"), "10500");
  EXPECT_EQ(Stored("Height"), "8400");
}

TEST_F(FrmMainTest, RestoringTheNormalStateIsStoredAsNotMaximized) {
  Write("Window", "Maximized", "Yes");
  Open();
  window_->showNormal();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window_->Preferences().Maximized; }));
  window_->close();
  EXPECT_EQ(Stored("Maximized"), "No");
}

// ---- Resize -----------------------------------------------------------------------

TEST_F(FrmMainTest, NarrowOrLowWindowSnapsBackToTheSmallestTable) {
  Open();
  window_->resize(900, 700);
  ASSERT_GT(layout_.ColumnGap, 1);
  ASSERT_GT(layout_.RowGap, 1);

  window_->resize(300, window_->height());
  EXPECT_EQ(TableSize().width(), kMinTableWidth);
  EXPECT_EQ(layout_.ColumnGap, 1);

  window_->resize(window_->width(), 200);
  EXPECT_EQ(TableSize().height(), kMinTableHeight);
  EXPECT_EQ(layout_.RowGap, 1);
}

TEST_F(FrmMainTest, GapsTakeTheSpareRoom) {
  Open();
  const int chrome = window_->height() - TableSize().height();
  window_->resize(700, 500 + chrome);
  ASSERT_EQ(TableSize(), QSize(700, 500));
  EXPECT_EQ(layout_.ColumnGap, 12);  // (700 - 7 x 71 - 2 x 51) / 8 = 101 / 8
  EXPECT_EQ(layout_.RowGap, 8);      // (500 - 51 - 416) / 4 = 33 / 4
}

TEST_F(FrmMainTest, MaximizedWindowIsNeverResizedEvenWhenTooSmall) {
  // Cards so big that the smallest table outgrows the whole screen.
  TableLayout bigCards(400, 500);
  Open(&bigCards);
  window_->showMaximized();
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  // The state changes before the window takes the screen's size.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window_->frameGeometry().width() <= screen.width(); }))
      << window_->frameGeometry().width() << " wide on a screen " << screen.width() << " wide";
  EXPECT_EQ(bigCards.ColumnGap, bigCards.MinColumnGap);
  EXPECT_EQ(bigCards.RowGap, 1);
  EXPECT_TRUE(window_->Preferences().Maximized);
}

}  // namespace
}  // namespace tavik
