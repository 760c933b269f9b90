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
  // 1678 x 942 is twice the smallest table that stands in the middle
  // (839 x 471, 29 gaps wider than the smallest): the layout is that table,
  // drawn at twice the size.
  ResizeTableTo(QSize(1678, 942));
  EXPECT_EQ(window_->Table().Zoom(), 2);
  EXPECT_EQ(layout_.ColumnGap, 30);
  EXPECT_EQ(layout_.RowGap, 1);
  EXPECT_EQ(window_->Table().Backing().size(), QSize(1678, 942));
  EXPECT_EQ(window_->Table().Backing().devicePixelRatio(), 2);

  // 1469 x 825: 1.75, the table 839 x 471 again.
  ResizeTableTo(QSize(1469, 825));
  EXPECT_EQ(window_->Table().Zoom(), 1.75);
  EXPECT_EQ(layout_.ColumnGap, 30);

  // Twice the smallest table is too narrow for more than 1.25 (1678 wide
  // needed for 2): the table is 971 x 753, column gap (971 - 599) \ 8 = 46,
  // row gap (753 - 51 - 416) \ 4 = 71.
  ResizeTableTo(QSize(1214, 942));
  EXPECT_EQ(window_->Table().Zoom(), 1.25);
  EXPECT_EQ(layout_.ColumnGap, 46);
  EXPECT_EQ(layout_.RowGap, 71);

  // 1259 x 800: 1.5 (1258.5 x 706.5 fits, 1468.25 does not); the table is
  // 839 x 533: column gap 30, row gap (533 - 51 - 416) \ 4 = 16.
  ResizeTableTo(QSize(1259, 800));
  EXPECT_EQ(window_->Table().Zoom(), 1.5);
  EXPECT_EQ(layout_.ColumnGap, 30);
  EXPECT_EQ(layout_.RowGap, 16);

  // Switched off, the same window shows the usual cards with wide gaps:
  // (1259 - 599) \ 8 = 82 and (800 - 467) \ 4 = 83.
  Item("mnuViewZoomCards")->trigger();
  EXPECT_EQ(window_->Table().Zoom(), 1);
  EXPECT_EQ(layout_.ColumnGap, 82);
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
