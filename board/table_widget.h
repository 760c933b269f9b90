#pragma once
// The green table: a widget backed by an image of its area at the screen's
// device pixel ratio. Every drawing operation paints into the image at once and
// puts the changed rectangle on screen; paintEvent only copies the image.
// It is a screen of the game session; keys and clicks of the players arrive
// here and go to the session as players' actions, past the guard of a won
// round's moment. With zoomed cards the layout's pixels are `Zoom()` widget
// pixels wide. What is painted over the picture (a won round's notice, a
// card carried by the mouse) is not part of it.

#include <QImage>
#include <QWidget>
#include <chrono>
#include <functional>

#include "board/card_drag.h"
#include "board/pick_guard.h"
#include "board/table_canvas.h"
#include "board/table_layout.h"
#include "engine/player_actions.h"
#include "session/game_screen.h"

namespace tavik {

class Game;

class TableWidget : public QWidget, public GameScreen {
  Q_OBJECT
 public:
  // Draws `game`; the players' keys and clicks go to `actions`.
  TableWidget(Game& game, PlayerActions& actions, TableLayout& layout, QWidget* parent = nullptr);

  // GameScreen: the drawing operations of the table.
  void DrawPileCard(int p, int n) override;
  void EraseTopCard(int p) override;
  void ToggleReadyMarker(int p) override;
  void DrawSpitDigit() override;
  void DrawPausedPicture() override;
  void AnimateTick() override;
  // A full repaint: the whole table plus the overlay the state calls for.
  void RedrawTable() override;
  void ChangeOver() override;

  // Input, already translated to Windows virtual-key codes and the layout's
  // pixels.
  void KeyDown(int keyCode);
  void MouseDown(int x, int y);

  // The words over the table while a round's winner picks a play pile;
  // without them only the play piles' sizes show.
  void SetRoundWonWords(std::function<QString()> words) { roundWonWords_ = std::move(words); }
  // The players' input holds back a pick for a moment after the winning card.
  const PickGuard& Guard() const { return guard_; }
  const CardDrag& Drag() const { return drag_; }

  // The mouse player's cursor picture, at the screen's pixel ratio; the
  // arrow when nobody plays with the mouse.
  QCursor PlayerPointer() const;
  // Shows the mouse player's cursor picture or the arrow, and keeps the
  // picture at the ratio of the screen the window is on.
  void SetCustomPointer(bool custom) override;
  const QImage& Backing() const { return canvas_.Image(); }
  const Game& GameState() const { return game_; }
  const TableLayout& Layout() const { return layout_; }

  // Draws the layout `zoom` times larger; the caller lays the table out for
  // its new size and repaints it.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

  // While play is off (a deal, the gathering at a round's end) each card is
  // put on screen at once and held this long, so the eye follows the cards:
  // 3 ms makes a New Game about half a second. Tests that deal on a shown
  // table may set 0.
  void SetDealPause(std::chrono::microseconds pause) { dealPause_ = pause; }
  // True while a card is held: the window system's events are being answered
  // in the middle of a deal, and the game must not be changed or ended.
  bool HoldingCard() const { return holdingCard_; }
  // Runs as each card is held, before the window's events are answered: what
  // follows the game sees the deal card by card.
  void OnCardHeld(std::function<void()> held) { cardHeld_ = std::move(held); }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void FitImage();
  // Puts what the last operation changed on screen.
  void ShowChanges();
  // The widget's area that shows a part of the layout.
  QRegion WidgetRegion(const QRegion& layoutRegion) const;
  void ShowCardMoved();
  void HoldCard();
  // The won round's notice comes and goes with the game's state.
  void FollowRoundWonNotice();
  QPoint TablePoint(QPointF widgetPoint) const;
  // The widget's area the carried card covers now.
  QRect CarriedCardArea() const;
  void CarryCard(QPointF widgetPoint);
  void PaintOverTable(QPainter& painter);

  Game& game_;
  TableLayout& layout_;
  PickGuard guard_;
  CardDrag drag_;
  TableCanvas canvas_;
  std::chrono::microseconds dealPause_{3000};
  bool holdingCard_ = false;
  std::function<void()> cardHeld_;
  bool customPointer_ = false;
  double zoom_ = 1;
  double lastMouseX_ = 0;
  double lastMouseY_ = 0;
  std::function<QString()> roundWonWords_;
  bool noticeShown_ = false;
  QImage carriedCard_;  // the carried card's picture, at the image's pixel ratio
};

}  // namespace tavik
