/*
 * Turns a PictureKey into an image and the point where it belongs on the card. renderPicture sends
 * whole cards to renderCard, which picks the painter by code; other frames go to renderFrame,
 * which renders the full card and cuts out the moving part. normaliseCard gives requests that
 * differ only in ignored fields the same key.
 */
#include "cards32/card_renderer.h"

#include <QPainter>
#include <cmath>

#include "cards32/back_designs.h"
#include "cards32/card_shape.h"
#include "cards32/cards32.h"
#include "cards32/empty_place.h"
#include "cards32/face_painter.h"
#include "cards32/selected_look.h"

namespace cards32 {
namespace {

constexpr int kFaceCount = 52;

// The lowest byte is red, so 0x0000ff is pure red; the top byte is ignored.
QColor fromColourRef(uint32_t colour) {
  return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

// Whole device pixels that stay inside the logical rectangle, so a card at
// a fractional ratio never spills into its neighbour.
QSize deviceSize(const PictureKey& key) {
  // 71 at ratio 1.25 is 88.75 and gives 88 pixels. The small addition keeps a product that lands
  // just under a whole number from losing a pixel.
  return QSize(static_cast<int>(std::floor(key.width * key.pixelRatio + 1e-6)),
               static_cast<int>(std::floor(key.height * key.pixelRatio + 1e-6)));
}

QImage renderCard(const PictureKey& key) {
  QImage image(deviceSize(key), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(key.pixelRatio);
  image.fill(Qt::transparent);
  // Worked back from the whole pixels, so the painters fill the image exactly: 88 pixels at 1.25
  // are 70.4 units, not 71.
  const QSizeF size(image.width() / key.pixelRatio, image.height() / key.pixelRatio);
  {
    // The painter's block ends before the steps below change the image's pixels directly.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isFace(key.code))
      paintFace(painter, size, key.code);
    else if (isBack(key.code))
      paintBack(painter, size, key.code - kFirstBack, key.frame == kWholeCard ? kStill : key.frame);
    else
      paintEmptyPlace(painter, size, fromColourRef(key.colour));
  }
  if (isFace(key.code) && key.mode == kModeSelected) applySelectedLook(image, size);
  hardenEdges(image);
  return image;
}

// A frame is the moving part of the back cut from the whole picture at that
// frame, so it always matches the still back around it.
Picture renderFrame(const PictureKey& key) {
  const QImage card = renderCard(key);
  const int back = key.code - kFirstBack;
  // The code must be a back's, because animatedRect throws for an index outside the table.
  const QRect area = animatedRect(back, QSizeF(key.width, key.height));
  const QRect pixels(QPoint(static_cast<int>(std::floor(area.left() * key.pixelRatio)),
                            static_cast<int>(std::floor(area.top() * key.pixelRatio))),
                     QSize(static_cast<int>(std::floor(area.width() * key.pixelRatio)),
                           static_cast<int>(std::floor(area.height() * key.pixelRatio))));
  QImage cut = card.copy(pixels);
  cut.setDevicePixelRatio(key.pixelRatio);
  // The offset is in logical units, relative to the card's top left corner.
  return {cut, area.topLeft()};
}

}  // namespace

bool isFace(int code) { return code >= 0 && code < kFaceCount; }
bool isBack(int code) { return code >= kFirstBack && code < kFirstBack + kBackCount; }

// Clears the colour where it has no effect, so such requests share one cache entry. A false result
// means an unknown code or an empty size; in the latter case the key has already been changed.
bool normaliseCard(PictureKey& key) {
  if (isFace(key.code)) {
    key.mode = key.mode == kModeSelected ? kModeSelected : kModeFaceUp;
    key.colour = 0;
  } else if (isBack(key.code)) {
    key.mode = kModeBack;
    key.colour = 0;
  } else if (key.code == kEmptyPlace) {
    key.mode = kModeBack;
    key.colour &= 0xffffff;
  } else {
    return false;
  }
  return key.width > 0 && key.height > 0;
}

Picture renderPicture(const PictureKey& key) {
  if (key.frame != kWholeCard) return renderFrame(key);
  return {renderCard(key), QPoint(0, 0)};
}

}  // namespace cards32
