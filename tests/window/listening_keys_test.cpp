// The keys for what sight gives at a glance, pressed at the main window: with
// Alt they say the table, the cards left and the last announcement again, and
// never reach a player, even one whose key is the same letter.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include <string>
#include <vector>

#include "telling/table_accessible.h"
#include "tests/window/frm_main_fixture.h"
#include "window/status_panel.h"

namespace tavik {
namespace {

constexpr int kKeyR = 0x52;
constexpr int kKeyT = 0x54;

std::vector<std::string>& Said() {
  static std::vector<std::string> said;
  return said;
}

// What the table's live text says.
void RecordSaid(QAccessibleEvent* event) {
  if (event->type() != QAccessible::ObjectShow) return;
  Said().push_back(event->accessibleInterface()->text(QAccessible::Name).toStdString());
}

class ListeningKeysTest : public FrmMainTest {
 protected:
  void SetUp() override {
    FrmMainTest::SetUp();
    RecordTableEvents(RecordSaid);
    // The table hears of an assistive technology from the moment its
    // accessibility is installed, as the first table widget does; offscreen,
    // only that hearing tells, so it comes first.
    InstallTableAccessibility();
    QAccessible::setActive(true);
    Said().clear();
  }
  void TearDown() override {
    QAccessible::setActive(false);
    RecordTableEvents(nullptr);
    FrmMainTest::TearDown();
  }
};

TEST_F(ListeningKeysTest, AltKeysSayTheTableTheCardsLeftAndTheLastAnnouncement) {
  FrmMain& window = Open();
  window.Table().SetDealPause(std::chrono::microseconds(0));
  Item("mnuFileNew")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(Said(), (std::vector<std::string>{"New game dealt. Ask for a spit to start"}));

  QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
  QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
  QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
  ASSERT_EQ(Said().size(), 4u);
  EXPECT_EQ(Said()[1].rfind("Play piles: left, empty; right, empty. Player 1's draw pile: 11 "
                            "cards. Player 1's rows: 1, ",
                            0),
            0u)
      << Said()[1];
  EXPECT_EQ(Said()[2],
            "Player 1: 15 cards in the rows, 11 in the draw pile; Player 2: 15 cards in the rows, "
            "11 in the draw pile.");
  EXPECT_EQ(Said()[3], "New game dealt. Ask for a spit to start");
}

// The announcements stand in the status bar's panel, where Orca reads a
// notification without its role word; the table holds its piles alone.
TEST_F(ListeningKeysTest, TheAnnouncementsStandInTheStatusBar) {
  FrmMain& window = Open();
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window.Table());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->childCount(), kTableItemCount);
  auto* panel = window.findChild<StatusPanel*>();
  ASSERT_NE(panel, nullptr);
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(panel);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->childCount(), 2 + kAnnouncementSlots);
  for (int i = 2; i < bar->childCount(); ++i) {
    QAccessibleInterface* item = bar->child(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::Notification);
    EXPECT_EQ(item->parent(), bar);
    EXPECT_EQ(bar->indexOfChild(item), i);
    EXPECT_EQ(item->parent()->parent()->role(), QAccessible::StatusBar);
  }
  Item("mnuFileNew")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(Said(), (std::vector<std::string>{"New game dealt. Ask for a spit to start"}));
}

TEST_F(ListeningKeysTest, NoPlayerKeyTakesThem) {
  FrmMain& window = Open();
  window.Table().SetDealPause(std::chrono::microseconds(0));
  Item("mnuFileNew")->trigger();
  // Player 1's Draw Pile key is R, his Row 1 key T.
  game().settings.KeyBindings[0][kDraw] = kKeyR;
  game().settings.KeyBindings[0][kRow1] = kKeyT;
  game().CursorPile[0] = kPlayPile1;
  QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
  QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(game().CursorPile[0], kPlayPile1);
  // Without Alt the letters are his.
  QTest::keyClick(&window, Qt::Key_T);
  EXPECT_EQ(game().CursorPile[0], RowPile(0, 0, 1));
}

}  // namespace
}  // namespace tavik
