// The main window's own keys and timers: keys meant for another window never
// reach the players, the computer's pace follows its speed, and nothing runs
// once the window has closed.

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <chrono>
#include <string>

#include "board/table_widget.h"
#include "engine/message.h"
#include "engine/piles.h"
#include "tests/support/param_names.h"
#include "tests/window/frm_main_fixture.h"
#include "window/help_window.h"

namespace tavik {
namespace {

using std::chrono::milliseconds;

struct PaceCase {
  const char* speed;
  milliseconds interval;
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << "speed " << c.speed; }

class ComputerPaceTest : public FrmMainTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(ComputerPaceTest, ComputerTimerFollowsTheSpeed) {
  Write("Settings", "Speed", GetParam().speed);
  Open();
  EXPECT_EQ(session_->TimerInterval(GameTimer::Computer), GetParam().interval);
  EXPECT_EQ(session_->TimerInterval(GameTimer::Animate), milliseconds(200));
  EXPECT_EQ(session_->TimerInterval(GameTimer::Spit), milliseconds(1000));
}

INSTANTIATE_TEST_SUITE_P(Speeds, ComputerPaceTest,
                         ::testing::Values(PaceCase{"0", milliseconds(10000)},
                                           PaceCase{"500", milliseconds(5000)},
                                           PaceCase{"999", milliseconds(10)}),
                         testing::PrintedName());

// Player 1's Right on the keypad and player 2's Up arrow, typed into another
// window, leave both cursors on their draw piles.
void TypePlayerKeys(QWidget* target) {
  QTest::keyClick(target, Qt::Key_6, Qt::KeypadModifier);
  QTest::keyClick(target, Qt::Key_Up);
}

TEST_F(FrmMainTest, KeysTypedInTheHelpWindowStayThere) {
  Open();
  Deal();
  QTest::keyClick(&window_->Table(), Qt::Key_F1);
  auto* help = window_->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  help->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  TypePlayerKeys(help);
  EXPECT_EQ(game().CursorPile[0], 0);
  EXPECT_EQ(game().CursorPile[1], 1);
}

// F1 at the table brings an open help to the front at the page it shows;
// the players still get the key.
TEST_F(FrmMainTest, F1RaisesTheOpenHelpWhereItWas) {
  Write("Player2Keys", "Right", "112");
  Open();
  Deal();
  QTest::keyClick(&window_->Table(), Qt::Key_F1);
  auto* help = window_->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  help->Browser().setSource(QUrl("qrc:/tavik/help/options.html"));

  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QTest::keyClick(&window_->Table(), Qt::Key_F1);
  EXPECT_TRUE(QTest::qWaitForWindowActive(help));
  EXPECT_EQ(help->Browser().source().fileName(), "options.html");
  EXPECT_EQ(window_->findChildren<HelpWindow*>().size(), 1);
  EXPECT_EQ(game().CursorPile[1], kPlayPile1);  // Right twice from the draw pile
}

TEST_F(FrmMainTest, KeysTypedInAMessageBoxStayThere) {
  Open();
  Deal();
  WithModal(
      [&] {
        window_->ShowMessage({"Text", "Caption", MessageIcon::Information, MessageButtons::Ok});
      },
      [&](QWidget* box) {
        TypePlayerKeys(box);
        EXPECT_EQ(game().CursorPile[0], 0);
        EXPECT_EQ(game().CursorPile[1], 1);
      });
  // The same keys reach the players once the box is gone.
  TypePlayerKeys(&window_->Table());
  EXPECT_EQ(game().CursorPile[0], kPlayPile2);
  EXPECT_EQ(game().CursorPile[1], RowPile(1, 0, 1));
}

TEST_F(FrmMainTest, KeysTypedInAnOpenMenuStayThere) {
  Open();
  Deal();
  QMenu* menu = window_->menuBar()->actions().front()->menu();
  ASSERT_NE(menu, nullptr);
  menu->popup(window_->mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  ASSERT_EQ(QApplication::activePopupWidget(), menu);
  TypePlayerKeys(menu);
  EXPECT_EQ(game().CursorPile[0], 0);
  EXPECT_EQ(game().CursorPile[1], 1);
  menu->close();
}

// Nothing may draw once the window is closing: every timer stops, and the
// help window goes with the main window.
TEST_F(FrmMainTest, ClosingStopsEveryTimerAndClosesTheHelp) {
  Write("Settings", "Deck", "3");      // back 2, animated
  Write("Settings", "Controls", "3");  // the computer plays Player 2
  Write("Settings", "Speed", "0");
  Open();
  Deal();
  ASSERT_TRUE(session_->IsTimerRunning(GameTimer::Animate));
  ASSERT_TRUE(session_->IsTimerRunning(GameTimer::Computer));
  QTest::keyClick(&window_->Table(), Qt::Key_F1);
  auto* help = window_->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  window_->close();
  for (GameTimer timer : {GameTimer::Animate, GameTimer::Spit, GameTimer::Computer})
    EXPECT_FALSE(session_->IsTimerRunning(timer)) << static_cast<int>(timer);
  EXPECT_FALSE(help->isVisible());
}

// The session outlives its window: a window destroyed in the middle of a game,
// without closing, leaves no screen or window behind for the session's timers
// to draw on (the sanitizer build reports any use of the freed table).
TEST_F(FrmMainTest, AWindowDestroyedMidGameLeavesTheSessionSafe) {
  Write("Settings", "Deck", "3");      // back 2, animated
  Write("Settings", "Controls", "3");  // the computer plays Player 2
  Write("Settings", "Speed", "999");
  Write("Settings", "SpitDelay", "No");
  Open();
  Deal();
  ASSERT_TRUE(session_->IsTimerRunning(GameTimer::Animate));
  window_.reset();
  const Game& game = session_->GameState();
  const int computerCards = game.RowCards(1) + game.PileCount(1);
  session_->GameState().Act({0, ActionKind::DrawOrSpit});  // the computer joins: the spit
  QTest::qWait(450);  // two back animation ticks and many computer ticks
  // The computer went on playing on its own timer.
  EXPECT_LT(game.RowCards(1) + game.PileCount(1), computerCards - 1);
}

// A key still queued when the window closes (as keys held back during a
// deal are) neither opens the help again, which would keep the program
// running with no main window, nor reaches the players.
TEST_F(FrmMainTest, KeysAfterClosingOpenNothing) {
  Write("Player2Keys", "Right", "112");  // F1 is also a player's key
  Open();
  Deal();
  const int cursor = game().CursorPile[1];
  window_->close();
  ASSERT_FALSE(window_->isVisible());
  QTest::keyClick(&window_->Table(), Qt::Key_F1);
  Item("mnuHelpHelp")->trigger();
  QCoreApplication::processEvents();
  const auto* help = window_->findChild<HelpWindow*>();
  EXPECT_TRUE(help == nullptr || !help->isVisible());
  EXPECT_EQ(game().CursorPile[1], cursor);
}

// The stored placement in form units (15 to a pixel) on the 800 x 800 test
// screen: an edge off the screen falls back to the screen's edge on its axis.
struct PlacementCase {
  const char* what;
  const char* left;
  const char* top;
  QRect frame;
};

class PlacementTest : public FrmMainTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, StoredPlacementOpensTheWindow) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(800, 800));
  Write("Window", "Left", GetParam().left);
  Write("Window", "Top", GetParam().top);
  Write("Window", "Width", "10500");
  Write("Window", "Height", "8400");
  Open();
  EXPECT_EQ(window_->frameGeometry(), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PlacementTest,
    ::testing::Values(PlacementCase{"OnTheScreen", "600", "450", QRect(40, 30, 700, 560)},
                      PlacementCase{"LeftPastTheRight", "12000", "450", QRect(0, 30, 700, 560)},
                      PlacementCase{"LeftNegative", "-15", "450", QRect(0, 30, 700, 560)},
                      PlacementCase{"TopPastTheBottom", "600", "12000", QRect(40, 0, 700, 560)},
                      PlacementCase{"TopNegative", "600", "-15", QRect(40, 0, 700, 560)}),
    [](const auto& info) { return std::string(info.param.what); });

// A window stored at 1920 x 1200 opens filling the 800 x 800 test screen, and
// is stored so at exit.
TEST_F(FrmMainTest, PlacementLargerThanTheScreenOpensInsideIt) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
  Write("Window", "Left", "150");
  Write("Window", "Top", "300");
  Write("Window", "Width", "28800");
  Write("Window", "Height", "18000");
  Open();
  EXPECT_EQ(window_->frameGeometry(), QRect(0, 0, 800, 800));
  window_->close();
  EXPECT_EQ(Stored("Left"), "0");
  EXPECT_EQ(Stored("Top"), "0");
  EXPECT_EQ(Stored("Width"), "12000");
  EXPECT_EQ(Stored("Height"), "12000");
}

}  // namespace
}  // namespace tavik
