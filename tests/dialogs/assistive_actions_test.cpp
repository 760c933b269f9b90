// A screen reader, switch access or voice control acts on a button through
// its accessible action ("Toggle" for a checkable button, "Press" for the
// others). Each such action must do what a click does.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "dialogs/frm_save_load.h"
#include "engine/game.h"
#include "persist/saved_game.h"
#include "tests/dialogs/options_fixture.h"
#include "tests/persist/memory_store.h"
#include "tests/support/unshuffled_game.h"

namespace tavik {
namespace {

// Runs the one action the widget offers a person besides focusing it.
void DoAccessibleAction(QWidget& widget, const QString& expectedAction) {
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&widget);
  ASSERT_NE(access, nullptr);
  QAccessibleActionInterface* actions = access->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(expectedAction))
      << actions->actionNames().join(',').toStdString();
  actions->doAction(expectedAction);
}

TEST(SlotButtonAction, ToggleSelectsTheSlotAsAClickDoes) {
  testing::UnshuffledGame dealt;
  Game& game = dealt.game;
  MemoryStore store;
  ASSERT_TRUE(WriteSavedGame(store, game, 1, "Lunch", "Ann", "Bob", "01/02/2026"));
  ASSERT_TRUE(WriteSavedGame(store, game, 2, "Supper", "Cid", "Dee", "03/04/2026"));

  for (const SaveLoadMode mode : {SaveLoadMode::Load, SaveLoadMode::Save}) {
    SCOPED_TRACE(mode == SaveLoadMode::Load ? "load" : "save");
    FrmSaveLoad dialog(game, store, mode, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto label = [&dialog](const char* name) {
      return dialog.findChild<QLabel*>(QString::fromUtf8(name))->text();
    };
    ASSERT_EQ(label("lblName"), "Lunch");
    const QImage firstPreview = dialog.Preview();

    auto* second = dialog.findChild<QPushButton*>(QStringLiteral("optGame1"));
    DoAccessibleAction(*second, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(dialog.SelectedSlot(), 1);
    EXPECT_EQ(label("lblName"), "Supper");
    EXPECT_EQ(label("lblPlayer1"), "Cid");
    EXPECT_EQ(label("lblDate"), "03/04/2026");
    EXPECT_EQ(dialog.ShownSlot(), 1);

    auto* third = dialog.findChild<QPushButton*>(QStringLiteral("optGame2"));
    DoAccessibleAction(*third, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(dialog.SelectedSlot(), 2);
    EXPECT_EQ(label("lblName"), "- INVALID OR NO SAVED GAME -");
    EXPECT_EQ(dialog.ShownSlot(), -1);
    EXPECT_NE(dialog.Preview(), firstPreview);
  }
}

using PictureAction = testing::OptionsFixture;

// "Press" clicks a picture a moment later, as a screen reader's press does.
TEST_F(PictureAction, PressMovesAControlOrCursorPictureOnAsAClickDoes) {
  game.settings.ControlMode = 2;  // both players on the keyboard
  Open();
  DoAccessibleAction(Button("imgControl1"), QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(QTest::qWaitFor([this] { return Text("lblControl1") == "Computer"; }));
  EXPECT_EQ(Button("imgControl1").accessibleName(), "Player 2: Computer");

  const QString cursorBefore = Button("imgCursor0").accessibleName();
  DoAccessibleAction(Button("imgCursor0"), QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return Button("imgCursor0").accessibleName() != cursorBefore; }));
}

}  // namespace
}  // namespace tavik
