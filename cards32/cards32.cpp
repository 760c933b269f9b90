#include "cards32/cards32.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "cards32/back_designs.h"
#include "cards32/card_cache.h"

namespace cards32 {
namespace {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

double pixelRatioOf(QPainter* dc) { return dc->device()->devicePixelRatio(); }

void blit(QPainter* dc, int x, int y, const Picture& picture) {
  dc->drawImage(QPoint(x + picture.offset.x(), y + picture.offset.y()), picture.image);
}

// A frame is cut from the card's picture at whole device pixels; it goes on
// the very device pixels it was cut from, counted from the pixel where the
// surface puts the card's corner (the nearest one, halves up). At a
// fractional ratio its own logical offset could land one pixel beside them
// and leave a sliver of the frame when the still back returns.
void blitFrame(QPainter* dc, int x, int y, const Picture& picture) {
  const double ratio = pixelRatioOf(dc);
  auto at = [ratio](int card, int offset) {
    return (std::floor(card * ratio + 0.5) + std::floor(offset * ratio)) / ratio;
  };
  dc->drawImage(QPointF(at(x, picture.offset.x()), at(y, picture.offset.y())), picture.image);
}

}  // namespace
}  // namespace cards32

using namespace cards32;

int cdtInit(int* width, int* height) {
  *width = kCardWidth;
  *height = kCardHeight;
  return 1;
}

int cdtDraw(QPainter* dc, int x, int y, int code, int mode, uint32_t colour) {
  return cdtDrawExt(dc, x, y, kCardWidth, kCardHeight, code, mode, colour);
}

int cdtDrawExt(QPainter* dc, int x, int y, int dx, int dy, int code, int mode, uint32_t colour) {
  if (!dc || !dc->isActive()) return 0;
  PictureKey key{code, mode, dx, dy, colour, pixelRatioOf(dc), kWholeCard};
  if (!normaliseCard(key)) return 0;
  blit(dc, x, y, cardCache().picture(key));
  return 1;
}

int cdtAnimate(QPainter* dc, int back, int x, int y, int frame) {
  if (!dc || !dc->isActive() || !isBack(back) || frame < 0) return 0;
  const int frames = animationFrames(back - kFirstBack);
  if (frames == 0) return 0;
  // The call after the last frame puts the resting picture back and ends
  // the run.
  const bool more = frame < frames;
  const int shown = more ? frame : kStill;
  const PictureKey key{back, kModeBack, kCardWidth, kCardHeight, 0, pixelRatioOf(dc), shown};
  blitFrame(dc, x, y, cardCache().picture(key));
  return more ? 1 : 0;
}

void cdtTerm() { cardCache().clear(); }
