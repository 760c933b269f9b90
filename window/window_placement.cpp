#include "window/window_placement.h"

#include <QtMath>
#include <algorithm>

namespace tavik {
namespace {

// A stored edge counts when it lies on the screen, measured in form units.
bool EdgeOnScreen(int32_t edge, int screenExtent) {
  return edge >= 0 && edge < FormUnitsFromPixels(screenExtent);
}

// The nearest start to `start` on an axis from `first` to past `last` that
// keeps `extent` inside; the first place when it cannot fit at all.
int KeptInside(int start, int extent, int first, int pastLast) {
  return std::max(first, std::min(start, pastLast - extent));
}

}  // namespace

int PixelsFromFormUnits(int32_t formUnits) {
  return qRound(formUnits / double(kFormUnitsPerPixel));
}

int32_t FormUnitsFromPixels(int pixels) { return pixels * kFormUnitsPerPixel; }

OpeningPlacement OpeningFor(const StoredPlacement& stored, const ScreenArea& screen,
                            QSize minimumClient) {
  const QRect& available = screen.available;
  const QSize storedSize(PixelsFromFormUnits(stored.width), PixelsFromFormUnits(stored.height));
  const QSize fitting = storedSize.boundedTo(available.size());

  OpeningPlacement opening;
  opening.maximized = stored.maximized;
  opening.clientSize = fitting.expandedTo(minimumClient);
  if (!storedSize.isEmpty()) opening.outerSize = fitting;

  const bool leftOn = EdgeOnScreen(stored.left, screen.size.width());
  const bool topOn = EdgeOnScreen(stored.top, screen.size.height());
  if (leftOn || topOn) {
    const int left = leftOn ? PixelsFromFormUnits(stored.left) : available.left();
    const int top = topOn ? PixelsFromFormUnits(stored.top) : available.top();
    opening.position = QPoint(KeptInside(left, opening.clientSize.width(), available.left(),
                                         available.left() + available.width()),
                              KeptInside(top, opening.clientSize.height(), available.top(),
                                         available.top() + available.height()));
  }
  return opening;
}

StoredPlacement StoredFor(const QRect& normalFrame, bool maximized) {
  return {maximized, FormUnitsFromPixels(normalFrame.left()),
          FormUnitsFromPixels(normalFrame.top()), FormUnitsFromPixels(normalFrame.width()),
          FormUnitsFromPixels(normalFrame.height())};
}

std::optional<QSize> WindowPlacement::NoteFrame(const QMargins& frame) {
  if (frame.isNull()) return std::nullopt;
  normalFrame_ = frame;
  if (!pendingOuterSize_.isValid()) return std::nullopt;
  const QSize client = pendingOuterSize_.shrunkBy(frame);
  pendingOuterSize_ = QSize();
  return client;
}

}  // namespace tavik
