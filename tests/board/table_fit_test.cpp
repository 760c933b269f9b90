// How the table fits a client area, worked out without a window: cards of
// 71 x 96, face-down and face-up spreads of 1/16 and 1/4 of a card, so the
// rows' cards take exactly 480 pixels and the smallest table is 607 x 535
// (7 x 71 + 102 + 8 x 1 wide, 480 + 51 + 4 x 1 high).
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/table_fit.h"
#include "board/table_layout.h"
#include "board/table_zoom.h"
#include "engine/game.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {
namespace {

struct FitCase {
  const char* what;
  QSize client;
  ZoomRules rules;
  bool normalWindow;
  double zoom;
  int wantedColumnGap, wantedRowGap;
  int columnGap, rowGap;
  int middleShift;
  QSize grow;
};

constexpr ZoomRules kNatural{false, 1};
constexpr ZoomRules kZoomed{true, 1};
// A screen that holds the smallest table only at half its size.
constexpr ZoomRules kSmallScreen{false, 0.5};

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
// to hold the smallest table. The middle row moves right by half of what
// lies beyond the right draw pile (its 51-pixel band and the gaps' rest), as
// far as the column gap allows above the smallest. Cards grow only by steps
// at which the window holds an 839-pixel-wide table (the smallest one, 29
// gaps wider), and shrink only on a screen too small for them.
TEST_F(TableFitTest, GapsZoomShiftAndGrowthForEachClientSize) {
  // clang-format off
  const FitCase cases[] = {
      {"the smallest table", {607, 535}, kNatural, true, 1, 1, 1, 1, 1, 0, {0, 0}},
      {"a larger window", {800, 600}, kNatural, true, 1, 25, 17, 25, 17, 24, {0, 0}},
      {"one pixel short each way", {606, 534}, kNatural, true, 1, 0, 0, 1, 1, 0, {1, 1}},
      {"too small: the window grows", {500, 400}, kNatural, true, 1, -12, -32, 1, 1, 0, {107, 135}},
      {"too small but maximized", {500, 400}, kNatural, false, 1, -12, -32, 1, 1, 0, {0, 0}},
      {"only too narrow", {590, 700}, kNatural, true, 1, -1, 42, 1, 42, 0, {17, 0}},
      {"zoomed twice: the centred table drawn twice as large", {1678, 1070}, kZoomed, true, 2,
       30, 1, 30, 1, 25, {0, 0}},
      {"twice the smallest table: too narrow to zoom twice", {1214, 1070}, kZoomed, true, 1.25,
       46, 81, 46, 81, 27, {0, 0}},
      {"zoomed 1.5: an 839 x 600 virtual table", {1259, 900}, kZoomed, true, 1.5, 30, 17, 30,
       17, 25, {0, 0}},
      {"too narrow for 1.25: natural cards", {1000, 900}, kZoomed, true, 1, 50, 92, 50, 92, 26,
       {0, 0}},
      {"zoom chosen but no room for it", {500, 400}, kZoomed, true, 1, -12, -32, 1, 1, 0,
       {107, 135}},
      {"a large window without zoom", {1214, 1070}, kNatural, true, 1, 76, 134, 76, 134, 29,
       {0, 0}},
      // 17/32 is the largest step at which 400 x 300 holds 607 x 535: a
      // 752 x 564 virtual table.
      {"a small screen: the cards shrink with the window", {400, 300}, kSmallScreen, true,
       0.53125, 19, 8, 19, 8, 18, {0, 0}},
      {"a small screen: no smaller than the screen needs", {200, 200}, kSmallScreen, true, 0.5,
       -24, -32, 1, 1, 0, {104, 68}},
      {"a small screen, maximized", {200, 200}, kSmallScreen, false, 0.5, -24, -32, 1, 1, 0,
       {0, 0}},
      {"a small screen and a window that holds the table", {800, 600}, kSmallScreen, true, 1,
       25, 17, 25, 17, 24, {0, 0}},
  };
  // clang-format on
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TableFit fit = FitTable(c.client, c.rules, c.normalWindow, layout, game);
    EXPECT_EQ(fit.zoom, c.zoom);
    EXPECT_EQ(fit.wantedColumnGap, c.wantedColumnGap);
    EXPECT_EQ(fit.wantedRowGap, c.wantedRowGap);
    EXPECT_EQ(fit.columnGap, c.columnGap);
    EXPECT_EQ(fit.rowGap, c.rowGap);
    EXPECT_EQ(fit.middleShift, c.middleShift);
    EXPECT_EQ(fit.grow, c.grow);
  }
}

// Laid out as fitted, at many widths with natural and zoomed cards: the
// rows always stand in the middle, the right draw pile always keeps its band
// and the smallest gap on the table, and from the centred width on the two
// draw piles stand equally far from their edges (within the pixel an odd
// rest cannot split). The smallest table is the one laid out at start.
TEST_F(TableFitTest, TableStandsInTheMiddleAtEverySize) {
  for (const ZoomRules rules : {kNatural, kZoomed}) {
    for (int width = 607; width <= 2600; width += 7) {
      SCOPED_TRACE(::testing::Message() << "width " << width << " zoom " << rules.zoomCards);
      const TableFit fit = FitTable({width, 1400}, rules, true, layout, game);
      TableLayout laidOut(layout);
      laidOut.ColumnGap = fit.columnGap;
      laidOut.RowGap = fit.rowGap;
      laidOut.MiddleShift = fit.middleShift;
      laidOut.ShiftY = fit.shiftY;
      const int tableWidth = ZoomedTableSize({width, 1400}, fit.zoom).width();
      const int rowsLeft = laidOut.ColumnX(1);
      const int rowsRight = tableWidth - laidOut.ColumnX(5) - laidOut.CardWidth;
      EXPECT_LE(rowsRight - rowsLeft, 7);
      EXPECT_GE(rowsRight, rowsLeft);
      // Player 2's draw pile is on the left, Player 1's on the right.
      const int leftPile = laidOut.PileOrigin(game, 1).x;
      const int rightPile = tableWidth - laidOut.PileOrigin(game, 0).x - laidOut.CardWidth;
      EXPECT_GE(rightPile, kGrowthBand + layout.MinColumnGap);
      if (tableWidth >= layout.SmallestCentredWidth()) {
        EXPECT_LE(std::abs(rightPile - leftPile), 1);
      }
    }
  }
  const TableFit smallest = FitTable({607, 535}, kZoomed, true, layout, game);
  EXPECT_EQ(smallest.middleShift, 0);
  EXPECT_EQ(smallest.shiftY, 0);
}

// A table already laid out as the area asks needs no new layout; one held
// at the smallest gaps for an area below them is laid out again each time.
TEST_F(TableFitTest, UnchangedOnlyWhenTheAreaAsksForTheGapsAndZoomShown) {
  layout.ColumnGap = 25;
  layout.RowGap = 17;
  layout.MiddleShift = 24;
  const TableFit fit = FitTable({800, 600}, kNatural, true, layout, game);
  EXPECT_TRUE(fit.Unchanged(layout, 1));
  EXPECT_FALSE(fit.Unchanged(layout, 1.25));
  layout.RowGap = 16;
  EXPECT_FALSE(fit.Unchanged(layout, 1));
  layout.RowGap = 17;
  layout.MiddleShift = 0;
  EXPECT_FALSE(fit.Unchanged(layout, 1));

  layout.ColumnGap = 1;
  layout.RowGap = 1;
  EXPECT_FALSE(FitTable({500, 400}, kNatural, false, layout, game).Unchanged(layout, 1));
}

}  // namespace
}  // namespace tavik::testing
