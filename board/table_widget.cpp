#include "board/table_widget.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "board/player_input.h"
#include "board/round_won_notice.h"
#include "board/table_zoom.h"
#include "cards32/cards32.h"
#include "engine/game.h"
#include "resources/pictures.h"

namespace tavik {

TableWidget::TableWidget(Game& game, PlayerActions& actions, TableLayout& layout, QWidget* parent)
    : QWidget(parent),
      game_(game),
      layout_(layout),
      guard_(game, actions),
      drag_(game, guard_, layout),
      canvas_(game, layout) {
  // The image covers every pixel: nothing needs clearing before a paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  FitImage();
}

// The image always covers the widget at its current pixel ratio, also before
// a hidden widget has had its resize event. A new size keeps the picture; a
// new ratio draws the table again, sharp.
void TableWidget::FitImage() {
  const QImage& image = canvas_.Image();
  const qreal ratio = devicePixelRatioF();
  const bool newRatio = image.devicePixelRatio() != ratio * zoom_;
  if (!newRatio && image.size() == size() * ratio) return;
  const bool redraw = newRatio && !image.isNull();
  canvas_.Resize(size(), ratio, zoom_);
  if (redraw) canvas_.PaintTable();
  canvas_.TakeChanged();
}

void TableWidget::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  canvas_.Resize(size(), devicePixelRatioF(), zoom_);
  canvas_.TakeChanged();
}

QRegion TableWidget::WidgetRegion(const QRegion& layoutRegion) const {
  QRegion region;
  for (const QRect& rect : layoutRegion)
    region +=
        QRectF(rect.x() * zoom_, rect.y() * zoom_, rect.width() * zoom_, rect.height() * zoom_)
            .toAlignedRect();
  return region;
}

void TableWidget::ShowChanges() {
  FollowRoundWonNotice();
  const QRegion changed = WidgetRegion(canvas_.TakeChanged());
  if (changed.isEmpty()) return;
  // While play is off the game moves cards one after another inside a single
  // handler (a deal, the gathering at a round's end, the countdown): each
  // change must reach the screen before the next one is made.
  if (game_.PlayEnabled())
    update(changed);
  else
    repaint(changed);
}

void TableWidget::ShowCardMoved() {
  ShowChanges();
  if (!game_.PlayEnabled() && isVisible() && !window()->isMinimized() && dealPause_.count() > 0)
    HoldCard();
}

// The card stays on screen while the window goes on answering the window
// system (exposures, moves, a close, which waits for the deal to end). The
// players' keys and clicks, and the menus, wait until the deal is over: they
// could start another deal inside this one.
void TableWidget::HoldCard() {
  if (cardHeld_) cardHeld_();
  QEventLoop hold;
  QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(dealPause_), Qt::PreciseTimer,
                     &hold, &QEventLoop::quit);
  holdingCard_ = true;
  hold.exec(QEventLoop::ExcludeUserInputEvents);
  holdingCard_ = false;
}

void TableWidget::DrawPileCard(int p, int n) {
  FitImage();
  canvas_.DrawPileCard(p, n);
  ShowCardMoved();
}

void TableWidget::EraseTopCard(int p) {
  FitImage();
  canvas_.EraseTopCard(p);
  ShowChanges();
}

void TableWidget::ToggleReadyMarker(int p) {
  FitImage();
  canvas_.ToggleReadyMarker(p);
  ShowChanges();
}

void TableWidget::DrawSpitDigit() {
  FitImage();
  canvas_.DrawSpitDigit();
  ShowChanges();
}

void TableWidget::DrawPausedPicture() {
  FitImage();
  canvas_.DrawPausedPicture();
  ShowChanges();
}

void TableWidget::AnimateTick() {
  FitImage();
  canvas_.AnimateTick();
  ShowChanges();
}

void TableWidget::RedrawTable() {
  FitImage();
  canvas_.PaintTable();
  ShowChanges();
}

void TableWidget::ChangeOver() {
  guard_.GameChanged();
  FollowRoundWonNotice();
}

// The notice's area goes on screen with the next change shown.
void TableWidget::FollowRoundWonNotice() {
  const bool shows = ShowsRoundWonNotice(game_);
  if (shows == noticeShown_) return;
  noticeShown_ = shows;
  update(WidgetRegion(RoundWonNoticeArea(game_, layout_)));
}

void TableWidget::KeyDown(int keyCode) { PlayerKeyDown(game_, guard_, keyCode); }

void TableWidget::MouseDown(int x, int y) { drag_.Press(QPoint(x, y)); }

void TableWidget::SetCustomPointer(bool custom) {
  customPointer_ = custom;
  setCursor(custom ? PlayerPointer() : QCursor(Qt::ArrowCursor));
}

QCursor TableWidget::PlayerPointer() const {
  for (int i = 0; i < 2; ++i)
    if (game_.IsMousePlayer(i))
      return PlayerCursorPointer(game_.settings.PlayerCursor[i], devicePixelRatioF());
  return QCursor(Qt::ArrowCursor);
}

// A move to a screen of another scale: the picture is drawn again at the new
// ratio now, while it still agrees with the game, rather than by the next
// drawing operation, which may come in the middle of the game's steps (a
// redraw there would show an overlay that the step then draws once more and
// so removes). The pointer picture takes the new ratio too.
bool TableWidget::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ScreenChangeInternal) {
    FitImage();
    if (customPointer_) setCursor(PlayerPointer());
    update();
  }
  return handled;
}

// Copies whole device pixels, one image pixel to one screen pixel, also where
// a widget pixel is a fraction of device pixels wide.
void TableWidget::paintEvent(QPaintEvent* event) {
  FitImage();
  const QImage& image = canvas_.Image();
  const qreal ratio = devicePixelRatioF();
  QPainter painter(this);
  for (const QRect& rect : event->region()) {
    const QRect pixels =
        QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio)
            .toAlignedRect()
            .intersected(image.rect());
    painter.drawImage(QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio,
                             pixels.height() / ratio),
                      image, QRectF(pixels));
  }
  PaintOverTable(painter);
}

void TableWidget::PaintOverTable(QPainter& painter) {
  if (!noticeShown_ && !drag_.Carrying()) return;
  painter.save();
  painter.scale(zoom_, zoom_);
  if (noticeShown_)
    PaintRoundWonNotice(painter, game_, layout_, roundWonWords_ ? roundWonWords_() : QString());
  if (drag_.Carrying() && !carriedCard_.isNull())
    painter.drawImage(QPointF(drag_.CarriedCorner()), carriedCard_);
  painter.restore();
}

// The table keeps its picture; the main window's Resize handling lays it out
// again and repaints it when the gaps change.
void TableWidget::resizeEvent(QResizeEvent*) { FitImage(); }

QPoint TableWidget::TablePoint(QPointF widgetPoint) const {
  return ZoomedTablePoint(widgetPoint, zoom_);
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
  // A press is also where the mouse is now, for a double click that follows.
  lastMouseX_ = event->position().x();
  lastMouseY_ = event->position().y();
  // The desktop's drag distance is in the widget's pixels.
  drag_.SetDragDistance(static_cast<int>(QApplication::startDragDistance() / std::max(zoom_, 1.0)));
  const QPoint at = TablePoint(event->position());
  MouseDown(at.x(), at.y());
}

QRect TableWidget::CarriedCardArea() const {
  const QPoint corner = drag_.CarriedCorner();
  return WidgetRegion(QRect(corner.x(), corner.y(), layout_.CardWidth, layout_.CardHeight))
      .boundingRect();
}

// The carried card is drawn once as the table draws it selected, and then
// only copied wherever the mouse takes it.
void TableWidget::CarryCard(QPointF widgetPoint) {
  const bool wasCarrying = drag_.Carrying();
  const QRect before = CarriedCardArea();
  if (!drag_.Move(TablePoint(widgetPoint)) && !wasCarrying) return;
  if (!wasCarrying) {
    const qreal ratio = canvas_.Image().devicePixelRatio();
    carriedCard_ = QImage(QSizeF(QSizeF(layout_.CardWidth, layout_.CardHeight) * ratio).toSize(),
                          QImage::Format_ARGB32_Premultiplied);
    carriedCard_.setDevicePixelRatio(ratio);
    carriedCard_.fill(Qt::transparent);
    QPainter card(&carriedCard_);
    static_cast<void>(cdtDraw(&card, 0, 0, drag_.CarriedCard(), cards32::kModeSelected, 0xFFFFFF));
  }
  update(before | CarriedCardArea());
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
  lastMouseX_ = event->position().x();
  lastMouseY_ = event->position().y();
  if (event->buttons() & Qt::LeftButton) CarryCard(event->position());
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!drag_.Carrying()) return;
  update(CarriedCardArea());
  drag_.Release(TablePoint(event->position()));
}

// The second press of a double click arrives only as this event, where the
// mouse last was.
void TableWidget::mouseDoubleClickEvent(QMouseEvent*) {
  const QPoint at = TablePoint(QPointF(lastMouseX_, lastMouseY_));
  drag_.DoubleClick(at);
}

}  // namespace tavik
