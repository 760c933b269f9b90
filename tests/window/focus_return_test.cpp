// Whenever the table has the keyboard again (a dialog, a menu or the help
// closed), a screen reader is told the pile under the cursor, not only the
// table as a whole.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QTest>

#include <string>
#include <vector>

#include "telling/table_accessible.h"
#include "tests/window/frm_main_fixture.h"
#include "window/help_window.h"

namespace tavik {
namespace {

std::vector<std::string>& Focused() {
  static std::vector<std::string> focused;
  return focused;
}

void RecordFocus(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Focus) return;
  Focused().push_back(event->accessibleInterface()->text(QAccessible::Name).toStdString());
}

class FocusReturnTest : public FrmMainTest {
 protected:
  void SetUp() override {
    FrmMainTest::SetUp();
    RecordTableEvents(RecordFocus);
    InstallTableAccessibility();
    QAccessible::setActive(true);
  }
  void TearDown() override {
    QAccessible::setActive(false);
    RecordTableEvents(nullptr);
    FrmMainTest::TearDown();
  }

  // The pile a screen reader is told last, once the window is quiet again.
  std::string FocusAfter(const std::function<void()>& away) {
    Focused().clear();
    away();
    QApplication::processEvents();
    return Focused().empty() ? std::string("(nothing)") : Focused().back();
  }
};

TEST_F(FocusReturnTest, TheCursorsPileIsToldAfterADialogAMenuAndTheHelp) {
  Open();
  Deal();
  QApplication::processEvents();
  // The cursor that moved last: Player 2's, on his draw pile after the deal.
  const std::string pile = "Player 2's draw pile: 11 cards";
  EXPECT_EQ(FocusAfter([this] { TriggerClosingDialogs("mnuHelpAbout"); }), pile);
  EXPECT_EQ(FocusAfter([this] { TriggerClosingDialogs("mnuFileOptions"); }), pile);
  EXPECT_EQ(FocusAfter([this] {
              QMenu* menu = Item("mnuHelp")->menu();
              menu->popup(window_->mapToGlobal(QPoint(0, 0)));
              EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
              menu->close();
            }),
            pile);
  EXPECT_EQ(FocusAfter([this] {
              QTest::keyClick(&window_->Table(), Qt::Key_F1);
              auto* help = window_->findChild<HelpWindow*>();
              ASSERT_NE(help, nullptr);
              help->activateWindow();
              EXPECT_TRUE(QTest::qWaitForWindowActive(help));
              help->close();
              window_->activateWindow();
              EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
            }),
            pile);
}

}  // namespace
}  // namespace tavik
