// The table widget between the window system and the game: events reach the
// players' input, drawing reaches the widget's image and the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "board/table_widget.h"
#include "cards32/cards32.h"
#include "tests/board/table_fixture.h"
#include "tests/board/widget_view.h"
#include "tests/support/card_codes.h"
#include "tests/support/param_names.h"

namespace tavik::testing {
namespace {

class WidgetTest : public ::testing::Test, public WidgetTable {
 protected:
  WidgetTest() {
    for (int a = 0; a < kKeyActionCount; ++a)
      game.settings.KeyBindings[0][a] = static_cast<uint8_t>(0x41 + a);
  }

  void Deal(int controlMode) {
    game.settings.ControlMode = static_cast<int16_t>(controlMode);
    game.StartNewGame();
    view.Clear();
  }

  QImage Middle(int pile) const {
    const Position at = layout.CardPos(game, pile, -1);
    const QRect middle(at.x + 16, at.y + 16, layout.CardWidth - 32, layout.CardHeight - 32);
    const qreal ratio = widget.Backing().devicePixelRatio();
    return widget.Backing().copy(QRect(middle.topLeft() * ratio, middle.size() * ratio));
  }

  QPoint Inside(int pile) const {
    const Position at = layout.CardPos(game, pile, -1);
    return QPoint(at.x + 10, at.y + 10);
  }

  void Send(QEvent::Type type, QPointF at) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }

  void DragTo(QPointF at) {
    QMouseEvent event(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }

  // Player 1, with the mouse, holds a last card, a 5 on row 1 that goes on
  // the 4 of play pile 1.
  void LastCard() {
    Deal(0);
    Arrange(game, {{0, SomeCards(0, 5)},
                   {1, SomeCards(5, 5)},
                   {RowPile(0, 0, 1), {Card(5)}},
                   {kPlayPile1, {Card(4)}}});
    widget.RedrawTable();
  }

  // What the screen shows: the image and what is painted over it.
  QImage Shown() { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(WidgetTest, AWonRoundIsShownOverTheTableUntilAPileIsPicked) {
  LastCard();
  widget.SetRoundWonWords([] { return QStringLiteral("You win round 1: pick a play pile"); });
  Send(QEvent::MouseButtonPress, Inside(RowPile(0, 0, 1)));
  Send(QEvent::MouseButtonRelease, Inside(RowPile(0, 0, 1)));
  Send(QEvent::MouseButtonPress, Inside(kPlayPile1));
  Send(QEvent::MouseButtonRelease, Inside(kPlayPile1));
  ASSERT_EQ(game.RoundWinner, 1);
  const QImage shown = Shown();
  EXPECT_NE(shown, widget.Backing().convertToFormat(QImage::Format_RGB32))
      << "the words and the piles' sizes are painted over the table";
  EXPECT_TRUE(widget.Guard().Guarding());
  Send(QEvent::MouseButtonPress, Inside(kPlayPile2));
  EXPECT_EQ(game.RoundWinner, 1) << "a click meant for the last card picks nothing";
  game.Act({0, ActionKind::PickPlayPile, 1});
  ASSERT_EQ(game.RoundWinner, 0);
  widget.ChangeOver();
  EXPECT_EQ(Shown(), widget.Backing().convertToFormat(QImage::Format_RGB32));
}

TEST_F(WidgetTest, ACarriedCardIsDrawnUnderThePointerAndPlayedWhereDropped) {
  LastCard();
  const QImage before = Shown();
  const QPoint from = Inside(RowPile(0, 0, 1));
  const QPoint over = from + QPoint(-60, -120);  // bare table above the rows
  Send(QEvent::MouseButtonPress, from);
  DragTo(over);
  ASSERT_TRUE(widget.Drag().Carrying());
  const QImage carried = Shown();
  EXPECT_NE(carried.pixel(over), before.pixel(over)) << "the card is under the pointer";
  DragTo(Inside(kPlayPile1));
  Send(QEvent::MouseButtonRelease, Inside(kPlayPile1));
  EXPECT_FALSE(widget.Drag().Carrying());
  EXPECT_EQ(game.TopCard(kPlayPile1), Card(5));
}

TEST_F(WidgetTest, DealIsDrawnIntoTheWidgetsImage) {
  const QImage empty = widget.Backing().copy();
  Deal(2);
  EXPECT_NE(widget.Backing(), empty);
  EXPECT_EQ(game.PileCount(0), 11);
}

TEST_F(WidgetTest, KeyMovesTheCursorOnTheTable) {
  Deal(2);
  const QImage drawPileWithCursor = Middle(0);
  const QImage playPileWithout = Middle(22);
  widget.KeyDown(0x41 + kLeft);
  EXPECT_EQ(game.CursorPile[0], 22);
  EXPECT_NE(Middle(22), playPileWithout);
  EXPECT_NE(Middle(0), drawPileWithCursor);
  widget.KeyDown(0x41 + kRight);
  EXPECT_EQ(Middle(22), playPileWithout);
  EXPECT_EQ(Middle(0), drawPileWithCursor);
}

TEST_F(WidgetTest, ClickOnTheOwnDrawPileAsksForTheSpit) {
  Deal(0);  // Player 1 has the mouse
  Send(QEvent::MouseButtonPress, Inside(0));
  Send(QEvent::MouseButtonRelease, Inside(0));
  EXPECT_TRUE(game.WantsSpit[0]);
}

// A double click is a press, a release and a double-click event: the second
// press of the pair clicks again where the mouse last was.
TEST_F(WidgetTest, DoubleClickActsTwice) {
  Deal(0);
  Send(QEvent::MouseMove, Inside(0));
  Send(QEvent::MouseButtonPress, Inside(0));
  Send(QEvent::MouseButtonRelease, Inside(0));
  Send(QEvent::MouseButtonDblClick, Inside(0));
  Send(QEvent::MouseButtonRelease, Inside(0));
  EXPECT_FALSE(game.WantsSpit[0]);
  EXPECT_EQ(view.Count("ToggleReadyMarker(0)"), 2);
}

TEST_F(WidgetTest, DoubleClickUsesTheLastMousePosition) {
  Deal(0);
  Send(QEvent::MouseButtonPress, Inside(0));
  Send(QEvent::MouseButtonRelease, Inside(0));
  Send(QEvent::MouseMove, QPoint(5, 5));  // the bare table
  Send(QEvent::MouseButtonDblClick, Inside(0));
  EXPECT_TRUE(game.WantsSpit[0]);
  EXPECT_EQ(view.Count("ToggleReadyMarker(0)"), 1);
}

TEST_F(WidgetTest, ScreenShowsTheImage) {
  Deal(2);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  widget.KeyDown(0x41 + kUp);
  QApplication::processEvents();
  EXPECT_EQ(widget.grab().toImage().convertToFormat(QImage::Format_RGB32),
            widget.Backing().convertToFormat(QImage::Format_RGB32));
}

TEST_F(WidgetTest, ResizeKeepsThePicture) {
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  Deal(2);
  const QImage dealt = widget.Backing().copy();
  widget.resize(820, 610);
  EXPECT_EQ(widget.Backing().deviceIndependentSize().toSize(), QSize(820, 610));
  EXPECT_EQ(widget.Backing().copy(dealt.rect()), dealt);
}

TEST_F(WidgetTest, PointerIsTheMousePlayersCursorPicture) {
  game.settings.ControlMode = 2;
  EXPECT_EQ(widget.PlayerPointer().shape(), Qt::ArrowCursor);
  game.settings.ControlMode = 4;  // Player 2 has the mouse
  game.settings.PlayerCursor = {1, 3};
  const QCursor pointer = widget.PlayerPointer();
  EXPECT_EQ(pointer.shape(), Qt::BitmapCursor);
  EXPECT_FALSE(pointer.pixmap().isNull());
}

// Cards zoomed z times on a window z times the 800 x 600 table (column gap
// 25, row gap 33): Player 1's dealt draw pile of 11 cards, at (652, 277)
// with its top card at (662, 267), is hit on x 652..732, y 267..372 of the
// table, wherever the window shows those pixels.
struct ZoomedClick {
  double zoom;
  QPointF at;
  bool hits;
};

void PrintTo(const ZoomedClick& c, std::ostream* os) {
  *os << "zoom " << c.zoom << " at " << c.at.x() << " " << c.at.y();
}

class ZoomedClickTest : public WidgetTest, public ::testing::WithParamInterface<ZoomedClick> {};

TEST_P(ZoomedClickTest, ClickOnTheZoomedTableHitsThePileUnderIt) {
  const double zoom = GetParam().zoom;
  widget.resize(QSize(800, 600) * zoom);
  widget.SetZoom(zoom);
  Deal(0);  // Player 1 has the mouse
  ASSERT_EQ(layout.CardPos(game, 0, -1).x, 662);
  Send(QEvent::MouseButtonPress, GetParam().at);
  Send(QEvent::MouseButtonRelease, GetParam().at);
  EXPECT_EQ(game.WantsSpit[0], GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ZoomedClickTest,
    ::testing::Values(ZoomedClick{2, {1304, 534}, true},     // (652, 267): the top-left corner
                      ZoomedClick{2, {1302, 534}, false},    // (651, 267)
                      ZoomedClick{2, {1303, 534}, true},     // 651.5 rounds to 652
                      ZoomedClick{2, {1304, 532}, false},    // (652, 266)
                      ZoomedClick{2, {1464, 744}, true},     // (732, 372): the bottom-right corner
                      ZoomedClick{2, {1466, 744}, false},    // (733, 372)
                      ZoomedClick{2, {662, 534}, false},     // where the pile lies unzoomed
                      ZoomedClick{1.5, {978, 400.5}, true},  // (652, 267)
                      ZoomedClick{1.5, {976.5, 400.5}, false},  // (651, 267)
                      ZoomedClick{1.5, {978, 399}, false},      // (652, 266)
                      ZoomedClick{1.5, {1098, 558}, true},      // (732, 372)
                      ZoomedClick{1.5, {1099.5, 558}, false}),  // (733, 372)
    testing::PrintedName());

TEST_F(WidgetTest, ZoomedTableShowsItsImagePixelForPixel) {
  widget.resize(1600, 1200);
  widget.SetZoom(2);
  Deal(2);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  widget.KeyDown(0x41 + kUp);
  QApplication::processEvents();
  QImage backing = widget.Backing().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(backing.size(), QSize(1600, 1200)) << "one image pixel to a window pixel";
  EXPECT_EQ(backing.devicePixelRatio(), 2.0) << "the layout drawn twice as large";
  backing.setDevicePixelRatio(1);
  EXPECT_EQ(widget.grab().toImage().convertToFormat(QImage::Format_RGB32), backing);
  // The cards are drawn at twice their size, not enlarged pixel by pixel: a
  // card's picture at ratio 2 is what the window shows.
  const int pile = RowPile(0, 2, 1);
  const Position at = layout.CardPos(game, pile, -1);
  QImage card(142, 192, QImage::Format_RGB32);
  card.setDevicePixelRatio(2);
  card.fill(QColor(ColourRed(kTableColour), ColourGreen(kTableColour), ColourBlue(kTableColour)));
  {
    QPainter painter(&card);
    ASSERT_NE(
        cdtDraw(&painter, 0, 0, game.CardOrder()[game.PileStart()[pile] + game.PileCount(pile) - 1],
                cards32::kModeFaceUp, 0xFFFFFF),
        0);
  }
  card.setDevicePixelRatio(1);
  // The face-up card of Player 1's row 2, which no cursor is on, inside its
  // rounded corners (the face-down cards show past them).
  EXPECT_EQ(backing.copy(QRect(at.x * 2 + 8, at.y * 2 + 8, 126, 176)), card.copy(8, 8, 126, 176));
}

}  // namespace
}  // namespace tavik::testing
