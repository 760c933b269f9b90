// How the table fits a client area, worked out without a window: cards of
// 71 x 96, face-down and face-up spreads of 1/16 and 1/4 of a card, so the
// rows' cards take exactly 480 pixels and the smallest table is 607 x 535
// (7 x 71 + 102 + 8 x 1 wide, 480 + 51 + 4 x 1 high).
#include <gtest/gtest.h>

#include "board/table_fit.h"
#include "board/table_layout.h"
#include "engine/game.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {
namespace {

struct FitCase {
  const char* what;
  QSize client;
  bool zoomCards;
  bool normalWindow;
  double zoom;
  int wantedColumnGap, wantedRowGap;
  int columnGap, rowGap;
  QSize grow;
};

class TableFitTest : public ::testing::Test {
 protected:
  TableFitTest() {
    game.settings.FaceDownGap = 0.0625f;
    game.settings.FaceUpGap = 0.25f;
  }
  RecordingView view;
  SequenceRandom random{{0.5}};
  Game game{view, random};
  TableLayout layout{71, 96};
};

// Column gap (width - 599) / 8 and row gap (height - 531) / 4, truncated; a
// gap below the smallest (1 and 1) is raised to it, and a normal window grows
// to hold the smallest table.
TEST_F(TableFitTest, GapsZoomAndGrowthForEachClientSize) {
  const FitCase cases[] = {
      {"the smallest table", {607, 535}, false, true, 1, 1, 1, 1, 1, {0, 0}},
      {"a larger window", {800, 600}, false, true, 1, 25, 17, 25, 17, {0, 0}},
      {"one pixel short each way", {606, 534}, false, true, 1, 0, 0, 1, 1, {1, 1}},
      {"too small: the window grows", {500, 400}, false, true, 1, -12, -32, 1, 1, {107, 135}},
      {"too small but maximized", {500, 400}, false, false, 1, -12, -32, 1, 1, {0, 0}},
      {"only too narrow", {590, 700}, false, true, 1, -1, 42, 1, 42, {17, 0}},
      {"zoomed twice: the smallest table drawn twice as large",
       {1214, 1070},
       true,
       true,
       2,
       1,
       1,
       1,
       1,
       {0, 0}},
      {"zoomed 1.5: a 666 x 600 virtual table", {1000, 900}, true, true, 1.5, 8, 17, 8, 17, {0, 0}},
      {"zoom chosen but no room for it", {500, 400}, true, true, 1, -12, -32, 1, 1, {107, 135}},
      {"a large window without zoom", {1214, 1070}, false, true, 1, 76, 134, 76, 134, {0, 0}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TableFit fit = FitTable(c.client, c.zoomCards, c.normalWindow, layout, game);
    EXPECT_EQ(fit.zoom, c.zoom);
    EXPECT_EQ(fit.wantedColumnGap, c.wantedColumnGap);
    EXPECT_EQ(fit.wantedRowGap, c.wantedRowGap);
    EXPECT_EQ(fit.columnGap, c.columnGap);
    EXPECT_EQ(fit.rowGap, c.rowGap);
    EXPECT_EQ(fit.grow, c.grow);
  }
}

// A table already laid out as the area asks needs no new layout; one held
// at the smallest gaps for an area below them is laid out again each time.
TEST_F(TableFitTest, UnchangedOnlyWhenTheAreaAsksForTheGapsAndZoomShown) {
  layout.ColumnGap = 25;
  layout.RowGap = 17;
  const TableFit fit = FitTable({800, 600}, false, true, layout, game);
  EXPECT_TRUE(fit.Unchanged(layout, 1));
  EXPECT_FALSE(fit.Unchanged(layout, 1.25));
  layout.RowGap = 16;
  EXPECT_FALSE(fit.Unchanged(layout, 1));

  layout.ColumnGap = 1;
  layout.RowGap = 1;
  EXPECT_FALSE(FitTable({500, 400}, false, false, layout, game).Unchanged(layout, 1));
}

}  // namespace
}  // namespace tavik::testing
