#include "dialogs/back_grid.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "cards32/cards32.h"
#include "dialogs/assistive_events.h"
#include "dialogs/back_grid_accessible.h"
#include "dialogs/deck_grid.h"

namespace tavik {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// The highlight frame: a band four pixels wide, two pixels outside the card.
constexpr int kFrameOffset = 2;
constexpr int kFrameWidth = 4;

QString BackName(int back) {
  //: A card back of the deck dialog, 1 to 12, as a screen reader names it.
  return QCoreApplication::translate("BackGrid", "Back %1").arg(back + 1);
}

}  // namespace

BackGrid::BackGrid(int columns, QSize card, QWidget* parent)
    : QWidget(parent), columns_(columns), card_(card) {
  setObjectName(QStringLiteral("picBorder"));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  static const bool accessibleItems = [] {
    QAccessible::installFactory(BackGridAccessibleFactory);
    return true;
  }();
  Q_UNUSED(accessibleItems);
}

void BackGrid::DrawGrid() {
  const qreal ratio = devicePixelRatioF();
  image_ = QImage(size() * ratio, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  image_.fill(palette().color(QPalette::Window));
  QPainter painter(&image_);
  for (int back = 0; back < kBackCount; ++back) {
    const QPoint cell = BackCell(back, columns_, card_);
    // A back the card library cannot draw leaves its cell empty, whatever
    // was there; the other backs are still offered.
    if (cdtDraw(&painter, cell.x(), cell.y(), cards32::kFirstBack + back, cards32::kModeBack,
                kWhite) == 0)
      painter.fillRect(QRect(cell, card_), palette().color(QPalette::Window));
  }
  painter.end();
  if (selected_ != -1) DrawFrame(selected_, palette().color(QPalette::Highlight));
  if (pressedShown_) InvertPressed();
}

void BackGrid::DrawFrame(int back, const QColor& colour) {
  const QRect card(BackCell(back, columns_, card_), card_);
  const QRect outer =
      card.adjusted(-kFrameOffset - kFrameWidth + 1, -kFrameOffset - kFrameWidth + 1,
                    kFrameOffset + kFrameWidth - 1, kFrameOffset + kFrameWidth - 1);
  const QRect inner =
      card.adjusted(-kFrameOffset + 1, -kFrameOffset + 1, kFrameOffset - 1, kFrameOffset - 1);
  QPainter painter(&image_);
  painter.setClipRegion(QRegion(outer).subtracted(inner));
  painter.fillRect(outer, colour);
  update(outer);
}

void BackGrid::HighlightBack(int back) {
  if (image_.isNull()) DrawGrid();
  if (selected_ != -1) DrawFrame(selected_, palette().color(QPalette::Window));
  if (back != -1) DrawFrame(back, palette().color(QPalette::Highlight));
  const int before = selected_;
  selected_ = back;
  //: The deck dialog's grid of the twelve card backs, as a screen reader names it.
  SetSpokenName(
      *this, back == -1 ? QCoreApplication::translate("BackGrid", "Card backs") : BackName(back));
  if (back == before || !DialogListenerPresent()) return;
  // The back reached is said: it takes the focus when the grid has it, and
  // both backs tell their selected state.
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
  if (grid == nullptr) return;
  for (const int item : {before, back}) {
    if (item == -1) continue;
    QAccessibleEvent selection(grid->child(item), QAccessible::Selection);
    SendDialogEvent(selection);
  }
  if (back != -1 && hasFocus()) TellFocusedBack();
}

void BackGrid::TellFocusedBack() {
  if (selected_ == -1 || !hasFocus() || !DialogListenerPresent()) return;
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
  if (grid == nullptr) return;
  QAccessibleEvent focus(grid->child(selected_), QAccessible::Focus);
  SendDialogEvent(focus);
}

// Qt tells the grid's own focus once this event is over; the selected back
// takes it over after that.
void BackGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  QMetaObject::invokeMethod(this, &BackGrid::TellFocusedBack, Qt::QueuedConnection);
}

// Inverting twice gives the card back.
void BackGrid::InvertPressed() {
  const QRect card(BackCell(pressed_, columns_, card_), card_);
  QPainter painter(&image_);
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.fillRect(card, Qt::black);
  update(card);
}

// The pixel under the pointer.
bool BackGrid::OnBack(QPointF point, int back) const {
  return HitBack(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())),
                 back, columns_, card_);
}

int BackGrid::BackAt(QPointF point) const {
  for (int back = 0; back < kBackCount; ++back)
    if (OnBack(point, back)) return back;
  return -1;
}

void BackGrid::paintEvent(QPaintEvent* event) {
  if (image_.isNull() || image_.devicePixelRatio() != devicePixelRatioF() ||
      image_.deviceIndependentSize().toSize() != size())
    DrawGrid();
  QPainter painter(this);
  const qreal ratio = image_.devicePixelRatio();
  for (const QRect& rect : event->region())
    painter.drawImage(
        rect, image_,
        QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio));
}

void BackGrid::mousePressEvent(QMouseEvent* event) {
  lastMouse_ = event->position();
  const int back = BackAt(event->position());
  if (back == -1) return;
  pressed_ = back;
  pressedShown_ = true;
  InvertPressed();
}

// While the button is held the pressed back looks pressed only with the
// pointer on it.
void BackGrid::mouseMoveEvent(QMouseEvent* event) {
  lastMouse_ = event->position();
  if (pressed_ == -1) return;
  const bool on = OnBack(event->position(), pressed_);
  if (on != pressedShown_) {
    pressedShown_ = on;
    InvertPressed();
  }
}

// A back is chosen by letting go of the button on the back it was pressed on.
void BackGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_ == -1) return;
  if (OnBack(event->position(), pressed_) && pressed_ != selected_) HighlightBack(pressed_);
  if (pressedShown_) {
    pressedShown_ = false;
    InvertPressed();
  }
  pressed_ = -1;
}

void BackGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  lastMouse_ = event->position();
  if (selected_ != -1 && OnBack(lastMouse_, selected_) && onChoose) onChoose();
}

void BackGrid::keyPressEvent(QKeyEvent* event) {
  static const std::pair<int, ArrowKey> kArrows[] = {{Qt::Key_Left, ArrowKey::Left},
                                                     {Qt::Key_Right, ArrowKey::Right},
                                                     {Qt::Key_Up, ArrowKey::Up},
                                                     {Qt::Key_Down, ArrowKey::Down}};
  const auto arrow =
      std::find_if(std::begin(kArrows), std::end(kArrows),
                   [event](const auto& entry) { return entry.first == event->key(); });
  if (arrow == std::end(kArrows)) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (pressed_ == -1) HighlightBack(BackAfterArrow(arrow->second, selected_, columns_));
}

}  // namespace tavik
