// The Options and Deck commands of the main window, offscreen: each opens
// its dialog over a paused game, and what the dialog's OK changes reaches
// the table at once.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "board/table_layout.h"
#include "board/table_widget.h"
#include "cards32/cards32.h"
#include "dialogs/frm_deck.h"
#include "dialogs/frm_options.h"
#include "dialogs/frm_who_plays.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"
#include "tests/window/frm_main_fixture.h"
#include "window/frm_main.h"

namespace tavik {
namespace {

class DialogCommands : public FrmMainTest {
 protected:
  void SetUp() override {
    FrmMainTest::SetUp();
    Open();
    window_->Table().SetDealPause(std::chrono::microseconds(0));
    Deal();
  }

  std::string StoredSetting(const char* name) { return store_->Read("Settings", name, "(none)"); }

  // Runs the menu command; `act` works the dialog it opens.
  template <typename Dialog>
  void Command(const char* item, std::function<void(Dialog&)> act) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      acted = true;
      act(*dialog);
    });
    window_->findChild<QAction*>(item)->trigger();
    EXPECT_TRUE(acted);
  }

  QImage DrawPile(int player) {
    const Position top = layout_.CardPos(game(), player, -1);
    const QImage& image = window_->Table().Backing();
    const qreal ratio = image.devicePixelRatio();
    return image.copy(QRect(QPoint(top.x, top.y) * ratio, QSize(71, 96) * ratio));
  }
};

// A longer face-up spread needs a higher table: the window grows to it and
// the table is laid out again; the game stays paused with play on.
TEST_F(DialogCommands, OptionsWithALongerSpreadLaysTheTableOutAgain) {
  ASSERT_EQ(TableSize().height(), 471);
  Command<FrmOptions>("mnuFileOptions", [](FrmOptions& options) {
    EXPECT_TRUE(options.isVisible());
    options.findChild<QScrollBar*>("hsbGap1")->setValue(30);
    options.findChild<QPushButton*>("cmdOk")->click();
  });
  EXPECT_EQ(StoredSetting("FaceUpGap"), "0.3");
  EXPECT_EQ(StoredSetting("FaceDownGap"), "0.04");
  // (8 x 0.04 + 3 + 6 x 0.3) x 96 + 55 = 546.52, rounded up.
  EXPECT_EQ(TableSize().height(), 547);
  EXPECT_EQ(layout_.RowGap, 1);
  EXPECT_EQ(layout_.RowStep(game(), true), 28);  // 0.3 x 96 = 28.8, whole pixels
  EXPECT_TRUE(game().Paused());
  EXPECT_TRUE(game().PlayEnabled());
}

TEST_F(DialogCommands, OptionsMakingTheComputerPlayStartsItsTimerAtItsSpeed) {
  Command<FrmOptions>("mnuFileOptions", [](FrmOptions& options) {
    QTest::mouseClick(options.findChild<QWidget*>("imgControl1"), Qt::LeftButton);  // Computer
    options.findChild<QScrollBar*>("hsbSpeed")->setValue(990);
    options.findChild<QPushButton*>("cmdOk")->click();
  });
  EXPECT_EQ(StoredSetting("Controls"), "5");
  EXPECT_TRUE(session_->IsTimerRunning(GameTimer::Computer));
  // Unpaused, the computer moves every 100 ms.
  window_->findChild<QAction*>("mnuFilePause")->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return game().WantsSpit[1]; }, 3000));
}

// New Game... asks who plays over the paused game; against the computer it
// stores the pick and deals a new game at once, unpaused.
TEST_F(DialogCommands, NewGameChoosingTheComputerStoresItAndDealsANewGame) {
  Command<FrmWhoPlays>("mnuFileNewChoose", [this](FrmWhoPlays& chooser) {
    EXPECT_TRUE(game().Paused());
    chooser.findChild<QRadioButton*>("optComputer")->setChecked(true);
    chooser.findChild<QRadioButton*>("optSpeed0")->click();
    chooser.findChild<QPushButton*>("cmdOk")->click();
  });
  EXPECT_EQ(StoredSetting("Controls"), "5");  // Player 1 keeps his keys
  EXPECT_EQ(StoredSetting("Speed"), "400");
  EXPECT_TRUE(game().GameInProgress());
  EXPECT_FALSE(game().Paused());
  EXPECT_EQ(game().settings.ComputerSpeed, 400);
}

// Across the network goes on to the Network menu, open to host or join;
// Cancel leaves the game as it was, paused.
TEST_F(DialogCommands, NewGameAcrossTheNetworkOpensTheNetworkMenu) {
  Command<FrmWhoPlays>("mnuFileNewChoose", [](FrmWhoPlays& chooser) {
    chooser.findChild<QRadioButton*>("optNetwork")->setChecked(true);
    chooser.findChild<QPushButton*>("cmdOk")->click();
  });
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->menuAction()->objectName(), "mnuNetwork");
  menu->close();
  Command<FrmWhoPlays>("mnuFileNewChoose", [](FrmWhoPlays& chooser) {
    chooser.findChild<QPushButton*>("cmdCancel")->click();
  });
  EXPECT_TRUE(game().Paused());
  EXPECT_EQ(StoredSetting("Controls"), "2");  // as the fixture stored it
}

// The draw piles show the new back as soon as the deck dialog closes.
TEST_F(DialogCommands, DeckShowsTheNewBackOnTheDrawPiles) {
  const QImage before = DrawPile(0);
  Command<FrmDeck>("mnuFileDeck", [](FrmDeck& deck) {
    QTest::keyClick(&deck.Grid(), Qt::Key_Down);  // back 6
    deck.findChild<QPushButton*>("cmdOk")->click();
  });
  EXPECT_EQ(StoredSetting("Deck"), "7");
  EXPECT_NE(DrawPile(0), before);
  EXPECT_EQ(DrawPile(0), DrawPile(1).copy(DrawPile(0).rect()));
}

// A back chosen through the options dialog's Deck... button stays when the
// options dialog is then cancelled.
TEST_F(DialogCommands, ABackChosenFromOptionsStaysWhenOptionsIsCancelled) {
  Command<FrmOptions>("mnuFileOptions", [](FrmOptions& options) {
    QTimer::singleShot(0, [&options] {
      auto* deck = qobject_cast<FrmDeck*>(QApplication::activeModalWidget());
      ASSERT_NE(deck, nullptr);
      EXPECT_EQ(deck->parentWidget(), options.parentWidget());
      QTest::keyClick(&deck->Grid(), Qt::Key_Left);  // back 11
      deck->findChild<QPushButton*>("cmdOk")->click();
    });
    options.findChild<QPushButton*>("cmdDeck")->click();
    options.findChild<QPushButton*>("cmdCancel")->click();
  });
  EXPECT_EQ(StoredSetting("Deck"), "12");
  EXPECT_EQ(game().settings.DeckBack, 11);
  EXPECT_EQ(StoredSetting("FaceDownGap"), "(none)");
}

}  // namespace
}  // namespace tavik

namespace tavik {
namespace {

// Once the dialog has closed, the players' keys reach the table again.
TEST_F(DialogCommands, TheWindowIsActiveAgainAfterEachDialog) {
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  Command<FrmDeck>("mnuFileDeck", [](FrmDeck& deck) { deck.close(); });
  EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  Command<FrmOptions>("mnuFileOptions", [](FrmOptions& options) { options.close(); });
  EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

}  // namespace
}  // namespace tavik
