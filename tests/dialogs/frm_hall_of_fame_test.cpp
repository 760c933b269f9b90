// The hall of fame dialog: its places, Clear with its two questions, and a
// new entry from a won game (the name box, the ranking, the store, the dialog).

#include <gtest/gtest.h>

#include <QAccessible>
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
#include "tests/dialogs/few_translations.h"
#include "tests/dialogs/heard_events.h"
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

// The name of a winner who gives none is shown in the person's language and
// stored in English, also when he leaves it as it is shown.
TEST(AddHallOfFameEntryTest, TheNameForNoneIsShownTranslatedAndStoredInEnglish) {
  const testing::FewTranslations german({{{"HallOfFame", kAnonymousName}, "Herr Anonym!"}});
  HallOfFameTable table = Table({{"Ann", 900, 7}});
  MemoryStore store;
  ModalScript script({{"Hall of Fame",
                       [](QWidget& window) {
                         auto& box = static_cast<QInputDialog&>(window);
                         box.setTextValue("Herr Anonym!");
                         box.accept();
                       }},
                      HallOfFameShows({{"Ann", "900", "7"}, {"Herr Anonym!", "800", "4"}})});
  AddHallOfFameEntry(nullptr, table, store, 800, 4);
  EXPECT_TRUE(script.AllDone());
  EXPECT_EQ(table[1].Name, kAnonymousName);
  EXPECT_EQ(LoadHallOfFame(store)[1].Name, kAnonymousName);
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

// ---- What a screen reader hears ---------------------------------------------

// The places are a list of ten items, each read with its whole row.
TEST(FrmHallOfFameReading, EachPlaceIsAnItemReadWithItsWholeRow) {
  HallOfFameTable table = Table({{"Ann", 900, 7},
                                 {"Wolfgang Amadeus Montgomery-Smythe the Third", 800, 1},
                                 {"<b>Bo</b>", 0, 32767}});
  MemoryStore store;
  FrmHallOfFame dialog(table, store);
  auto* places = dialog.findChild<QWidget*>("lstPlaces");
  ASSERT_NE(places, nullptr);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(places);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), "Places");
  ASSERT_EQ(list->childCount(), 10);
  const std::vector<std::string> expected = {
      "Place 1: Ann, speed 900, 7 rounds",
      "Place 2: Wolfgang Amadeus Montgomery-Smythe the Third, speed 800, 1 round",
      "Place 3: <b>Bo</b>, speed 0, 32767 rounds",
      "Place 4: empty",
      "Place 5: empty",
      "Place 6: empty",
      "Place 7: empty",
      "Place 8: empty",
      "Place 9: empty",
      "Place 10: empty"};
  std::vector<std::string> read;
  for (int i = 0; i < 10; ++i) {
    QAccessibleInterface* item = list->child(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(list->indexOfChild(item), i);
    read.push_back(item->text(QAccessible::Name).toStdString());
  }
  EXPECT_EQ(read, expected);
  // Each item covers its row, from the place number to the rounds.
  const QRect fifth = list->child(4)->rect();
  EXPECT_EQ(fifth, QRect(dialog.mapToGlobal(QPoint(8, 160)), QSize(345, 25)));
  EXPECT_EQ(list->childAt(fifth.center().x(), fifth.center().y()), list->child(4));
}

// While a screen reader listens, Tab reaches the places after the buttons;
// Up, Down, Home and End move through them, each told as it is reached,
// stopping at the first and the last; Enter still closes the dialog.
TEST(FrmHallOfFameReading, TheArrowKeysReadThePlacesOneByOne) {
  HallOfFameTable table = Table({{"Ann", 900, 7}, {"Bob", 800, 3}});
  MemoryStore store;
  testing::Listening listening;
  FrmHallOfFame dialog(table, store);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* places = dialog.findChild<QWidget*>("lstPlaces");
  std::vector<std::string> order{QApplication::focusWidget()->objectName().toStdString()};
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"cmdOk", "cmdClear", "lstPlaces", "cmdOk"}));

  QCoreApplication::processEvents();  // what the Tab over the places told
  listening.Forget();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), places);
  // The list's own focus is Qt's; the place's follows it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !listening.Of("lstPlaces/0").empty(); }));
  EXPECT_EQ(listening.TypesOf("lstPlaces/0"), std::vector<QAccessible::Event>{QAccessible::Focus});

  struct Step {
    Qt::Key key;
    int place;  // -1: stays, nothing told
    const char* words;
  };
  const Step steps[] = {
      {Qt::Key_Up, -1, nullptr},           {Qt::Key_Down, 1, "Place 2: Bob, speed 800, 3 rounds"},
      {Qt::Key_Down, 2, "Place 3: empty"}, {Qt::Key_End, 9, "Place 10: empty"},
      {Qt::Key_Down, -1, nullptr},         {Qt::Key_Home, 0, "Place 1: Ann, speed 900, 7 rounds"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "key " << step.key);
    listening.Forget();
    QTest::keyClick(places, step.key);
    if (step.place == -1) {
      EXPECT_TRUE(testing::HeardEvents().empty());
      continue;
    }
    const std::string item = "lstPlaces/" + std::to_string(step.place);
    ASSERT_EQ(listening.TypesOf(item),
              (std::vector<QAccessible::Event>{QAccessible::Selection, QAccessible::Focus}));
    const testing::HeardEvent focus = listening.Of(item)[1];
    EXPECT_EQ(focus.name, step.words);
    EXPECT_TRUE(focus.state.focused);
    EXPECT_TRUE(focus.state.selected);
  }

  QTest::keyClick(places, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Without a screen reader the keyboard is as it was: Tab goes between the two
// buttons alone. Either way the list draws nothing and lets the mouse through.
TEST(FrmHallOfFameReading, WithoutAScreenReaderTheKeysAndTheLookStayAsTheyWere) {
  HallOfFameTable table = Table({{"Ann", 900, 7}, {"Bob", 800, 3}});
  MemoryStore store;
  FrmHallOfFame plain(table, store);
  plain.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
  const QImage look = plain.grab().toImage();
  std::vector<std::string> order{QApplication::focusWidget()->objectName().toStdString()};
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"cmdOk", "cmdClear", "cmdOk"}));
  plain.close();

  testing::Listening listening;
  FrmHallOfFame heard(table, store);
  heard.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&heard));
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdOk");
  EXPECT_TRUE(heard.grab().toImage() == look);
  // With the focus on the list, the dialog looks as with the focus nowhere.
  // The mouse reaches the labels beneath the list: a cut name keeps its tip.
  auto* name = heard.findChild<QLabel*>("lblName1");
  EXPECT_EQ(heard.childAt(name->geometry().center()), name);
  auto* places = heard.findChild<QWidget*>("lstPlaces");
  places->setFocus();
  ASSERT_TRUE(places->hasFocus());
  const QImage focused = heard.grab().toImage();
  places->clearFocus();
  places->hide();
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(heard.grab().toImage() == focused);
}

// Clear tells each place whose words it changed.
TEST(FrmHallOfFameReading, ClearedPlacesTellTheirNewWords) {
  HallOfFameTable table = Table({{"Ann", 900, 7}, {"Bob", 800, 3}});
  MemoryStore store;
  testing::Listening listening;
  FrmHallOfFame dialog(table, store);
  dialog.show();
  listening.Forget();
  ModalScript script(
      {Box("Clear hall of fame", QMessageBox::Yes), Box("Clear hall of fame!", QMessageBox::Yes)});
  Button(dialog, "cmdClear")->click();
  ASSERT_TRUE(script.AllDone());
  for (const char* item : {"lstPlaces/0", "lstPlaces/1"}) {
    SCOPED_TRACE(item);
    ASSERT_EQ(listening.TypesOf(item), std::vector<QAccessible::Event>{QAccessible::NameChanged});
  }
  EXPECT_EQ(listening.Of("lstPlaces/0")[0].name, "Place 1: empty");
  EXPECT_EQ(listening.Of("lstPlaces/1")[0].name, "Place 2: empty");
  EXPECT_TRUE(listening.Of("lstPlaces/2").empty());  // empty before and after
}

}  // namespace
}  // namespace tavik
