// Zoom Cards to Window in the main window: a large window draws the table
// larger, and the smallest window shows the usual table pixel for pixel.
#include <gtest/gtest.h>

#include <QTest>

#include "board/table_widget.h"
#include "tests/window/frm_main_fixture.h"

namespace tavik {
namespace {

class FrmMainZoomTest : public FrmMainTest {
 protected:
  // Makes the window's table area this size.
  void ResizeTableTo(QSize table) {
    window_->resize(window_->size() + (table - TableSize()));
    QApplication::processEvents();
    ASSERT_EQ(TableSize(), table);
  }
};

TEST_F(FrmMainZoomTest, LargeWindowLaysOutTheSmallerTableAndDrawsItLarger) {
  Write("View", "ZoomCards", "Yes");
  Open();
  Deal();
  // 1214 x 942 is twice the smallest table (607 x 471): the layout is that
  // table with the smallest gaps, drawn at twice the size.
  ResizeTableTo(QSize(1214, 942));
  EXPECT_EQ(window_->Table().Zoom(), 2);
  EXPECT_EQ(layout_.ColumnGap, 1);
  EXPECT_EQ(layout_.RowGap, 1);
  EXPECT_EQ(window_->Table().Backing().size(), QSize(1214, 942));
  EXPECT_EQ(window_->Table().Backing().devicePixelRatio(), 2);

  // 1063 x 825: 1.75, the table 607 x 471 again.
  ResizeTableTo(QSize(1063, 825));
  EXPECT_EQ(window_->Table().Zoom(), 1.75);
  EXPECT_EQ(layout_.ColumnGap, 1);

  // 1000 x 800: 1.5 (910.5 x 706.5 fits, 1062.25 does not); the table is
  // 666 x 533: column gap (666 - 497 - 102) \ 8 = 8, row gap
  // (533 - 51 - 416) \ 4 = 16.
  ResizeTableTo(QSize(1000, 800));
  EXPECT_EQ(window_->Table().Zoom(), 1.5);
  EXPECT_EQ(layout_.ColumnGap, 8);
  EXPECT_EQ(layout_.RowGap, 16);

  // Switched off, the same window shows the usual cards with wide gaps:
  // (1000 - 599) \ 8 = 50 and (800 - 467) \ 4 = 83.
  Item("mnuViewZoomCards")->trigger();
  EXPECT_EQ(window_->Table().Zoom(), 1);
  EXPECT_EQ(layout_.ColumnGap, 50);
  EXPECT_EQ(layout_.RowGap, 83);
}

TEST_F(FrmMainZoomTest, SmallestWindowShowsTheUsualTableWithZoomOn) {
  Write("View", "ZoomCards", "Yes");
  Open();
  Deal();
  ResizeTableTo(QSize(kMinTableWidth, kMinTableHeight));
  const QImage zoomed = window_->Table().Backing().copy();
  EXPECT_EQ(window_->Table().Zoom(), 1);
  Item("mnuViewZoomCards")->trigger();
  ASSERT_FALSE(window_->Preferences().ZoomCards);
  EXPECT_EQ(window_->Table().Backing(), zoomed);
}

}  // namespace
}  // namespace tavik
