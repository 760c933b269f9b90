// The hall of fame dialog: its places, Clear with its two questions, and a
// new entry from a won game (the name box, the ranking, the store, the dialog).

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "dialogs/frm_hall_of_fame.h"
#include "dialogs/hall_of_fame_entry.h"
#include "persist/hall_of_fame.h"
#include "tests/persist/memory_store.h"
#include "tests/support/modal_script.h"
#include "tests/support/text_fit.h"

namespace tavik {
namespace {

using testing::ModalScript;
using testing::ModalStep;

HallOfFameTable Table(std::vector<FameEntry> places) {
  HallOfFameTable table;
  for (size_t i = 0; i < places.size(); ++i) table[i] = places[i];
  return table;
}

// One row as shown: name, speed, rounds.
using Row = std::vector<std::string>;

std::string Text(const QWidget& dialog, const QString& name) {
  const auto* label = dialog.findChild<QLabel*>(name);
  return label == nullptr ? "(missing)" : label->text().toStdString();
}

std::vector<Row> Rows(const QWidget& dialog) {
  std::vector<Row> rows;
  for (int i = 0; i < kFamePlaces; ++i) {
    const QString n = QString::number(i);
    rows.push_back(
        {Text(dialog, "lblName" + n), Text(dialog, "lblSpeed" + n), Text(dialog, "lblRounds" + n)});
  }
  return rows;
}

// The rows given, then blank rows up to ten.
std::vector<Row> Shown(std::vector<Row> rows) {
  rows.resize(kFamePlaces, Row{"", "", ""});
  return rows;
}

QPushButton* Button(const QWidget& dialog, const char* name) {
  return dialog.findChild<QPushButton*>(name);
}

// Acts on a message box: checks it, then presses a button.
ModalStep Box(const char* title, QMessageBox::StandardButton press,
              QMessageBox::StandardButton expectedDefault = QMessageBox::NoButton) {
  return {title, [press, expectedDefault](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            ASSERT_NE(box, nullptr);
            if (expectedDefault != QMessageBox::NoButton) {
              EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                        box->button(expectedDefault));
            }
            box->button(press)->click();
          }};
}

TEST(FrmHallOfFameTest, ShowsThePlacesUpToTheFirstEmptyOne) {
  struct Case {
    const char* what;
    HallOfFameTable table;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"no entries", Table({}), Shown({})},
      {"three entries",
       Table({{"Ann", 900, 7}, {"Mr Anonymous!", 800, 3}, {"<b>Bo</b> & Co", 0, 32767}}),
       Shown(
           {{"Ann", "900", "7"}, {"Mr Anonymous!", "800", "3"}, {"<b>Bo</b> & Co", "0", "32767"}})},
      {"an empty place 2 hides the places after it",
       Table({{"Ann", 900, 7}, {"", 800, 4}, {"Cy", 700, 2}}), Shown({{"Ann", "900", "7"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HallOfFameTable table = c.table;
    MemoryStore store;
    FrmHallOfFame dialog(table, store);
    EXPECT_EQ(Rows(dialog), c.rows);
    for (int i = 0; i < kFamePlaces; ++i)
      EXPECT_EQ(Text(dialog, "lblPlace" + QString::number(i)), std::to_string(i + 1));
    EXPECT_TRUE(store.changes.empty());
  }
}

TEST(FrmHallOfFameTest, HasItsCaptionSizeButtonsAndNames) {
  HallOfFameTable table = Table({{"Ann", 900, 7}});
  MemoryStore store;
  FrmHallOfFame dialog(table, store);
  EXPECT_EQ(dialog.windowTitle(), "Hall of Fame");
  EXPECT_EQ(dialog.size(), QSize(361, 401));
  QPushButton* ok = Button(dialog, "cmdOk");
  QPushButton* clear = Button(dialog, "cmdClear");
  ASSERT_TRUE(ok && clear);
  EXPECT_EQ(ok->geometry(), QRect(64, 360, 97, 33));
  EXPECT_EQ(clear->geometry(), QRect(200, 360, 97, 33));
  EXPECT_EQ(ok->text(), "&OK");
  EXPECT_EQ(clear->text(), "Clear...");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_FALSE(ok->accessibleName().isEmpty());
  EXPECT_FALSE(clear->accessibleName().isEmpty());
  EXPECT_EQ(dialog.findChild<QLabel*>("lblName9")->geometry(), QRect(48, 320, 161, 25));
  EXPECT_EQ(dialog.findChild<QLabel*>("lblRounds0")->geometry(), QRect(296, 32, 57, 25));
  EXPECT_EQ(dialog.findChild<QLabel*>("lblPlace4")->accessibleName(), "Place 5");
}

TEST(FrmHallOfFameTest, EnterAndEscapeBothClose) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    HallOfFameTable table = Table({{"Ann", 900, 7}});
    MemoryStore store;
    FrmHallOfFame dialog(table, store);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, key);
    EXPECT_FALSE(dialog.isVisible()) << key;
    EXPECT_EQ(table, Table({{"Ann", 900, 7}}));
  }
}

TEST(FrmHallOfFameTest, NoTextIsCutEvenForTheLongestValues) {
  HallOfFameTable table;
  for (int i = 0; i < kFamePlaces; ++i)
    table[i] = {i % 2 ? "Mr Anonymous!" : "Wolfgang Amadeus Montgomery-Smythe the Third", 999,
                32767};
  MemoryStore store;
  FrmHallOfFame dialog(table, store);
  EXPECT_EQ(testing::CutTexts(dialog), std::vector<std::string>{});
  // A name too long for its column is cut short visibly and told whole.
  const QLabel* longName = dialog.findChild<QLabel*>("lblName0");
  EXPECT_TRUE(longName->text().endsWith(QChar(0x2026)));
  EXPECT_EQ(longName->toolTip(), "Wolfgang Amadeus Montgomery-Smythe the Third");
  EXPECT_EQ(longName->accessibleName(), "Wolfgang Amadeus Montgomery-Smythe the Third");
  EXPECT_EQ(dialog.findChild<QLabel*>("lblName1")->text(), "Mr Anonymous!");
}

TEST(FrmHallOfFameTest, ClearEmptiesTheTableOnlyAfterTwoYes) {
  const HallOfFameTable before = Table({{"Ann", 900, 7}, {"Bob", 800, 3}});
  struct Case {
    const char* what;
    std::vector<ModalStep> answers;
    bool cleared;
  };
  const auto enter = [](const char* title) {
    return ModalStep{title, [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); }};
  };
  const Case cases[] = {
      {"No to the first question",
       {Box("Clear hall of fame", QMessageBox::No, QMessageBox::No)},
       false},
      {"Enter on the first question takes its default, No", {enter("Clear hall of fame")}, false},
      {"Yes, then No",
       {Box("Clear hall of fame", QMessageBox::Yes), Box("Clear hall of fame!", QMessageBox::No)},
       false},
      {"Yes, then Enter on the second",
       {Box("Clear hall of fame", QMessageBox::Yes), enter("Clear hall of fame!")},
       false},
      {"Yes and Yes",
       {Box("Clear hall of fame", QMessageBox::Yes, QMessageBox::No),
        Box("Clear hall of fame!", QMessageBox::Yes, QMessageBox::No)},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HallOfFameTable table = before;
    MemoryStore store;
    FrmHallOfFame dialog(table, store);
    dialog.show();
    ModalScript script(c.answers);
    Button(dialog, "cmdClear")->click();
    EXPECT_TRUE(script.AllDone());
    EXPECT_TRUE(script.unexpected.empty());
    EXPECT_TRUE(dialog.isVisible());  // Clear never closes the dialog
    if (c.cleared) {
      EXPECT_EQ(table, HallOfFameTable{});
      EXPECT_EQ(LoadHallOfFame(store), HallOfFameTable{});
      EXPECT_EQ(store.changes.size(), 1u);
      EXPECT_EQ(store.values[MemoryStore::Key("HallOfFame", "Rounds1")], "0");
      EXPECT_EQ(Rows(dialog), Shown({}));
    } else {
      EXPECT_EQ(table, before);
      EXPECT_TRUE(store.changes.empty());
      EXPECT_EQ(Rows(dialog), Shown({{"Ann", "900", "7"}, {"Bob", "800", "3"}}));
    }
  }
}

TEST(FrmHallOfFameTest, AClearThatCannotBeStoredIsToldAndChangesNothing) {
  const HallOfFameTable before = Table({{"Ann", 900, 7}});
  HallOfFameTable table = before;
  MemoryStore store;
  store.failWrites = true;
  FrmHallOfFame dialog(table, store);
  dialog.show();
  ModalScript script({Box("Clear hall of fame", QMessageBox::Yes),
                      Box("Clear hall of fame!", QMessageBox::Yes),
                      {"Clear hall of fame", [](QWidget& window) {
                         auto& box = static_cast<QMessageBox&>(window);
                         EXPECT_TRUE(box.text().contains("could not be cleared"));
                         EXPECT_EQ(box.icon(), QMessageBox::Warning);
                         box.button(QMessageBox::Ok)->click();
                       }}});
  Button(dialog, "cmdClear")->click();
  EXPECT_TRUE(script.AllDone());
  EXPECT_EQ(table, before);
  EXPECT_EQ(Rows(dialog), Shown({{"Ann", "900", "7"}}));
}

// ---- A new entry ------------------------------------------------------------

// Answers the name box: a text typed and OK, or Cancel when `cancel`.
ModalStep NameBox(const QString& typed, bool cancel = false) {
  return {"Hall of Fame", [typed, cancel](QWidget& window) {
            auto* box = qobject_cast<QInputDialog*>(&window);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->labelText(), "Please enter your name.");
            EXPECT_EQ(box->textValue(), "Mr Anonymous!");
            if (cancel) {
              box->reject();
              return;
            }
            box->setTextValue(typed);
            box->accept();
          }};
}

// Checks the rows the hall of fame dialog shows, then closes it with OK.
ModalStep HallOfFameShows(std::vector<Row> rows) {
  return {"Hall of Fame", [rows](QWidget& window) {
            ASSERT_NE(qobject_cast<FrmHallOfFame*>(&window), nullptr);
            EXPECT_EQ(Rows(window), Shown(rows));
            Button(window, "cmdOk")->click();
          }};
}

TEST(AddHallOfFameEntryTest, AskesTheNameRanksStoresAndShows) {
  const HallOfFameTable four = Table({{"A", 900, 7}, {"B", 800, 3}, {"C", 800, 4}, {"D", 800, 6}});
  struct Case {
    const char* what;
    ModalStep nameBox;
    std::vector<Row> rows;
  };
  // clang-format off
  const Case cases[] = {
      {"a name typed, kept with its blanks", NameBox(" Zoë  "),
       {{"A", "900", "7"}, {"B", "800", "3"}, {"C", "800", "4"}, {" Zoë  ", "800", "4"},
        {"D", "800", "6"}}},
      {"an empty answer", NameBox(""),
       {{"A", "900", "7"}, {"B", "800", "3"}, {"C", "800", "4"}, {"Mr Anonymous!", "800", "4"},
        {"D", "800", "6"}}},
      {"a cancelled box", NameBox("typed, then cancelled", true),
       {{"A", "900", "7"}, {"B", "800", "3"}, {"C", "800", "4"}, {"Mr Anonymous!", "800", "4"},
        {"D", "800", "6"}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HallOfFameTable table = four;
    MemoryStore store;
    ModalScript script({c.nameBox, HallOfFameShows(c.rows)});
    AddHallOfFameEntry(nullptr, table, store, 800, 4);
    EXPECT_TRUE(script.AllDone());
    EXPECT_TRUE(script.unexpected.empty());
    EXPECT_EQ(store.changes.size(), 1u);
    EXPECT_EQ(LoadHallOfFame(store), table);
    EXPECT_EQ(table[4], (FameEntry{"D", 800, 6}));
  }
}

TEST(AddHallOfFameEntryTest, AWinBelowAFullTableAsksNothingAndShowsNothing) {
  HallOfFameTable full;
  for (int i = 0; i < kFamePlaces; ++i) full[i] = {"P", static_cast<int16_t>(900 - i), 5};
  for (const auto& [speed, rounds] : {std::pair{890, 5}, std::pair{890, 9}, std::pair{0, 1}}) {
    HallOfFameTable table = full;
    MemoryStore store;
    ModalScript script({});
    AddHallOfFameEntry(nullptr, table, store, speed, rounds);
    EXPECT_TRUE(script.unexpected.empty()) << speed << " " << rounds;
    EXPECT_EQ(table, full);
    EXPECT_TRUE(store.changes.empty());
  }
}

TEST(AddHallOfFameEntryTest, AnEntryThatCannotBeStoredIsToldAndStillShown) {
  HallOfFameTable table;
  MemoryStore store;
  store.failWrites = true;
  ModalScript script({NameBox("Ann"),
                      {"Hall of Fame",
                       [](QWidget& window) {
                         auto* box = qobject_cast<QMessageBox*>(&window);
                         ASSERT_NE(box, nullptr);
                         EXPECT_TRUE(box->text().contains("could not be saved"));
                         box->button(QMessageBox::Ok)->click();
                       }},
                      HallOfFameShows({{"Ann", "640", "2"}})});
  AddHallOfFameEntry(nullptr, table, store, 640, 2);
  EXPECT_TRUE(script.AllDone());
  EXPECT_TRUE(script.unexpected.empty());
  EXPECT_EQ(table[0], (FameEntry{"Ann", 640, 2}));
  EXPECT_TRUE(store.values.empty());
}

}  // namespace
}  // namespace tavik
