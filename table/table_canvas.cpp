#include "table/table_canvas.h"

#include <QPainter>
#include <cassert>
#include <cmath>
#include <utility>

#include "cards32/cards32.h"
#include "engine/backs.h"
#include "engine/game.h"
#include "resources/pictures.h"

namespace tavik {

namespace {

constexpr uint32_t kCardColour = 0xFFFFFF;
const QColor kTableQColor(kTableColour & 0xFF, (kTableColour >> 8) & 0xFF,
                          (kTableColour >> 16) & 0xFF);

// Exclusive-or and invert must hit whole device pixels, the same ones each
// time, so that drawing twice restores the table exactly.
void UseExactRasterOp(QPainter& painter, QPainter::CompositionMode mode) {
  painter.setCompositionMode(mode);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

struct OverlayArea {
  int16_t left, top, width, height;
};

// The overlay pictures cover the middle row and the band above it, between
// the two draw piles.
OverlayArea Overlay(const Game& game, const TableLayout& layout) {
  const auto left = static_cast<int16_t>(layout.ColumnX(1) + layout.ColumnGap);
  const auto top = static_cast<int16_t>(layout.RowY(game, 1) - kGrowthBand);
  return {left, top, static_cast<int16_t>(layout.ColumnX(6) - layout.ColumnGap - left),
          static_cast<int16_t>(layout.RowY(game, 2) - layout.RowGap - top)};
}

// A card the library cannot draw leaves bare table in its place, never the
// card that was there before.
void DrawCardOrClear(QPainter& painter, QRect place, int code, int mode, uint32_t colour) {
  if (cdtDraw(&painter, place.x(), place.y(), code, mode, colour) == 0)
    painter.fillRect(place, kTableQColor);
}

QRect LogicalRect(const QImage& image) {
  return QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

}  // namespace

TableCanvas::TableCanvas(Game& game, const TableLayout& layout) : game_(game), layout_(layout) {}

void TableCanvas::Resize(QSize size, qreal devicePixelRatio) {
  QImage resized(size * devicePixelRatio, QImage::Format_RGB32);
  resized.setDevicePixelRatio(devicePixelRatio);
  resized.fill(kTableQColor);
  if (!image_.isNull() && image_.devicePixelRatio() == devicePixelRatio) {
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), image_);
  }
  image_ = std::move(resized);
  changed_ = QRegion(QRect(QPoint(0, 0), size));
}

QRegion TableCanvas::TakeChanged() { return std::exchange(changed_, QRegion()); }

QRect TableCanvas::CardRect(Position card) const {
  return QRect(card.x, card.y, layout_.CardWidth, layout_.CardHeight);
}

void TableCanvas::RedrawTable() {
  image_.fill(kTableQColor);
  QPainter painter(&image_);
  for (int p = 0; p <= kPlayPile2; ++p) {
    const int count = game_.PileCount(p);
    // An empty face-up row pile has no place of its own: the row's face-down
    // pile shows it.
    if (count == 0 && !PileFaceUp(p)) DrawPileCard(painter, p, -1);
    for (int n = 0; n < count; ++n) DrawPileCard(painter, p, n);
  }
  changed_ = LogicalRect(image_);
}

void TableCanvas::DrawPileCard(int p, int n) {
  QPainter painter(&image_);
  // A face-up stack is selected and deselected as a whole: when its top card
  // is drawn, the cards under it are drawn again too, so the whole stack
  // shows the same look (a stack holds at most four cards).
  const int count = game_.PileCount(p);
  if (PileFaceUp(p) && count > 1 && (n < 0 || n == count - 1))
    for (int below = 0; below < count - 1; ++below) DrawPileCard(painter, p, below);
  DrawPileCard(painter, p, n);
}

std::array<bool, 2> TableCanvas::CursorsOn(int p, bool topCard) const {
  std::array<bool, 2> on{};
  if (!topCard || game_.Paused || !game_.PlayEnabled) return on;
  // A cursor on an empty face-up pile shows on the row's face-down pile.
  const bool showsEmptyFaceUp =
      PileKind(p) == kKindRow && !PileFaceUp(p) && game_.PileCount(p + 1) == 0;
  for (int j = 0; j < 2; ++j)
    on[j] = game_.CursorPile[j] == p || (showsEmptyFaceUp && game_.CursorPile[j] == p + 1);
  return on;
}

void TableCanvas::DrawPileCard(QPainter& painter, int p, int n) {
  assert(p >= 0 && p <= kPlayPile2);
  const int count = game_.PileCount(p);
  if (n < 0) n = count - 1;
  const std::array<bool, 2> cursors = CursorsOn(p, n == count - 1);
  const int owner = PileOwner(p);
  const int back = cards32::kFirstBack + game_.settings.DeckBack;

  Position card;
  if (count == 0) {
    if (PileFaceUp(p)) {
      DrawPileCard(painter, p - 1, -1);
      return;
    }
    card = layout_.PileOrigin(game_, p);
    DrawCardOrClear(painter, CardRect(card), cards32::kEmptyPlace, cards32::kModeBack,
                    kTableColour);
    changed_ += CardRect(card);
    if (PileKind(p) == kKindDraw && game_.WantsSpit[p]) ToggleReadyMarker(painter, p);
  } else {
    card = layout_.CardPos(game_, p, n);
    const int code = game_.CardOrder[game_.PileStart[p] + n];
    switch (PileKind(p)) {
      case kKindDraw:
        DrawCardOrClear(painter, CardRect(card), back, cards32::kModeBack, kCardColour);
        if (n == count - 1 && game_.WantsSpit[owner]) ToggleReadyMarker(painter, p);
        break;
      case kKindRow:
        if (!PileFaceUp(p)) {
          DrawCardOrClear(painter, CardRect(card), back, cards32::kModeBack, kCardColour);
        } else {
          const bool selected = game_.SelectedRow[owner] == PileRow(p);
          DrawCardOrClear(painter, CardRect(card), code,
                          selected ? cards32::kModeSelected : cards32::kModeFaceUp, kCardColour);
        }
        break;
      default:
        DrawCardOrClear(painter, CardRect(card), code, cards32::kModeFaceUp, kCardColour);
        break;
    }
    changed_ += CardRect(card);
  }

  // cdtDraw put the still back over a running animation on the owner's draw
  // pile's top card; put the current frame back.
  if (!game_.WantsSpit[owner] && game_.PileCount(owner) > 0 && game_.GameInProgress &&
      game_.AnimFrame[owner] >= 0)
    AnimateDrawPile(painter, owner);

  for (int j = 0; j < 2; ++j)
    if (cursors[j]) DrawCursor(painter, j, card);
}

void TableCanvas::DrawCursor(QPainter& painter, int player, Position card) {
  const QImage icon =
      LoadIconPicture(QStringLiteral("CURSOR_%1").arg(game_.settings.PlayerCursor[player]));
  const QPointF corner(card.x + layout_.CardWidth / 2.0 - kIconSide / 2,
                       card.y + layout_.CardHeight / 2.0 - kIconSide / 2);
  painter.drawImage(QRectF(corner, QSizeF(kIconSide, kIconSide)), icon);
}

void TableCanvas::EraseTopCard(int p) {
  const QRect rect = CardRect(layout_.CardPos(game_, p, -1));
  QPainter painter(&image_);
  painter.fillRect(rect, kTableQColor);
  changed_ += rect;
}

void TableCanvas::ToggleReadyMarker(int p) {
  QPainter painter(&image_);
  ToggleReadyMarker(painter, p);
}

void TableCanvas::ToggleReadyMarker(QPainter& painter, int p) {
  const QRect rect = CardRect(layout_.CardPos(game_, p, -1));
  painter.save();
  UseExactRasterOp(painter, QPainter::RasterOp_NotDestination);
  painter.fillRect(rect, Qt::black);
  painter.restore();
  changed_ += rect;
}

void TableCanvas::AnimateDrawPile(int player) {
  QPainter painter(&image_);
  AnimateDrawPile(painter, player);
}

void TableCanvas::AnimateDrawPile(QPainter& painter, int player) {
  const Position card = layout_.CardPos(game_, player, -1);
  const int back = cards32::kFirstBack + game_.settings.DeckBack;
  if (cdtAnimate(&painter, back, card.x, card.y, game_.AnimFrame[player]) == 0)
    game_.AnimFrame[player] = -1;
  changed_ += CardRect(card);
}

void TableCanvas::AnimateTick() {
  QPainter painter(&image_);
  const bool pausesBetweenRuns =
      MotionOfBack(game_.settings.DeckBack) == BackMotion::PausesBetweenRuns;
  for (int i = 0; i < 2; ++i) {
    if (game_.AnimFrame[i] == -1 && pausesBetweenRuns) {
      if (game_.AnimDelay[i] == 0)
        game_.AnimDelay[i] = static_cast<int32_t>(std::floor(game_.Random().NextUniform() * 45)) + 5;
      else
        --game_.AnimDelay[i];
    }
    if (game_.PileCount(i) == 0 || game_.AnimDelay[i] != 0 || game_.WantsSpit[i]) continue;
    // A looping back starts its next run in the tick that ended the last one;
    // a run that ends on its first frame again waits for the next tick.
    for (int pass = 0; pass < 2; ++pass) {
      ++game_.AnimFrame[i];
      if (game_.CursorPile[i] == i)
        DrawPileCard(painter, i, -1);  // the back, its frame, then the cursor
      else
        AnimateDrawPile(painter, i);
      if (game_.AnimFrame[i] != -1 || pausesBetweenRuns) break;
    }
  }
}

void TableCanvas::XorPicture(const QString& name, const QRect& target) {
  const QImage picture = LoadBitmapPicture(name);
  if (picture.isNull() || target.isEmpty()) return;
  QPainter painter(&image_);
  UseExactRasterOp(painter, QPainter::RasterOp_SourceXorDestination);
  painter.drawImage(target, picture);
  changed_ += target;
}

void TableCanvas::DrawSpitDigit() {
  // Only the digits 3, 2 and 1 have pictures.
  if (game_.SpitCountdown < 1 || game_.SpitCountdown > 3) return;
  const OverlayArea area = Overlay(game_, layout_);
  const int third = area.width / 3;
  XorPicture(QStringLiteral("SPIT_%1").arg(game_.SpitCountdown),
             QRect(area.left + third, area.top, third, area.height));
}

void TableCanvas::DrawPausedPicture() {
  const OverlayArea area = Overlay(game_, layout_);
  XorPicture(QStringLiteral("PAUSED"), QRect(area.left, area.top, area.width, area.height));
}

void TableCanvas::PaintTable() {
  RedrawTable();
  if (game_.Paused)
    DrawPausedPicture();
  else if (game_.SpitCountdown > 0)
    DrawSpitDigit();
}

}  // namespace tavik
