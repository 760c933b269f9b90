#include "dialogs/gap_preview.h"

#include <QPainter>

#include "cards32/cards32.h"
#include "engine/table_colour.h"

namespace tavik {
namespace {

const QColor kPreviewColour(ColourRed(kTableColour), ColourGreen(kTableColour),
                            ColourBlue(kTableColour));
constexpr uint32_t kWhite = 0xFFFFFF;
// The two face-up cards: a two of clubs over a two of spades.
constexpr int kFirstFace = 4;
constexpr int kSecondFace = 7;

}  // namespace

GapPreview::GapPreview(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The whole inside is cleared, not only the largest stack's place, so no
// edge of an earlier, longer stack can stay behind.
void GapPreview::Draw(int back, std::array<int, 2> gapPixels) {
  back_ = back;
  gapPixels_ = gapPixels;
  const qreal ratio = devicePixelRatioF();
  image_ = QImage(contentsRect().size() * ratio, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  image_.fill(kPreviewColour);
  QPainter painter(&image_);
  const int down = gapPixels[0];
  const int up = gapPixels[1];
  const bool whole = cdtDrawExt(&painter, 1, 1, kCardWidth, kCardHeight, cards32::kFirstBack + back,
                                cards32::kModeBack, kWhite) != 0 &&
                     cdtDrawExt(&painter, 1, 1 + down, kCardWidth, kCardHeight, kFirstFace,
                                cards32::kModeFaceUp, kWhite) != 0 &&
                     cdtDrawExt(&painter, 1, 1 + down + up, kCardWidth, kCardHeight, kSecondFace,
                                cards32::kModeFaceUp, kWhite) != 0;
  painter.end();
  // A stack the card library could not draw whole would show gaps it does
  // not have: the preview shows the bare table instead.
  if (!whole) image_.fill(kPreviewColour);
  update();
}

void GapPreview::paintEvent(QPaintEvent* event) {
  // Moved to a screen of another pixel ratio: drawn again, sharp.
  if (image_.isNull() || image_.devicePixelRatio() != devicePixelRatioF()) Draw(back_, gapPixels_);
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), image_);
}

}  // namespace tavik
