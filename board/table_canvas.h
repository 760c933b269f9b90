#pragma once
// The picture of the table. Every drawing operation paints into one opaque
// image at the screen's device pixel ratio and notes the area it changed, so
// the widget can put exactly that area on screen. Drawing is decided by the
// game's state alone: a full redraw rebuilds the table from it.
//
// With zoomed cards the image keeps one pixel per device pixel of the
// window, and its own ratio is the screen's times the zoom factor: the table
// is drawn in the layout's pixels, each of them zoom logical pixels wide.

#include <QImage>
#include <QRegion>
#include <QString>
#include <array>
#include <cstdint>

#include "board/table_layout.h"
#include "engine/table_colour.h"

class QPainter;

namespace tavik {

class Game;

class TableCanvas {
 public:
  TableCanvas(Game& game, const TableLayout& layout);

  // An image for a window area of `size` logical pixels at the screen's
  // ratio, drawn at `zoom` times. A new size at the same ratio and zoom keeps
  // what is drawn where old and new overlap and shows the table's colour
  // elsewhere; a new ratio or zoom starts clear.
  void Resize(QSize size, qreal devicePixelRatio, qreal zoom = 1);
  const QImage& Image() const { return image_; }
  // The area changed since the last call, in the layout's pixels.
  QRegion TakeChanged();

  void RedrawTable();
  void DrawPileCard(int p, int n);
  void EraseTopCard(int p);
  void ToggleReadyMarker(int p);
  void DrawSpitDigit();
  void DrawPausedPicture();
  void AnimateDrawPile(int player);
  // One tick of the back animation: advances the frames of both draw piles.
  void AnimateTick();
  // The whole table and the picture the state calls for on top of it.
  void PaintTable();

 private:
  void DrawPileCard(QPainter& painter, int p, int n);
  // Card n of pile p (n < 0: the top card; an empty pile: its empty place)
  // and nothing else; returns where it lies.
  Position DrawCardPicture(QPainter& painter, int p, int n);
  void DrawCardOrClear(QPainter& painter, Position place, int code, int mode,
                       uint32_t colour) const;
  // Every card under card n of pile p, bottom first: for a face-up row pile
  // also the row's face-down cards or their empty place.
  void DrawCardsUnder(QPainter& painter, int p, int n);
  void DrawShowingEdges(QPainter& painter, int p, int n);
  void ToggleReadyMarker(QPainter& painter, int p);
  void AnimateDrawPile(QPainter& painter, int player);
  void DrawCursor(QPainter& painter, int player, Position card);
  // The spit's digit or the pause notice's word over `target`.
  void XorLettering(const QString& text, QSize design, const QRect& target);
  QRect DevicePixels(const QRect& target) const;
  // The players whose cursor shows on card n of pile p.
  std::array<bool, 2> CursorsOn(int p, bool topCard) const;
  QRect CardRect(Position card) const;

  Game& game_;
  const TableLayout& layout_;
  QImage image_;
  QRegion changed_;
};

}  // namespace tavik
