// The deck dialog: the grid's shape for a card size, the arrow keys, the
// pressed look of a back under the mouse, and what OK stores and shows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "cards32/cards32.h"
#include "dialogs/frm_deck.h"
#include "engine/game.h"
#include "persist/settings_io.h"
#include "tests/dialogs/heard_events.h"
#include "tests/persist/memory_store.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"
#include "tests/support/text_fit.h"

namespace tavik::testing {
namespace {

constexpr QSize kCard(71, 96);

class Deck : public ::testing::Test {
 protected:
  Deck() {
    int width = 0;
    int height = 0;
    EXPECT_NE(cdtInit(&width, &height), 0);
    LoadSettings(store, game.settings);
    view.Watch(game);
  }

  FrmDeck& Open(QSize card = kCard) {
    dialog = std::make_unique<FrmDeck>(game, store, card, [this] { ++repaints; });
    return *dialog;
  }
  BackGrid& Grid() { return dialog->Grid(); }
  QAbstractButton& Button(const char* name) {
    return *dialog->findChild<QAbstractButton*>(QString::fromUtf8(name));
  }
  // The middle of back i on the grid of 71 x 96 cards in 6 columns.
  static QPoint On(int back) { return QPoint((back % 6) * 79 + 8 + 35, (back / 6) * 104 + 8 + 48); }
  QImage CardPicture(int back) {
    const QImage& image = Grid().Image();
    const qreal ratio = image.devicePixelRatio();
    const QPoint cell((back % 6) * 79 + 8, (back / 6) * 104 + 8);
    return image.copy(QRect(cell * ratio, kCard * ratio));
  }
  void Key(Qt::Key key) { QTest::keyClick(&Grid(), key); }

  MemoryStore store;
  RecordingView view;
  SequenceRandom random{{0.5}};
  Game game{view, random};
  std::unique_ptr<FrmDeck> dialog;
  int repaints = 0;
};

struct ShapeCase {
  QSize card;
  int columns;
  QSize client;
};

// The first column count whose grid is at least 4 wide for 3 high, then as
// few columns as keep the rows; every row is full.
TEST_F(Deck, TheGridTakesItsShapeFromTheCardSize) {
  const ShapeCase cases[] = {
      {{71, 96}, 6, {482, 257}},   // 5 columns are 403 wide, too narrow for 481
      {{100, 96}, 4, {440, 361}},  // 5 columns are wide enough; 4 keep the 3 rows
      {{200, 40}, 3, {632, 241}},  // wide cards stop early
      {{600, 32}, 2, {1224, 289}}, {{32, 32}, 6, {248, 129}},
      {{32, 400}, 12, {488, 457}},  // never wide enough: one row of 12
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.card.width()) + " x " +
                 ::testing::PrintToString(c.card.height()));
    Open(c.card);
    EXPECT_EQ(dialog->Columns(), c.columns);
    EXPECT_EQ(dialog->size(), c.client);
    EXPECT_EQ(Grid().height(), c.client.height() - 41);  // down to the buttons
    EXPECT_EQ(Button("cmdCancel").geometry(),
              QRect(c.client.width() - 89, c.client.height() - 41, 81, 33));
  }
}

TEST_F(Deck, SmallCardsStillGetRoomForTheButtons) {
  Open(QSize(4, 4));
  EXPECT_EQ(dialog->size().width(), 186);
  EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>{});
}

struct ArrowCase {
  QSize card;  // gives the columns
  int from;
  Qt::Key key;
  int to;
};

TEST_F(Deck, ArrowKeysWalkTheBacksAndWrapAround) {
  constexpr QSize four(100, 96);
  const ArrowCase cases[] = {
      {kCard, 11, Qt::Key_Right, 0}, {kCard, 0, Qt::Key_Left, 11}, {kCard, 6, Qt::Key_Left, 5},
      {kCard, 11, Qt::Key_Down, 0},  {kCard, 0, Qt::Key_Up, 11},   {kCard, 0, Qt::Key_Down, 6},
      {kCard, 5, Qt::Key_Down, 11},  {kCard, 7, Qt::Key_Down, 2},  {kCard, 2, Qt::Key_Up, 7},
      {kCard, 6, Qt::Key_Up, 0},     {four, 8, Qt::Key_Down, 1},   {four, 1, Qt::Key_Up, 8},
      {four, 3, Qt::Key_Down, 7},    {four, 9, Qt::Key_Down, 2},   {four, 3, Qt::Key_Up, 10},
      {four, 10, Qt::Key_Down, 3},   {four, 11, Qt::Key_Down, 0},  {four, 4, Qt::Key_Right, 5},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.from) + " key " + ::testing::PrintToString(int(c.key)));
    game.settings.DeckBack = static_cast<int16_t>(c.from);
    Open(c.card);
    Key(c.key);
    EXPECT_EQ(Grid().SelectedBack(), c.to);
    EXPECT_EQ(Grid().accessibleName().toStdString(), "Back " + std::to_string(c.to + 1));
  }
}

TEST_F(Deck, TheGridHasTheFocusAndOtherKeysChangeNothing) {
  game.settings.DeckBack = 2;
  Open();
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  EXPECT_EQ(QApplication::focusWidget(), &Grid());
  EXPECT_EQ(Grid().accessibleName(), "Back 3");
  Key(Qt::Key_A);
  Key(Qt::Key_Home);
  EXPECT_EQ(Grid().SelectedBack(), 2);
}

// Assistive technology sees the twelve backs as a list of items, the
// selected one selected and focused, and selects a back through its item's
// action as a click does; OK then stores it.
TEST_F(Deck, EachBackIsAnItemThatAssistiveTechnologyCanSelect) {
  game.settings.DeckBack = 2;
  Open();
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&Grid());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::List);
  ASSERT_EQ(grid->childCount(), 12);
  QAccessibleInterface* fifth = grid->child(4);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth->text(QAccessible::Name), "Back 5");
  EXPECT_EQ(fifth->role(), QAccessible::ListItem);
  EXPECT_EQ(grid->indexOfChild(fifth), 4);
  EXPECT_EQ(fifth->rect(), QRect(Grid().mapToGlobal(On(4) - QPoint(35, 48)), kCard));
  EXPECT_EQ(grid->childAt(fifth->rect().center().x(), fifth->rect().center().y()), fifth);
  EXPECT_TRUE(grid->child(2)->state().selected);
  EXPECT_EQ(grid->focusChild(), grid->child(2));
  EXPECT_FALSE(fifth->state().selected);

  ASSERT_NE(fifth->actionInterface(), nullptr);
  fifth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Grid().SelectedBack(), 4);
  EXPECT_TRUE(fifth->state().selected);
  EXPECT_FALSE(grid->child(2)->state().selected);
  EXPECT_EQ(Grid().accessibleName(), "Back 5");
  Button("cmdOk").click();
  EXPECT_EQ(store.Read("Settings", "Deck", "(none)"), "5");
}

// A back is chosen by pressing and letting go on it; it looks pressed only
// while the pointer is on it, and the arrow keys wait for the button.
TEST_F(Deck, APressChoosesABackOnlyWhenLetGoOnThatBack) {
  Open();
  const QImage plain = CardPicture(3);

  QTest::mousePress(&Grid(), Qt::LeftButton, {}, On(3));
  EXPECT_NE(CardPicture(3), plain);
  Key(Qt::Key_Right);
  EXPECT_EQ(Grid().SelectedBack(), 0);
  QTest::mouseMove(&Grid(), On(5));  // dragged off: the back looks plain
  EXPECT_EQ(CardPicture(3), plain);
  QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, On(5));
  EXPECT_EQ(Grid().SelectedBack(), 0);
  EXPECT_EQ(CardPicture(3), plain);

  QTest::mousePress(&Grid(), Qt::LeftButton, {}, On(3));
  QTest::mouseMove(&Grid(), QPoint(2, 2));  // off every back
  QTest::mouseMove(&Grid(), On(3));         // back on: pressed again
  EXPECT_NE(CardPicture(3), plain);
  QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, On(3));
  EXPECT_EQ(Grid().SelectedBack(), 3);
  EXPECT_EQ(CardPicture(3), plain);
  EXPECT_EQ(Grid().PressedBack(), -1);

  // Between the backs nothing is pressed.
  QTest::mousePress(&Grid(), Qt::LeftButton, {}, QPoint(8 + 71 + 3, 50));
  EXPECT_EQ(Grid().PressedBack(), -1);
  QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, QPoint(8 + 71 + 3, 50));
  EXPECT_EQ(Grid().SelectedBack(), 3);
}

// The highlight frame is a band four pixels wide, two pixels off the card.
TEST_F(Deck, TheHighlightFrameMovesWithTheSelection) {
  Open();
  const QImage& image = Grid().Image();
  const qreal ratio = image.devicePixelRatio();
  const auto at = [&](int x, int y) { return image.pixelColor(QPointF(x, y).toPoint() * ratio); };
  const QColor highlight = Grid().palette().color(QPalette::Highlight);
  const QColor ground = Grid().palette().color(QPalette::Window);
  // Back 0 lies at (8, 8).
  EXPECT_EQ(at(3, 50), highlight);
  EXPECT_EQ(at(6, 50), highlight);
  EXPECT_EQ(at(7, 50), ground);
  EXPECT_EQ(at(2, 50), ground);
  EXPECT_EQ(at(8 + 71 + 1, 50), highlight);
  Key(Qt::Key_Right);
  EXPECT_EQ(at(3, 50), ground);
  EXPECT_EQ(at(8 + 79 - 5, 50), highlight);
}

TEST_F(Deck, OkStoresANewBackAndShowsItWithItsAnimationAfresh) {
  game.settings.ShuffleTimes = 0;
  game.StartNewGame();  // play on
  game.AnimFrame = {4, 2};
  game.AnimDelay = {7, 9};
  Open();
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);  // back 2 moves
  Button("cmdOk").click();
  EXPECT_EQ(
      store.writes,
      (std::vector<std::tuple<std::string, std::string, std::string>>{{"Settings", "Deck", "3"}}));
  EXPECT_EQ(game.settings.DeckBack, 2);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(game.AnimFrame, (std::array<int32_t, 2>{-1, -1}));
  EXPECT_EQ(game.AnimDelay, (std::array<int32_t, 2>{0, 0}));
  EXPECT_TRUE(view.TimerOn(GameTimer::Animate));

  Open();
  Key(Qt::Key_Right);  // back 3 stands still
  Button("cmdOk").click();
  EXPECT_EQ(store.Read("Settings", "Deck", "none"), "4");
  EXPECT_FALSE(view.TimerOn(GameTimer::Animate));
}

TEST_F(Deck, OkWithoutAChangeAndCancelStoreNothing) {
  Open();
  Button("cmdOk").click();
  Open();
  Key(Qt::Key_Down);
  Button("cmdCancel").click();
  EXPECT_TRUE(store.changes.empty());
  EXPECT_EQ(repaints, 0);
  EXPECT_EQ(game.settings.DeckBack, 0);
}

TEST_F(Deck, ADoubleClickOnABackChoosesIt) {
  Open();
  QTest::mouseClick(&Grid(), Qt::LeftButton, {}, On(9));
  QTest::mouseDClick(&Grid(), Qt::LeftButton, {}, On(9));
  QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, On(9));
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(store.Read("Settings", "Deck", "none"), "10");
}

TEST_F(Deck, AFailedStoreIsToldAndTheBackStays) {
  Open();
  dialog->show();
  Key(Qt::Key_Left);
  store.failWrites = true;
  bool told = false;
  QTimer::singleShot(0, [&told] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    told = true;
    box->button(QMessageBox::Ok)->click();
  });
  Button("cmdOk").click();
  EXPECT_TRUE(told);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(game.settings.DeckBack, 0);
  EXPECT_EQ(repaints, 0);
  dialog->close();
}

TEST_F(Deck, NoTextIsCut) {
  Open();
  EXPECT_EQ(dialog->windowTitle(), "Select a Deck");
  EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>{});
}

// ---- What a screen reader hears ---------------------------------------------

struct ReachedCase {
  QSize card;  // gives the columns
  int from;
  Qt::Key key;
  int to;
};

// An arrow key that moves the selection gives the focus to the back reached,
// named and selected, and both backs tell their selected state.
TEST_F(Deck, EachBackReachedByAnArrowKeyTakesTheFocusSelected) {
  constexpr QSize four(100, 96);
  const ReachedCase cases[] = {
      {kCard, 2, Qt::Key_Right, 3}, {kCard, 0, Qt::Key_Left, 11}, {kCard, 1, Qt::Key_Down, 7},
      {kCard, 6, Qt::Key_Up, 0},    {four, 3, Qt::Key_Down, 7},   {four, 10, Qt::Key_Down, 3},
  };
  for (const ReachedCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.from) + " key " + ::testing::PrintToString(int(c.key)));
    game.settings.DeckBack = static_cast<int16_t>(c.from);
    Open(c.card);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    ASSERT_TRUE(Grid().hasFocus());
    QCoreApplication::processEvents();  // what the grid's focus told
    Listening listening;
    Key(c.key);
    const std::string from = "picBorder/" + std::to_string(c.from);
    const std::string to = "picBorder/" + std::to_string(c.to);
    ASSERT_EQ(listening.TypesOf(to),
              (std::vector<QAccessible::Event>{QAccessible::Selection, QAccessible::Focus}));
    for (const HeardEvent& event : listening.Of(to)) {
      EXPECT_EQ(event.name, "Back " + std::to_string(c.to + 1));
      EXPECT_EQ(event.role, QAccessible::ListItem);
      EXPECT_TRUE(event.state.selected);
      EXPECT_TRUE(event.state.focused);
    }
    ASSERT_EQ(listening.TypesOf(from), std::vector<QAccessible::Event>{QAccessible::Selection});
    EXPECT_FALSE(listening.Of(from)[0].state.selected);
    EXPECT_FALSE(listening.Of(from)[0].state.focused);
    ASSERT_EQ(listening.Of("picBorder").size(), 1u);
    EXPECT_EQ(listening.Of("picBorder")[0].type, QAccessible::NameChanged);
  }
}

// The grid that takes the focus hands it to its selected back once Qt has
// told the grid's own; a back selected while the grid has no focus is
// selected without taking it; other keys tell nothing.
TEST_F(Deck, TheFocusGoesToTheSelectedBackOnlyWhileTheGridHasIt) {
  game.settings.DeckBack = 4;
  Listening listening;
  Open();
  listening.Forget();
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !listening.Of("picBorder/4").empty(); }));
  EXPECT_EQ(listening.TypesOf("picBorder/4"), std::vector<QAccessible::Event>{QAccessible::Focus});
  EXPECT_EQ(listening.Of("picBorder/4")[0].name, "Back 5");

  listening.Forget();
  Key(Qt::Key_A);
  Key(Qt::Key_Home);
  EXPECT_TRUE(HeardEvents().empty());

  Button("cmdOk").setFocus();
  listening.Forget();
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&Grid());
  grid->child(8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(listening.TypesOf("picBorder/8"),
            std::vector<QAccessible::Event>{QAccessible::Selection});
  EXPECT_TRUE(listening.Of("picBorder/8")[0].state.selected);
  EXPECT_FALSE(listening.Of("picBorder/8")[0].state.focused);
  EXPECT_EQ(listening.TypesOf("picBorder/4"),
            std::vector<QAccessible::Event>{QAccessible::Selection});
  EXPECT_TRUE(QApplication::focusWidget() == &Button("cmdOk"));
}

}  // namespace
}  // namespace tavik::testing
