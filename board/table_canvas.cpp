#include "board/table_canvas.h"

#include <QCoreApplication>
#include <QPainter>
#include <cassert>
#include <cmath>
#include <utility>

#include "cards32/cards32.h"
#include "engine/backs.h"
#include "engine/game.h"
#include "resources/overlay_masks.h"
#include "resources/pictures.h"

namespace tavik {

namespace {

constexpr uint32_t kCardColour = 0xFFFFFF;
const QColor kTableQColor(ColourRed(kTableColour), ColourGreen(kTableColour),
                          ColourBlue(kTableColour));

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

// Every layout pixel the image shows, the last one maybe in part.
QRect LogicalRect(const QImage& image) {
  return QRectF(QPointF(0, 0), image.deviceIndependentSize()).toAlignedRect();
}

}  // namespace

TableCanvas::TableCanvas(Game& game, const TableLayout& layout) : game_(game), layout_(layout) {}

void TableCanvas::Resize(QSize size, qreal devicePixelRatio, qreal zoom) {
  QImage resized(size * devicePixelRatio, QImage::Format_RGB32);
  resized.setDevicePixelRatio(devicePixelRatio * zoom);
  resized.fill(kTableQColor);
  if (!image_.isNull() && image_.devicePixelRatio() == resized.devicePixelRatio()) {
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), image_);
  }
  image_ = std::move(resized);
  changed_ = LogicalRect(image_);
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
    for (int n = 0; n < count; ++n) {
      if (n + 1 < count && PileKind(p) != kKindRow)
        DrawShowingEdges(painter, p, n);
      else
        DrawPileCard(painter, p, n);
    }
  }
  changed_ = LogicalRect(image_);
}

// Of a card under another on a draw or play pile (one pixel left of and below
// the card above) only the left and bottom edges show, with what the rounded
// corners of the card above leave open there, within a tenth of the card's
// width. (At the top right corner the card under lies one pixel further in
// and stays hidden.) Painting just the two edge strips keeps a zoomed
// table's redraw quick.
void TableCanvas::DrawShowingEdges(QPainter& painter, int p, int n) {
  const QRect card = CardRect(layout_.CardPos(game_, p, n));
  const int strip = layout_.CardWidth / 10 + 3;
  for (const QRect& edge : {card.adjusted(0, 0, strip - card.width(), 0),
                            card.adjusted(0, card.height() - strip, 0, 0)}) {
    painter.save();
    painter.setClipRect(edge);
    DrawCardPicture(painter, p, n);
    painter.restore();
  }
}

void TableCanvas::DrawPileCard(int p, int n) {
  QPainter painter(&image_);
  // A face-up stack is selected and deselected as a whole: when its top card
  // is drawn, the whole row is drawn again from the bare table up, so every
  // card of the stack shows the same look, and the few edge pixels that the
  // selected look covers beyond a plain card's rounded corners go with it.
  const int count = game_.PileCount(p);
  if (PileFaceUp(p) && count > 0 && (n < 0 || n == count - 1)) {
    const QRect stack =
        CardRect(layout_.CardPos(game_, p, 0)) | CardRect(layout_.CardPos(game_, p, -1));
    painter.fillRect(stack, kTableQColor);
    painter.save();
    painter.setClipRect(stack);
    DrawCardsUnder(painter, p, count - 1);
    painter.restore();
    changed_ += stack;
  }
  DrawPileCard(painter, p, n);
}

void TableCanvas::DrawCardsUnder(QPainter& painter, int p, int n) {
  if (PileFaceUp(p)) {
    // The row's face-down cards, or their empty place, lie under its face-up ones.
    const int faceDown = game_.PileCount(p - 1);
    if (faceDown == 0) DrawCardPicture(painter, p - 1, -1);
    for (int below = 0; below < faceDown; ++below) DrawCardPicture(painter, p - 1, below);
  }
  for (int below = 0; below < n; ++below) DrawCardPicture(painter, p, below);
}

std::array<bool, 2> TableCanvas::CursorsOn(int p, bool topCard) const {
  std::array<bool, 2> on{};
  if (!topCard || game_.Paused() || !game_.PlayEnabled()) return on;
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

  if (count == 0 && PileFaceUp(p)) {
    DrawPileCard(painter, p - 1, -1);
    return;
  }
  const Position card = DrawCardPicture(painter, p, n);
  changed_ += CardRect(card);
  // The ready marker on the top card, or on the empty place, of a player who
  // wants the spit.
  if (PileKind(p) == kKindDraw && n == count - 1 && game_.WantsSpit[owner])
    ToggleReadyMarker(painter, p);

  // cdtDraw put the still back over a running animation on the owner's draw
  // pile's top card; put the current frame back.
  if (!game_.WantsSpit[owner] && game_.PileCount(owner) > 0 && game_.GameInProgress() &&
      game_.AnimFrame[owner] >= 0)
    AnimateDrawPile(painter, owner);

  for (int j = 0; j < 2; ++j)
    if (cursors[j]) DrawCursor(painter, j, card);
}

// A card the library cannot draw leaves bare table in its place, never the
// card that was there before.
void TableCanvas::DrawCardOrClear(QPainter& painter, Position place, int code, int mode,
                                  uint32_t colour) const {
  if (cdtDraw(&painter, place.x, place.y, code, mode, colour) == 0)
    painter.fillRect(CardRect(place), kTableQColor);
}

Position TableCanvas::DrawCardPicture(QPainter& painter, int p, int n) {
  const int count = game_.PileCount(p);
  if (count == 0) {
    const Position place = layout_.PileOrigin(game_, p);
    DrawCardOrClear(painter, place, cards32::kEmptyPlace, cards32::kModeBack, kTableColour);
    return place;
  }
  if (n < 0) n = count - 1;
  const Position card = layout_.CardPos(game_, p, n);
  const int back = cards32::kFirstBack + game_.settings.DeckBack;
  const int code = game_.CardOrder()[game_.PileStart()[p] + n];
  const int owner = PileOwner(p);
  switch (PileKind(p)) {
    case kKindDraw: DrawCardOrClear(painter, card, back, cards32::kModeBack, kCardColour); break;
    case kKindRow:
      if (!PileFaceUp(p)) {
        DrawCardOrClear(painter, card, back, cards32::kModeBack, kCardColour);
      } else {
        const bool selected = game_.SelectedRow[owner] == PileRow(p);
        DrawCardOrClear(painter, card, code,
                        selected ? cards32::kModeSelected : cards32::kModeFaceUp, kCardColour);
      }
      break;
    default: DrawCardOrClear(painter, card, code, cards32::kModeFaceUp, kCardColour); break;
  }
  return card;
}

void TableCanvas::DrawCursor(QPainter& painter, int player, Position card) {
  const QImage icon =
      LoadIconPicture(QStringLiteral("CURSOR_%1").arg(game_.settings.PlayerCursor[player]));
  const QPointF corner(card.x + layout_.CardWidth / 2.0 - kIconSide / 2,
                       card.y + layout_.CardHeight / 2.0 - kIconSide / 2);
  painter.drawImage(QRectF(corner, QSizeF(kIconSide, kIconSide)), icon);
}

// The fill takes away, with the top card, the edges of the cards under it
// that show past the rounded corners of the card that is about to be on top
// (at a high pixel ratio these are whole device pixels): they are drawn again
// inside the rectangle, so the pile looks as a full redraw shows it.
void TableCanvas::EraseTopCard(int p) {
  const QRect rect = CardRect(layout_.CardPos(game_, p, -1));
  QPainter painter(&image_);
  painter.fillRect(rect, kTableQColor);
  painter.setClipRect(rect);
  const int count = game_.PileCount(p);
  if (count > 0) DrawCardsUnder(painter, p, count - 1);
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
        game_.AnimDelay[i] =
            static_cast<int32_t>(std::floor(game_.Random().NextUniform() * 45)) + 5;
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

namespace {

// The word of the paused picture in the language the program speaks.
QString PausedWord() {
  //: Drawn big over the table while the game is paused; one short word
  return QCoreApplication::translate("TableCanvas", "Paused");
}

}  // namespace

// The device pixels a rectangle of the layout covers: the same ones each
// time, so that drawing twice restores them.
QRect TableCanvas::DevicePixels(const QRect& target) const {
  const qreal ratio = image_.devicePixelRatio();
  const int left = qRound(target.left() * ratio);
  const int top = qRound(target.top() * ratio);
  return QRect(QPoint(left, top), QPoint(qRound((target.right() + 1) * ratio) - 1,
                                         qRound((target.bottom() + 1) * ratio) - 1));
}

// The lettering is drawn for the device pixels it covers, one picture pixel
// to one image pixel.
void TableCanvas::XorLettering(const QString& text, QSize design, const QRect& target) {
  if (target.isEmpty()) return;
  const QRect pixels = DevicePixels(target);
  QImage mask = OverlayMask(text, design, pixels.size());
  if (mask.isNull()) return;
  const qreal ratio = image_.devicePixelRatio();
  mask.setDevicePixelRatio(ratio);
  QPainter painter(&image_);
  UseExactRasterOp(painter, QPainter::RasterOp_SourceXorDestination);
  painter.drawImage(QPointF(pixels.left() / ratio, pixels.top() / ratio), mask);
  changed_ += target;
}

void TableCanvas::DrawSpitDigit() {
  // Only the digits 3, 2 and 1 are drawn.
  if (game_.SpitCountdown < 1 || game_.SpitCountdown > 3) return;
  const OverlayArea area = Overlay(game_, layout_);
  const int third = area.width / 3;
  XorLettering(QString::number(game_.SpitCountdown), kSpitDigitDesign,
               QRect(area.left + third, area.top, third, area.height));
}

void TableCanvas::DrawPausedPicture() {
  const OverlayArea area = Overlay(game_, layout_);
  XorLettering(PausedWord(), kPausedDesign, QRect(area.left, area.top, area.width, area.height));
}

void TableCanvas::PaintTable() {
  RedrawTable();
  if (game_.Paused())
    DrawPausedPicture();
  else if (game_.SpitCountdown > 0)
    DrawSpitDigit();
}

}  // namespace tavik
