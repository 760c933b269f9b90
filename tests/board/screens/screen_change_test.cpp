// A live table moved to a screen of another scale: its picture is drawn
// again at the new ratio, the mouse player's pointer takes the new size, and
// an overlay drawn right after the move stays on the table.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "board/table_canvas.h"
#include "board/table_widget.h"
#include "tests/board/table_fixture.h"
#include "tests/board/widget_view.h"

namespace tavik::testing {
namespace {

// A dealt table in a window of its own, on one of the screens.
class LiveTable : public WidgetTable {
 public:
  LiveTable() { game.settings.SpitDelay = true; }

  void ShowOn(int screen) {
    MoveTo(screen);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.RedrawTable();  // the empty places, as the window's first paint shows them
  }

  // The window goes to the screen as a drag there would take it.
  void MoveTo(int screen) {
    widget.move(QGuiApplication::screens().at(screen)->geometry().topLeft() + QPoint(20, 20));
    ASSERT_EQ(widget.screen(), QGuiApplication::screens().at(screen));
  }

  void Deal(int controlMode) {
    game.settings.ControlMode = static_cast<int16_t>(controlMode);
    game.StartNewGame();
    QApplication::processEvents();
  }

  // What a full repaint of the game as it is now shows at this ratio.
  QImage Painted(qreal ratio) {
    TableCanvas canvas(game, layout);
    canvas.Resize(widget.size(), ratio);
    canvas.RedrawTable();
    return canvas.Image().copy();
  }
};

class ScreenChangeTest : public ::testing::Test, public LiveTable {};

TEST_F(ScreenChangeTest, LiveTableIsDrawnAgainAtTheNewRatio) {
  ShowOn(0);
  Deal(2);
  EXPECT_EQ(widget.Backing(), Painted(1));
  for (const auto& [screen, ratio] : {std::pair{2, 2.0}, std::pair{1, 1.5}, std::pair{0, 1.0}}) {
    MoveTo(screen);
    EXPECT_EQ(widget.Backing().devicePixelRatio(), ratio);
    EXPECT_EQ(widget.Backing(), Painted(ratio)) << "moved to the screen at ratio " << ratio;
  }
}

TEST_F(ScreenChangeTest, PointerTakesTheSizeOfTheNewScreen) {
  ShowOn(0);
  game.settings.ControlMode = 0;  // Player 1 has the mouse
  game.settings.PlayerCursor = {3, 1};
  widget.SetCustomPointer(true);
  EXPECT_EQ(widget.cursor().pixmap().size(), QSize(32, 32));
  MoveTo(2);
  EXPECT_EQ(widget.cursor().pixmap().size(), QSize(64, 64));
  MoveTo(1);
  EXPECT_EQ(widget.cursor().pixmap().size(), QSize(48, 48));
  widget.SetCustomPointer(false);
  MoveTo(0);
  EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor) << "the arrow stays the arrow";
}

// The pause notice and the first spit digit are drawn by exclusive-or right
// after a move, before anything else has drawn on the table: the table
// shows what the same steps show on a table that was on that screen all
// along.
TEST_F(ScreenChangeTest, OverlayDrawnRightAfterAScaleChangeStays) {
  LiveTable stayed;
  stayed.ShowOn(2);
  stayed.Deal(2);
  stayed.game.PauseCommand();
  ShowOn(0);
  Deal(2);
  MoveTo(2);
  game.PauseCommand();
  ASSERT_TRUE(game.Paused());
  EXPECT_EQ(widget.Backing(), stayed.widget.Backing()) << "the pause notice shows";

  stayed.game.PauseCommand();
  stayed.MoveTo(1);
  stayed.game.DrawAction(0);
  stayed.game.DrawAction(1);
  game.PauseCommand();
  MoveTo(1);
  game.DrawAction(0);
  game.DrawAction(1);  // both ask for the spit: the countdown shows 3
  ASSERT_EQ(game.SpitCountdown, 3);
  EXPECT_EQ(widget.Backing(), stayed.widget.Backing()) << "the digit shows";
}

}  // namespace
}  // namespace tavik::testing
