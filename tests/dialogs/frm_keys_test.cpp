// The keys dialog: its lists and their filling, Set to Default, the
// duplicate warning, and storing only the bindings that changed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/frm_keys.h"
#include "persist/key_tables.h"
#include "persist/settings_io.h"
#include "tests/dialogs/heard_events.h"
#include "tests/persist/memory_store.h"
#include "tests/support/text_fit.h"

namespace tavik {
namespace {

using Write = std::tuple<std::string, std::string, std::string>;

class FrmKeysTest : public ::testing::Test {
 protected:
  FrmKeysTest() { settings_.KeyBindings = DefaultKeyBindings; }

  // Shows the dialog and waits until its lists are ready.
  FrmKeys& ShowReady() {
    dialog_.show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialog_.ListFillState() == FrmKeys::kReady; }));
    return dialog_;
  }
  QPushButton& Button(const char* name) { return *dialog_.findChild<QPushButton*>(name); }
  QString Shown(int player, int action) { return dialog_.KeyList(player, action).currentText(); }
  void Choose(int player, int action, const char* name) {
    QComboBox& list = dialog_.KeyList(player, action);
    const int index = list.findText(QString::fromUtf8(name));
    ASSERT_GE(index, 0) << name;
    list.setCurrentIndex(index);
  }
  // Presses OK; `answer` runs on the message box it brings up, if any.
  void PressOk(std::function<void(QMessageBox&)> answer = {}) {
    bool boxShown = false;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxShown = true;
        ASSERT_TRUE(answer) << "unexpected box: " << box->text().toStdString();
        answer(*box);
      }
    });
    Button("cmdOk").click();
    EXPECT_EQ(boxShown, bool(answer));
  }

  Settings settings_;
  MemoryStore store_;
  FrmKeys dialog_{settings_, store_, nullptr};
};

TEST_F(FrmKeysTest, DefaultKeysReadDownBothColumns) {
  ShowReady();
  const char* columns[2][kKeyActionCount] = {
      {"Numpad 4", "Numpad 6", "Numpad 8", "Numpad 2", "Numpad 5", "Tab", "1", "2", "3", "4", "5",
       "Q", "E"},
      {"Left Arrow", "Right Arrow", "Up Arrow", "Down Arrow", "Space Bar", "N", "J", "K", "L",
       "; / :", "' / \"", "/ / ?", ", / <"},
  };
  for (int p = 0; p < 2; ++p) {
    for (int a = 0; a < kKeyActionCount; ++a) {
      SCOPED_TRACE(::testing::Message() << "player " << p << ", action " << a);
      const QComboBox& list = dialog_.KeyList(p, a);
      EXPECT_EQ(Shown(p, a), columns[p][a]);
      EXPECT_TRUE(list.isVisible());
      EXPECT_EQ(list.count(), 96);
      EXPECT_EQ(list.itemText(0), "Left Arrow");
      EXPECT_EQ(list.itemText(37), "\\ / |");
      EXPECT_EQ(list.itemText(95), "Z");
    }
  }
  EXPECT_TRUE(Button("cmdOk").isEnabled());
  EXPECT_TRUE(Button("cmdDefault").isEnabled());
  EXPECT_EQ(dialog_.FilledLists(), 26);
}

// Every list a screen reader can name, and no caption or label cut short.
TEST_F(FrmKeysTest, EveryControlIsNamedAndNoTextIsCut) {
  ShowReady();
  std::set<QString> names;
  for (const QComboBox* list : dialog_.findChildren<QComboBox*>())
    names.insert(list->accessibleName());
  EXPECT_EQ(names.size(), 26u);
  EXPECT_EQ(dialog_.KeyList(0, kLeft).accessibleName(), "Player 1: Left");
  EXPECT_EQ(dialog_.KeyList(1, kDraw).accessibleName(), "Player 2: Draw Pile");
  EXPECT_EQ(dialog_.KeyList(1, kPlay2).accessibleName(), "Player 2: Play Pile 2");
  EXPECT_EQ(dialog_.findChild<QComboBox*>("cboKey19")->accessibleName(), "Player 2: Row 4 Pile");
  // A screen reader on Linux reads a list's purpose from its label.
  const auto labelOf = [](QComboBox& list) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&list);
    const auto labels = access->relations(QAccessible::Label);
    return labels.size() == 1 ? labels.front().first->text(QAccessible::Name) : QString();
  };
  EXPECT_EQ(labelOf(dialog_.KeyList(0, kRow2)), "Player 1: Row 2 Pile");
  EXPECT_EQ(labelOf(dialog_.KeyList(1, kRight)), "Player 2: Right");
  EXPECT_EQ(testing::CutTexts(dialog_), std::vector<std::string>{});
  EXPECT_EQ(dialog_.size(), QSize(346, 433));
}

// Enter presses the button that has the focus, and OK from anywhere else,
// also after the dialog was last closed from another button. With a
// duplicate key chosen, OK would bring up its warning.
TEST_F(FrmKeysTest, EnterPressesTheFocusedButton) {
  struct Case {
    const char* focused;
    bool warned;
    bool closed;
    const char* shownUp;  // Player 2's Up in a dialog still open
  };
  const Case cases[] = {
      {"cmdCancel", false, true, nullptr},
      {"cmdDefault", false, false, "Up Arrow"},
      {"cmdOk", true, false, "Tab"},
      {nullptr, true, false, "Tab"},  // a list has the focus
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focused != nullptr ? c.focused : "a list");
    ShowReady();
    Choose(1, kUp, "Tab");
    QWidget* focused = c.focused != nullptr ? static_cast<QWidget*>(&Button(c.focused))
                                            : &dialog_.KeyList(0, kLeft);
    focused->setFocus();
    bool warned = false;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        warned = true;
        box->button(QMessageBox::Cancel)->click();
      }
    });
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(warned, c.warned);
    EXPECT_EQ(dialog_.isVisible(), !c.closed);
    EXPECT_EQ(settings_.KeyBindings[1][kUp], 38);
    if (c.shownUp != nullptr) {
      EXPECT_EQ(Shown(1, kUp), c.shownUp);
    }
    EXPECT_TRUE(store_.changes.empty());
    if (dialog_.isVisible()) Button("cmdCancel").click();
  }
  EXPECT_EQ(Button("cmdDefault").text(), "Set to &Default");
}

struct DuplicateCase {
  QMessageBox::StandardButton answer;
  bool stored;
};

// Player 2's Up given Player 1's Draw Pile key (Tab).
TEST_F(FrmKeysTest, DuplicateWarningLetsThePersonChoose) {
  const DuplicateCase cases[] = {{QMessageBox::Cancel, false}, {QMessageBox::Ok, true}};
  for (const DuplicateCase& c : cases) {
    SCOPED_TRACE(c.stored ? "OK" : "Cancel");
    settings_.KeyBindings = DefaultKeyBindings;
    store_ = MemoryStore();
    ShowReady();
    Choose(1, kUp, "Tab");
    PressOk([&c](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), "WARNING!");
      EXPECT_EQ(box.text(), "There are duplicate key assignments.\nContinue anyway?\n\n"
                            "Click 'OK' to use current keys.\nClick 'Cancel' to edit keys.");
      EXPECT_EQ(box.icon(), QMessageBox::Warning);
      EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
      box.button(c.answer)->click();
    });
    EXPECT_EQ(dialog_.isVisible(), !c.stored);
    EXPECT_EQ(settings_.KeyBindings[1][kUp], c.stored ? 9 : 38);
    const std::vector<Write> expected =
        c.stored ? std::vector<Write>{{"Player2Keys", "Up", "9"}} : std::vector<Write>{};
    EXPECT_EQ(store_.writes, expected);
    if (!c.stored) Button("cmdCancel").click();
  }
}

TEST_F(FrmKeysTest, OkWithoutChangesWritesNothing) {
  ShowReady();
  PressOk();
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_TRUE(store_.changes.empty());
}

// One changed key is the one value written, and a new start reads it back.
TEST_F(FrmKeysTest, OnlyTheChangedKeyIsStoredAndKeptForTheNextStart) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("Spit.conf").toStdString();
  auto file = OpenSettingsFile(path);
  FrmKeys dialog(settings_, *file, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.ListFillState() == FrmKeys::kReady; }));
  dialog.KeyList(0, kRow3).setCurrentIndex(dialog.KeyList(0, kRow3).findText("8"));
  dialog.findChild<QPushButton*>("cmdOk")->click();
  EXPECT_EQ(settings_.KeyBindings[0][kRow3], 56);
  ShowReady();  // the same change through the recording store
  Choose(1, kPlay1, "Numpad 0");
  PressOk();
  EXPECT_EQ(store_.changes.size(), 1u);
  EXPECT_EQ(store_.writes, (std::vector<Write>{{"Player2Keys", "Play1", "96"}}));

  auto restarted = OpenSettingsFile(path);
  EXPECT_EQ(restarted->Read("Player1Keys", "Row3", "(none)"), "56");
  EXPECT_EQ(restarted->Read("Player1Keys", "Row2", "(none)"), "(none)");
  EXPECT_EQ(restarted->Read("Player2Keys", "Row3", "(none)"), "(none)");
  Settings loaded;
  LoadSettings(*restarted, loaded);
  auto expected = DefaultKeyBindings;
  expected[0][kRow3] = 56;
  EXPECT_EQ(loaded.KeyBindings, expected);
}

// Keys that cannot be stored are not taken: the person is told and the
// dialog stays open with the choice still in it.
TEST_F(FrmKeysTest, KeysThatCannotBeStoredAreNotTaken) {
  store_.failWrites = true;
  ShowReady();
  Choose(0, kSelect, "Enter");
  PressOk([](QMessageBox& box) {
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_TRUE(box.text().contains("could not be stored"));
    box.button(QMessageBox::Ok)->click();
  });
  EXPECT_TRUE(dialog_.isVisible());
  EXPECT_EQ(settings_.KeyBindings[0][kSelect], 101);
  EXPECT_EQ(Shown(0, kSelect), "Enter");
  store_.failWrites = false;
  PressOk();
  EXPECT_EQ(settings_.KeyBindings[0][kSelect], 13);
}

TEST_F(FrmKeysTest, SetToDefaultThenCancelChangesNothing) {
  settings_.KeyBindings[0][kLeft] = 65;
  settings_.KeyBindings[1][kRow5] = 7;  // not assignable: shown as the first key
  ShowReady();
  EXPECT_EQ(Shown(0, kLeft), "A");
  EXPECT_EQ(Shown(1, kRow5), "Left Arrow");
  Button("cmdDefault").click();
  EXPECT_EQ(Shown(0, kLeft), "Numpad 4");
  EXPECT_EQ(Shown(1, kRow5), "' / \"");
  EXPECT_EQ(Shown(1, kPlay1), "/ / ?");
  Button("cmdCancel").click();
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(settings_.KeyBindings[0][kLeft], 65);
  EXPECT_TRUE(store_.changes.empty());
  ShowReady();
  EXPECT_EQ(Shown(0, kLeft), "A");
}

// One choice gives Player 1 keys off the numeric keypad, which a screen
// reader may keep for itself; Player 2's are left as they are by default.
TEST_F(FrmKeysTest, KeysForScreenReadersMovePlayer1OffTheKeypad) {
  ShowReady();
  EXPECT_FALSE(Button("cmdScreenReader").accessibleDescription().isEmpty());
  Button("cmdScreenReader").click();
  EXPECT_EQ(Shown(0, kLeft), "A");
  EXPECT_EQ(Shown(0, kRight), "D");
  EXPECT_EQ(Shown(0, kUp), "W");
  EXPECT_EQ(Shown(0, kDown), "S");
  EXPECT_EQ(Shown(0, kSelect), "F");
  EXPECT_EQ(Shown(1, kLeft), "Left Arrow");
  Button("cmdOk").click();
  EXPECT_FALSE(dialog_.isVisible()) << "no key is twice";
  EXPECT_EQ(settings_.KeyBindings, ScreenReaderKeyBindings);
}

struct CloseCase {
  const char* how;
  std::function<void(FrmKeys&)> close;
};

// Stopped while the lists fill, by Cancel, Escape or the close box: the
// dialog hides at once, and the next showing fills the rest.
TEST_F(FrmKeysTest, ClosingDuringTheFillingStopsItAndTheNextShowingFinishes) {
  const CloseCase cases[] = {
      {"Cancel", [](FrmKeys& d) { d.findChild<QPushButton*>("cmdCancel")->click(); }},
      {"Escape", [](FrmKeys& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"close box", [](FrmKeys& d) { d.close(); }},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.how);
    Settings settings;
    settings.KeyBindings = DefaultKeyBindings;
    FrmKeys dialog(settings, store_, nullptr);
    dialog.show();
    bool wasFilling = false;
    bool okWasEnabled = true;
    // Runs between two lists of the filling.
    QTimer::singleShot(0, [&] {
      wasFilling = dialog.ListFillState() == FrmKeys::kFilling;
      okWasEnabled = dialog.findChild<QPushButton*>("cmdOk")->isEnabled();
      c.close(dialog);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    // Whatever the filling left queued runs now: it must not fill on.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(wasFilling);
    EXPECT_FALSE(okWasEnabled);
    EXPECT_EQ(dialog.ListFillState(), FrmKeys::kIdle);
    EXPECT_GE(dialog.FilledLists(), 1);
    EXPECT_LT(dialog.FilledLists(), 26);
    EXPECT_FALSE(dialog.findChild<QPushButton*>("cmdDefault")->isEnabled());
    for (const QComboBox* list : dialog.findChildren<QComboBox*>())
      EXPECT_FALSE(list->isVisibleTo(&dialog));

    settings.KeyBindings[1][kLeft] = 90;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.ListFillState() == FrmKeys::kReady; }));
    EXPECT_EQ(dialog.FilledLists(), 26);
    for (const QComboBox* list : dialog.findChildren<QComboBox*>()) EXPECT_EQ(list->count(), 96);
    EXPECT_EQ(dialog.KeyList(1, kLeft).currentText(), "Z");
    EXPECT_EQ(dialog.KeyList(0, kRow1).currentText(), "1");
    EXPECT_TRUE(store_.changes.empty());
    dialog.reject();
  }
}

// A later showing keeps the filled lists and only moves each to the key in
// use, whatever was chosen and cancelled before.
TEST_F(FrmKeysTest, LaterShowingMovesEachListToTheKeyInUse) {
  ShowReady();
  Choose(0, kDraw, "F5");
  Choose(1, kSelect, "Enter");
  Button("cmdCancel").click();
  settings_.KeyBindings[1][kDown] = 99;
  ShowReady();
  EXPECT_EQ(Shown(0, kDraw), "Tab");
  EXPECT_EQ(Shown(1, kSelect), "Space Bar");
  EXPECT_EQ(Shown(1, kDown), "Numpad 3");
  EXPECT_EQ(dialog_.KeyList(1, kDown).count(), 96);
}

// ---- What a screen reader hears ---------------------------------------------

// A list reads its key, and what it is for from its label; its description
// and each item of its drop-down read the key with its purpose.
TEST_F(FrmKeysTest, ListsReadTheirKeyWithTheActionItBelongsTo) {
  ShowReady();
  const struct {
    int player;
    int action;
    const char* key;
    const char* words;
  } cases[] = {{0, kLeft, "Numpad 4", "Player 1 Left: Numpad 4"},
               {1, kDraw, "N", "Player 2 Draw Pile: N"},
               {1, kRow4, "; / :", "Player 2 Row 4 Pile: ; / :"},
               {0, kPlay2, "E", "Player 1 Play Pile 2: E"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    QComboBox& list = dialog_.KeyList(c.player, c.action);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::ComboBox);
    EXPECT_EQ(access->text(QAccessible::Name).toStdString(), c.key);
    EXPECT_EQ(access->text(QAccessible::Description).toStdString(), c.words);
  }

  // The items of Player 2's Up list, as its drop-down shows them.
  QComboBox& up = dialog_.KeyList(1, kUp);
  QAccessibleInterface* items = QAccessible::queryAccessibleInterface(up.view());
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->childCount(), 96);
  const auto item = [items](int i) { return items->child(i)->text(QAccessible::Name); };
  EXPECT_EQ(item(0), "Player 2 Up: Left Arrow");
  EXPECT_EQ(item(54), "Player 2 Up: Numpad 4");
  EXPECT_EQ(item(95), "Player 2 Up: Z");
  EXPECT_EQ(up.itemText(54), "Numpad 4");  // the list shows the key alone
}

struct KeyChangeCase {
  const char* how;
  std::function<void(FrmKeys&)> change;
  int player;
  int action;
  const char* key;
  const char* words;
  bool announced;  // changed on the closed list
};

// A new key in a list, however it was chosen, tells the list's new name, the
// key, and its new description, the key with its purpose.
TEST_F(FrmKeysTest, ANewKeyIsToldOnItsList) {
  const KeyChangeCase cases[] = {
      {"Down on the closed list",
       [](FrmKeys& d) { QTest::keyClick(&d.KeyList(0, kLeft), Qt::Key_Down); }, 0, kLeft,
       "Numpad 5", "Player 1 Left: Numpad 5", true},
      {"Up on the closed list", [](FrmKeys& d) { QTest::keyClick(&d.KeyList(1, kUp), Qt::Key_Up); },
       1, kUp, "Right Arrow", "Player 2 Up: Right Arrow", true},
      {"the next key chosen in the drop-down",
       [](FrmKeys& d) {
         QComboBox& list = d.KeyList(1, kPlay1);
         list.showPopup();
         QTest::keyClick(list.view(), Qt::Key_Down);
         QTest::keyClick(list.view(), Qt::Key_Return);
       },
       1, kPlay1, "Numpad /", "Player 2 Play Pile 1: Numpad /", false},
      {"Set to Default", [](FrmKeys& d) { d.findChild<QPushButton*>("cmdDefault")->click(); }, 0,
       kSelect, "Numpad 5", "Player 1 Select: Numpad 5", false},
  };
  for (const KeyChangeCase& c : cases) {
    SCOPED_TRACE(c.how);
    settings_.KeyBindings = DefaultKeyBindings;
    settings_.KeyBindings[0][kSelect] = 65;  // A, till Set to Default
    ShowReady();
    QComboBox& list = dialog_.KeyList(c.player, c.action);
    list.setFocus();
    testing::Listening listening;
    c.change(dialog_);
    const std::string who = list.objectName().toStdString();
    ASSERT_EQ(listening.TypesOf(who),
              (std::vector<QAccessible::Event>{QAccessible::NameChanged,
                                               QAccessible::DescriptionChanged}));
    const std::vector<testing::HeardEvent> heard = listening.Of(who);
    EXPECT_EQ(heard[0].name, c.key);
    EXPECT_EQ(heard[1].name, c.key);
    EXPECT_EQ(heard[1].description, c.words);
    // A key changed on the closed list is announced too; one chosen in the
    // drop-down is said with the list's description as the list closes.
    const std::vector<std::string> announced = listening.Announced();
    EXPECT_EQ(announced,
              c.announced ? std::vector<std::string>{c.words} : std::vector<std::string>{});
    // Only the list that changed tells.
    EXPECT_EQ(testing::HeardEvents().size() - 2 * announced.size(), listening.Of(who).size());
    Button("cmdCancel").click();
  }
}

}  // namespace
}  // namespace tavik
