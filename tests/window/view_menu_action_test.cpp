// The View menu's choices through a screen reader's action on the menu item:
// the choice, the check mark and the stored value all follow.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "tests/window/frm_main_fixture.h"

namespace tavik {
namespace {

using ViewMenuAction = FrmMainTest;

// The menu item named `caption` in the View menu, as a screen reader sees it.
QAccessibleInterface* ViewItem(QMainWindow& window, const QString& caption) {
  QMenu* view = window.findChild<QAction*>(QStringLiteral("mnuView"))->menu();
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(view);
  for (int i = 0; menu != nullptr && i < menu->childCount(); ++i) {
    QAccessibleInterface* item = menu->child(i);
    if (item->text(QAccessible::Name) == caption) return item;
  }
  return nullptr;
}

TEST_F(ViewMenuAction, EachChoiceFollowsTheItemsAction) {
  struct Case {
    const char* caption;
    const char* item;
    const char* stored;
  };
  const Case cases[] = {{"Status Bar", "mnuViewStatusBar", "StatusBar"},
                        {"Zoom Cards to Window", "mnuViewZoomCards", "ZoomCards"}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    QAccessibleInterface* item = ViewItem(*window_, QString::fromUtf8(c.caption));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->actionInterface(), nullptr);
    const bool before = Item(c.item)->isChecked();
    for (const QString& action : item->actionInterface()->actionNames()) {
      SCOPED_TRACE(action.toStdString());
      const bool was = Item(c.item)->isChecked();
      item->actionInterface()->doAction(action);
      EXPECT_NE(Item(c.item)->isChecked(), was);
      EXPECT_EQ(store_->Read("View", c.stored, "(none)"), Item(c.item)->isChecked() ? "Yes" : "No");
    }
    if (Item(c.item)->isChecked() != before) Item(c.item)->trigger();
  }
  EXPECT_EQ(window_->statusBar()->isVisible(), Item("mnuViewStatusBar")->isChecked());
}

}  // namespace
}  // namespace tavik
