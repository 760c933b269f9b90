// The main window during a deal: each card is held on screen while the window
// goes on answering the window system, and a close asked for in the middle of
// the deal waits for its end.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "board/table_widget.h"
#include "engine/piles.h"
#include "tests/session/recording_screen.h"
#include "tests/window/frm_main_fixture.h"

namespace tavik {
namespace {

TEST_F(FrmMainTest, TimersAndPaintsRunBetweenTheCardsOfADeal) {
  KeepDealPauses();
  Open();
  // What the deck holds each time the event loop runs during the deal.
  std::vector<int> deckSeen;
  QTimer watcher;
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (game().GameInProgress() && !game().PlayEnabled())
      deckSeen.push_back(game().PileCount(kDeckPile));
  });
  watcher.start();
  Deal();
  watcher.stop();
  ASSERT_FALSE(deckSeen.empty()) << "the window did not answer during the deal";
  // The deck empties card by card: the loop ran while cards were still in it,
  // and again after it was empty (the rows are dealt from the draw piles).
  EXPECT_LT(deckSeen.front(), 52);
  EXPECT_GT(deckSeen.front(), 0);
  EXPECT_EQ(deckSeen.back(), 0);
  EXPECT_TRUE(game().PlayEnabled());
}

// Whatever follows the game (the status bar, a guest's screen) sees the
// deal card by card: every card held on screen ends a change of its own.
TEST_F(FrmMainTest, EachCardHeldDuringADealIsAChangeOver) {
  KeepDealPauses();
  Open();
  testing::RecordingScreen follower;
  session_->AddScreen(follower);
  Deal();
  session_->RemoveScreen(follower);
  const auto dealt = std::count_if(follower.calls.begin(), follower.calls.end(),
                                   [](const std::string& c) { return c.ends_with(",-1)"); });
  EXPECT_GE(dealt, 52) << "every card of the deck goes out";
  EXPECT_GE(follower.changesOver, 52);
  EXPECT_LE(follower.changesOver, dealt + 1);
}

TEST_F(FrmMainTest, CloseDuringADealWaitsForTheDealToEnd) {
  KeepDealPauses();
  Open();
  bool asked = false;
  bool openAfterAsking = false;
  int rowCardsWhenAsked = -1;
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (asked || !game().GameInProgress() || game().PlayEnabled()) return;
    asked = true;
    rowCardsWhenAsked = game().PileCount(RowPile(0, 0, 0), RowPile(1, 4, 1));
    window_->close();
    openAfterAsking = window_->isVisible();
  });
  closer.start();
  Deal();
  closer.stop();
  ASSERT_TRUE(asked);
  EXPECT_TRUE(openAfterAsking);
  EXPECT_LT(rowCardsWhenAsked, 30) << "asked only once the deal was over";
  // The whole deal was made, then the window closed as usual and stored its
  // placement.
  EXPECT_EQ(game().PileCount(RowPile(0, 0, 0), RowPile(1, 4, 1)), 30);
  QTRY_VERIFY(!window_->isVisible());
  EXPECT_EQ(Stored("Maximized"), "No");
}

}  // namespace
}  // namespace tavik
