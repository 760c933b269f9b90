#pragma once
// The save and load dialog's miniature of a saved game's table: every pile
// in its place, drawn by the card library at a quarter of the table's size.

#include <QImage>
#include <QWidget>

#include "engine/saved_game.h"

class QPainter;

namespace tavik {

constexpr int kPreviewWidth = 305;
constexpr int kPreviewHeight = 240;

// The miniature table: a picture kept between repaints, at the screen's
// pixel ratio.
class PreviewPicture : public QWidget {
 public:
  explicit PreviewPicture(QWidget* parent);
  // The picture to draw on, in logical pixels; made anew (and cleared) when
  // the pixel ratio changed.
  QImage& Picture();
  void Clear();
  const QImage& Shown() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// Draws the slot's table onto a preview-sized picture, backs in deckBack;
// blank draws every place empty. False when the card library could not draw
// a card.
bool DrawSavedTable(QPainter& painter, const SavedGameSlot& slot, int deckBack, bool blank);

}  // namespace tavik
