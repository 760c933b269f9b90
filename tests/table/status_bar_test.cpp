// The status bar of the main window: below the table, never taking the
// table's room, following the View item, and following the game as the
// players' keys change it, in text a screen reader reads.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "table/status_panel.h"
#include "table/table_widget.h"
#include "tests/support/text_fit.h"
#include "tests/table/frm_main_fixture.h"

namespace tavik {
namespace {

class StatusBarTest : public FrmMainTest {
 protected:
  // The bar is written once the event that changed the game is over; the
  // smallest window shows all of it.
  QString Shown() {
    QCoreApplication::sendPostedEvents(window_.get(), 0);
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
  EXPECT_EQ(window_->height(),
            window_->menuBar()->height() + kMinTableHeight + Bar()->height());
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
  EXPECT_EQ(Shown(),
            "Both ask for a spit to start the round: Player 1 (Bottom) presses Numpad 5, "
            "Player 2 (Top) presses Space Bar");
  EXPECT_EQ(window_->Status().Counts(),
            "Round 1 \u00b7 Player 1 (Bottom): draw pile 11, rows 15 \u00b7 Player 2 (Top): draw "
            "pile 11, rows 15 \u00b7 Play piles: left 0, right 0");

  QTest::keyClick(&window_->Table(), Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(Shown(),
            "Player 1 (Bottom) asks for a spit: waiting for Player 2 (Top) (Space Bar). Alone? "
            "Options (Ctrl+O)");

  // Player 2 steps off his draw pile: the way back is named too.
  QTest::keyClick(&window_->Table(), Qt::Key_Left);
  EXPECT_EQ(Shown(),
            "Player 1 (Bottom) asks for a spit: waiting for Player 2 (Top) (\"N\", then Space "
            "Bar). Alone? Options (Ctrl+O)");

  // Player 1 tries a row while his request stands.
  QTest::keyClick(&window_->Table(), Qt::Key_1);
  QTest::keyClick(&window_->Table(), Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(Shown(),
            "Player 1 (Bottom) asked for a spit: take it back on the draw pile to play on");

  QTest::keyClick(&window_->Table(), Qt::Key_F3);
  EXPECT_EQ(Shown(), "Paused. Press F3 to play on");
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
}

}  // namespace
}  // namespace tavik
