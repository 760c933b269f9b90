#pragma once
// Where the main window opens and what it stores when it closes. The stored
// placement is the normal state's outer edges and outer size in form units,
// 15 to a logical pixel, so it means the same at any scale factor of the
// screen. The decisions are plain functions of the stored values and the
// screen; the window only carries them out.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

namespace tavik {

constexpr int kFormUnitsPerPixel = 15;

int PixelsFromFormUnits(int32_t formUnits);
int32_t FormUnitsFromPixels(int pixels);

// The "Window" values as stored.
struct StoredPlacement {
  bool maximized = false;
  int32_t left = -1;
  int32_t top = -1;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const StoredPlacement&) const = default;
};

// The screen the window opens on, in logical pixels.
struct ScreenArea {
  QSize size;       // the whole screen: a stored edge beyond it is not applied
  QRect available;  // without panels and docks: the opening window fits in it
};

// How the window opens.
struct OpeningPlacement {
  // The outer top-left corner; none leaves the window where the window system
  // puts new windows.
  std::optional<QPoint> position;
  // The size to give the window before its frame is known: the outer size
  // stands for the client area until then.
  QSize clientSize;
  // The outer size the window takes once its frame is known; invalid when
  // nothing was stored and the window keeps the smallest table.
  QSize outerSize;
  bool maximized = false;
  bool operator==(const OpeningPlacement&) const = default;
};

// What the table needs of the window, in logical pixels.
struct TableSizes {
  QSize smallest;    // the smallest table of cards at their own size
  QSize centred;     // the smallest table that stands in the middle of its area
  int chromeHeight;  // the menu above the table and the status bar below it
};

// The frame a window manager commonly gives a window, in device pixels: the
// window's own frame is known only once it is shown.
constexpr QMargins kCommonFrame{4, 36, 4, 4};

// The window's sizes on one screen.
struct ScreenFit {
  // How far the cards shrink for the smallest window: 1 where the screen
  // holds the smallest table of cards at their own size.
  double smallestZoom = 1;
  // The client area of the smallest window, menu and status bar included.
  QSize minimumClient;
  // The client area a new player's window opens with: cards half as large
  // again where the screen has the room, else as large as it allows.
  QSize newPlayerClient;
  bool operator==(const ScreenFit&) const = default;
};

// The zooms a new player's window opens for, the first that fits.
constexpr double kNewPlayerZooms[] = {1.5, 1.25, 1};

// The sizes that keep the window, with `frame` round it (logical pixels;
// none: the common frame at `devicePixelRatio`), inside `available`.
ScreenFit FitScreen(const QRect& available, double devicePixelRatio, const TableSizes& table,
                    std::optional<QMargins> frame = std::nullopt);

// The stored placement on `screen`. A stored edge outside the screen gives
// the available area's edge on that axis (both outside: the system's place);
// no size gives `newPlayerClient`, a size too small `minimumClient`, the
// smallest client area that holds the table with the menu and the status
// bar. The window is
// then kept inside the available area, smaller and moved as needed; only a
// screen too small for the smallest table leaves it sticking out, from the
// available area's top-left corner. A window that fits opens exactly as
// stored.
OpeningPlacement OpeningFor(const StoredPlacement& stored, const ScreenArea& screen,
                            QSize minimumClient, QSize newPlayerClient);

// What is stored at exit: `normalFrame` is the normal state's outer
// geometry, frame included, in logical pixels.
StoredPlacement StoredFor(const QRect& normalFrame, bool maximized);

// The window's own part: a window manager frames the window only once it is
// shown, so the stored outer size waits for the frame, and the frame of the
// normal state is kept for the placement stored at exit.
class WindowPlacement {
 public:
  void AwaitFrame(const OpeningPlacement& opening) { pendingOuterSize_ = opening.outerSize; }

  // A frame seen while the window is in its normal state. Returns the client
  // size that gives the awaited outer size, the first time a frame is seen;
  // a null frame (no window manager, or not yet framed) tells nothing.
  std::optional<QSize> NoteFrame(const QMargins& frame);

  // The normal state's outer geometry, from its client geometry.
  QRect NormalFrame(const QRect& normalGeometry) const {
    return normalGeometry.marginsAdded(normalFrame_);
  }

 private:
  QSize pendingOuterSize_;
  QMargins normalFrame_;
};

}  // namespace tavik
