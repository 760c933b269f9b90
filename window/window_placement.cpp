#include "window/window_placement.h"

#include <QtMath>
#include <algorithm>

#include "board/table_zoom.h"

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

QSize Ceiled(QSize size, double zoom) {
  return QSize(qCeil(size.width() * zoom), qCeil(size.height() * zoom));
}

QMargins LogicalFrame(std::optional<QMargins> frame, double devicePixelRatio) {
  if (frame) return *frame;
  const auto logical = [devicePixelRatio](int device) { return qCeil(device / devicePixelRatio); };
  return QMargins(logical(kCommonFrame.left()), logical(kCommonFrame.top()),
                  logical(kCommonFrame.right()), logical(kCommonFrame.bottom()));
}

}  // namespace

ScreenFit FitScreen(const QRect& available, double devicePixelRatio, const TableSizes& table,
                    std::optional<QMargins> frame) {
  const QSize room = available.size().shrunkBy(LogicalFrame(frame, devicePixelRatio));
  const QSize chrome(0, table.chromeHeight);
  const QSize tableRoom = room - chrome;

  ScreenFit fit;
  fit.smallestZoom = ShrinkFactor(tableRoom, table.smallest);
  fit.minimumClient = Ceiled(table.smallest, fit.smallestZoom) + chrome;
  fit.newPlayerClient = fit.minimumClient;
  for (double zoom : kNewPlayerZooms) {
    const QSize client = Ceiled(table.centred, zoom) + chrome;
    if (client.width() <= room.width() && client.height() <= room.height()) {
      fit.newPlayerClient = client;
      break;
    }
  }
  return fit;
}

int PixelsFromFormUnits(int32_t formUnits) {
  return qRound(formUnits / double(kFormUnitsPerPixel));
}

int32_t FormUnitsFromPixels(int pixels) { return pixels * kFormUnitsPerPixel; }

OpeningPlacement OpeningFor(const StoredPlacement& stored, const ScreenArea& screen,
                            QSize minimumClient, QSize newPlayerClient) {
  const QRect& available = screen.available;
  const QSize storedSize(PixelsFromFormUnits(stored.width), PixelsFromFormUnits(stored.height));
  const QSize fitting = storedSize.boundedTo(available.size());

  OpeningPlacement opening;
  opening.maximized = stored.maximized;
  opening.clientSize = storedSize.isEmpty() ? newPlayerClient : fitting.expandedTo(minimumClient);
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
