#include "dialogs/frm_deck.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "cards32/cards32.h"
#include "dialogs/dialog_form.h"
#include "dialogs/message_boxes.h"
#include "engine/game.h"
#include "engine/invariants.h"
#include "persist/settings_io.h"

namespace tavik {
namespace {

constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 33;
constexpr uint32_t kWhite = 0xFFFFFF;
// The highlight frame: a band four pixels wide, two pixels outside the card.
constexpr int kFrameOffset = 2;
constexpr int kFrameWidth = 4;

QString BackName(int back) { return QStringLiteral("Back %1").arg(back + 1); }

}  // namespace

// ---- the grid -------------------------------------------------------------

BackGrid::BackGrid(int columns, QSize card, QWidget* parent)
    : QWidget(parent), columns_(columns), card_(card) {
  setObjectName(QStringLiteral("picBorder"));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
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
  selected_ = back;
  setAccessibleName(back == -1 ? QStringLiteral("Card backs") : BackName(back));
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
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

// ---- the dialog -----------------------------------------------------------

FrmDeck::FrmDeck(Game& game, SettingsStore& store, QSize card, std::function<void()> repaintTable,
                 QWidget* parent)
    : QDialog(parent),
      game_(game),
      store_(store),
      repaintTable_(std::move(repaintTable)),
      grid_(DeckGridFor(card, kButtonHeight)) {
  const int width = std::max(grid_.width, kButtonWidth + 24 + kButtonWidth);
  const int height = std::max(grid_.height, kButtonHeight + 16);
  SetUpFixedDialog(*this, QStringLiteral("Select a Deck"), width, height);

  picBorder_ = new BackGrid(grid_.columns, card, this);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  ok->setObjectName(QStringLiteral("cmdOk"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  Place(cancel, width - 8 - kButtonWidth, height - 8 - kButtonHeight, kButtonWidth, kButtonHeight);
  Place(ok, cancel->x() - 8 - kButtonWidth, cancel->y(), kButtonWidth, kButtonHeight);
  Place(picBorder_, 0, 0, width, cancel->y());
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &FrmDeck::accept);
  connect(cancel, &QPushButton::clicked, this, &FrmDeck::reject);
  picBorder_->onChoose = [this] { accept(); };

  picBorder_->HighlightBack(game_.settings.DeckBack);
  picBorder_->setFocus();
}

void FrmDeck::accept() {
  const int back = picBorder_->SelectedBack();
  if (back != game_.settings.DeckBack) {
    if (!store_.Write("Settings", "Deck", NumberText(back + 1))) {
      ShowMessageBox(this, SettingsNotStoredMessage());
      return;
    }
    const GameChange gameChange(game_);
    game_.settings.DeckBack = static_cast<int16_t>(back);
    // The new back's animation starts from its first frame.
    for (int player = 0; player < 2; ++player) {
      game_.AnimFrame[player] = -1;
      game_.AnimDelay[player] = 0;
    }
    game_.SetTimerEnabled(GameTimer::Animate, game_.IsAnimatedBack() && game_.PlayEnabled);
    repaintTable_();
  }
  QDialog::accept();
}

}  // namespace tavik
