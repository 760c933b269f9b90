// The View menu's Speak the Game: off at first, greyed where nothing can
// speak.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTemporaryDir>

#include "tests/window/frm_main_fixture.h"

namespace tavik::testing {
namespace {

using SpeakGameChoice = FrmMainTest;

TEST_F(SpeakGameChoice, IsOffAtFirstAndGreyedWhereNoEngineIsInstalled) {
  FrmMain& window = Open();
  QAction* item = Item("mnuViewSpeakGame");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(store_->Read("View", "SpeakGame", "(none)"), "(none)");

  // No plugin folder holds a speech engine.
  const QStringList paths = QCoreApplication::libraryPaths();
  QTemporaryDir nowhere;
  QCoreApplication::setLibraryPaths({nowhere.path()});
  QMenu* view = Item("mnuView")->menu();
  view->popup(window.mapToGlobal(QPoint(0, 0)));
  view->hide();
  QCoreApplication::setLibraryPaths(paths);
  EXPECT_FALSE(item->isEnabled());
  EXPECT_TRUE(item->toolTip().startsWith("No speech engine is installed"))
      << item->toolTip().toStdString();
}

}  // namespace
}  // namespace tavik::testing
