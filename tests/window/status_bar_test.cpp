// The status bar of the main window: below the table, never taking the
// table's room, following the View item, and following the game as the
// players' keys change it, in text a screen reader reads.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>

#include "board/table_widget.h"
#include "tests/support/card_codes.h"
#include "tests/support/card_layout.h"
#include "tests/support/text_fit.h"
#include "tests/window/frm_main_fixture.h"
#include "window/status_line.h"
#include "window/status_panel.h"

namespace tavik {
namespace {

class StatusBarTest : public FrmMainTest {
 protected:
  // The bar is written once the event that changed the game is over; the
  // smallest window shows all of it.
  QString Shown() {
    QCoreApplication::sendPostedEvents(window_->findChild<StatusPanel*>(), 0);
    EXPECT_EQ(testing::CutTexts(window_->Status()), std::vector<std::string>{});
    return window_->Status().Message();
  }
  QStatusBar* Bar() { return window_->statusBar(); }
};

TEST_F(StatusBarTest, TheSmallestWindowHoldsTheWholeTableAndTheBarBelowIt) {
  Open();
  ASSERT_TRUE(Bar()->isVisible());
  EXPECT_EQ(TableSize(), QSize(kMinTableWidth, kMinTableHeight));
  EXPECT_EQ(layout_.RowGap, 1);
  EXPECT_EQ(Bar()->geometry().top(), window_->Table().geometry().bottom() + 1);
  EXPECT_EQ(window_->height(), window_->menuBar()->height() + kMinTableHeight + Bar()->height());
}

TEST_F(StatusBarTest, WithoutTheBarTheSmallestWindowIsLowerByIt) {
  Open();
  const int withBar = window_->height();
  const int bar = Bar()->height();
  ASSERT_GT(bar, 0);
  window_->close();
  ASSERT_TRUE(store_->DeleteSection("Window"));  // a first start again

  Write("View", "StatusBar", "No");
  Open();
  EXPECT_FALSE(Bar()->isVisible());
  EXPECT_EQ(TableSize(), QSize(kMinTableWidth, kMinTableHeight));
  EXPECT_EQ(window_->height(), withBar - bar);
}

TEST_F(StatusBarTest, TheViewItemShowsAndHidesTheBarAndTheTableKeepsItsLayout) {
  Open();
  const int chrome = window_->height() - TableSize().height();
  window_->resize(700, 500 + chrome);
  ASSERT_EQ(TableSize(), QSize(700, 500));
  ASSERT_EQ(layout_.ColumnGap, 12);
  ASSERT_EQ(layout_.RowGap, 8);

  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown again" : "hidden");
    Item("mnuViewStatusBar")->trigger();
    EXPECT_EQ(Item("mnuViewStatusBar")->isChecked(), shown);
    EXPECT_EQ(Bar()->isVisible(), shown);
    EXPECT_EQ(store_->Read("View", "StatusBar", ""), shown ? "Yes" : "No");
    EXPECT_EQ(TableSize(), QSize(700, 500));
    EXPECT_EQ(layout_.ColumnGap, 12);
    EXPECT_EQ(layout_.RowGap, 8);
  }
}

TEST_F(StatusBarTest, TheSmallestWindowStaysTheSmallestWhenTheBarComesBack) {
  Write("View", "StatusBar", "No");
  Open();
  Item("mnuViewStatusBar")->trigger();
  EXPECT_TRUE(Bar()->isVisible());
  EXPECT_EQ(TableSize(), QSize(kMinTableWidth, kMinTableHeight));
  EXPECT_EQ(layout_.RowGap, 1);
}

// Two keyboard players: Player 1 acts with the keypad (Select is keypad 5),
// Player 2 with the arrows and the space bar.
TEST_F(StatusBarTest, FollowsTheGameAsThePlayersKeysChangeIt) {
  Open();
  EXPECT_EQ(Shown(), "Press F2 for a new game. Alone? Options (Ctrl+O) lets the computer play");
  EXPECT_EQ(window_->Status().Counts(),
            "Player 1 (Bottom): keyboard \u00b7 Player 2 (Top): keyboard");

  Deal();
  EXPECT_EQ(Shown(), "Both ask for a spit to start round 1. Player 1 (Bottom): press Numpad 5; "
                     "Player 2 (Top): press Space");
  EXPECT_EQ(window_->Status().Counts(),
            "Next: round 1 \u00b7 Player 1 (Bottom): draw pile 11, rows 15 \u00b7 Player 2 (Top): "
            "draw pile 11, rows 15");

  QTest::keyClick(&window_->Table(), Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(Shown(), "Player 1 (Bottom) asked for a spit. Player 2 (Top): press Space. Alone? "
                     "Options (Ctrl+O)");

  // Player 2 steps off his draw pile: the way back is named too.
  QTest::keyClick(&window_->Table(), Qt::Key_Left);
  EXPECT_EQ(Shown(), "Player 1 (Bottom) asked for a spit. Player 2 (Top): press \"N\", then Space. "
                     "Alone? Options (Ctrl+O)");

  // Player 1 tries a row while his request stands.
  QTest::keyClick(&window_->Table(), Qt::Key_1);
  QTest::keyClick(&window_->Table(), Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(Shown(), "Player 1 (Bottom): take your spit request back on the draw pile to play on");

  QTest::keyClick(&window_->Table(), Qt::Key_F3);
  EXPECT_EQ(Shown(), "Paused. Press F3 to play on");
}

// Player 1 with the mouse against the computer, as a newcomer plays: a click
// on the computer's draw pile says where his own lies, and a round the
// computer won stays on the second line until the next round's spit. The
// smallest window shows all of it.
TEST_F(StatusBarTest, ExplainsTheOtherDrawPileAndKeepsTheRoundTheComputerWon) {
  Write("Settings", "Controls", "3");
  Write("Settings", "SpitDelay", "No");
  // The bar is written between the cards of round 2's deal, as in the
  // program: the refusal of round 1 goes then.
  KeepDealPauses();
  Open();
  Deal();
  EXPECT_EQ(Shown(), "Both ask for a spit to start round 1: click your draw pile (right)");
  const Position theirs = layout_.PileOrigin(game(), 1);
  QTest::mouseClick(&window_->Table(), Qt::LeftButton, {}, QPoint(theirs.x + 5, theirs.y + 5));
  EXPECT_EQ(Shown(), "That is Player 2's draw pile: yours is on the right");
  EXPECT_FALSE(game().WantsSpit[0]);

  // Round 1 in play: the computer plays its last card, picks at once, and
  // round 2 is dealt.
  testing::ArrangePiles(game(),
                        {{13, {testing::Card(7)}},
                         {kPlayPile1, {testing::Card(8)}},
                         {kPlayPile2, {testing::Card(2)}}},
                        0);
  game().RoundStarted = true;
  game().RoundCount = 1;
  game().SelectedRow[1] = 0;
  game().PlayAction(1, 0);
  ASSERT_EQ(game().RoundWinner, 0);
  EXPECT_EQ(Shown(), "Both ask for a spit to start round 2: click your draw pile (right)");
  EXPECT_TRUE(
      window_->Status().Counts().startsWith("Round 1 won by the computer \u00b7 You: draw pile "))
      << window_->Status().Counts().toStdString();

  const Position mine = layout_.PileOrigin(game(), 0);
  QTest::mouseClick(&window_->Table(), Qt::LeftButton, {}, QPoint(mine.x + 5, mine.y + 5));
  Shown();
  EXPECT_TRUE(window_->Status().Counts().startsWith("Round 2 \u00b7 "))
      << window_->Status().Counts().toStdString();
}

TEST_F(StatusBarTest, ScreenReadersReadTheStatus) {
  Open();
  Deal();
  for (const char* name : {"lblStatus", "lblCounts"}) {
    SCOPED_TRACE(name);
    auto* label = Bar()->findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(read, nullptr);
    Shown();
    EXPECT_EQ(read->text(QAccessible::Name), label->text());
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_FALSE(read->text(QAccessible::Description).isEmpty());
  }
  // The one other thing in the bar is for the mouse: a screen reader reading
  // the bar hears nothing of it.
  auto* grip = Bar()->findChild<QSizeGrip*>();
  ASSERT_NE(grip, nullptr);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(grip);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->text(QAccessible::Name), "");
  EXPECT_EQ(read->text(QAccessible::Description), "");
}

// A line longer than the bar is wide ends in an ellipsis, drawn as a label
// draws its text; the tool tip and what a screen reader reads hold all of
// it, and a line that fits has no tip.
TEST(StatusLineTest, ALineTooLongEndsInAnEllipsisAndKeepsItsWholeText) {
  const QString text = QStringLiteral(
      "Both ask for a spit to start round 1. Player 1 (Bottom): click your draw pile (right); "
      "Player 2 (Top): press Space");
  StatusLine line;
  line.resize(220, line.fontMetrics().height() + 2);
  line.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&line));
  line.SetLine(text);
  EXPECT_EQ(line.text(), text);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Name), text);
  EXPECT_EQ(line.toolTip(), text);
  const QString shown = ShownLine(text, line.fontMetrics(), line.contentsRect().width());
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_LT(shown.size(), text.size());

  QLabel plain(shown);
  plain.setFont(line.font());
  plain.resize(line.size());
  EXPECT_EQ(line.grab().toImage(), plain.grab().toImage());

  line.resize(4000, line.height());
  EXPECT_EQ(line.toolTip(), QString());
  line.resize(220, line.height());
  line.SetLine(QStringLiteral("Round 1"));
  EXPECT_EQ(line.toolTip(), QString());
  EXPECT_EQ(line.grab().toImage(),
            (plain.setText(QStringLiteral("Round 1")), plain.grab().toImage()));
}

}  // namespace
}  // namespace tavik
