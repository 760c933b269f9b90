#include "window/placement_keeper.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "persist/settings_io.h"
#include "persist/window_preferences.h"

namespace tavik {

PlacementKeeper::PlacementKeeper(QWidget& window, WindowPreferences& preferences)
    : window_(window), preferences_(preferences) {
  window_.installEventFilter(this);
}

bool PlacementKeeper::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize: NoteFrame(); break;
    // The window system may report a new state apart from the resize it causes.
    case QEvent::WindowStateChange: NoteState(); break;
    default: break;
  }
  return false;
}

void PlacementKeeper::Open(const TableSizes& table) {
  const StoredPlacement stored{preferences_.Maximized, preferences_.Left, preferences_.Top,
                               preferences_.Width, preferences_.Height};
  QScreen* screen = window_.screen();
  table_ = table;
  screenFit_ = FitScreen(screen->availableGeometry(), screen->devicePixelRatio(), table_);
  const OpeningPlacement opening = OpeningFor(stored, {screen->size(), screen->availableGeometry()},
                                              screenFit_.minimumClient, screenFit_.newPlayerClient);
  if (opening.position) window_.move(*opening.position);
  window_.resize(opening.clientSize);
  placement_.AwaitFrame(opening);
  if (opening.maximized) window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
}

bool PlacementKeeper::IsNormal() const {
  return !(window_.windowState() &
           (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void PlacementKeeper::NoteState() {
  if (window_.isMaximized()) {
    preferences_.Maximized = true;
  } else if (!window_.isMinimized() && !window_.isFullScreen()) {
    preferences_.Maximized = false;
  }
}

void PlacementKeeper::NoteFrame() {
  if (!window_.isVisible() || !IsNormal()) return;
  const QMargins frame = window_.windowHandle()->frameMargins();
  // The window's own frame replaces the common one the sizes were worked
  // out with.
  if (!frame.isNull()) {
    QScreen* screen = window_.screen();
    screenFit_ = FitScreen(screen->availableGeometry(), screen->devicePixelRatio(), table_, frame);
  }
  if (const auto client = placement_.NoteFrame(frame)) window_.resize(*client);
}

void PlacementKeeper::Store(SettingsStore& store) const {
  const StoredPlacement placement =
      StoredFor(placement_.NormalFrame(window_.normalGeometry()), preferences_.Maximized);
  [[maybe_unused]] const bool stored = WriteWindowPlacement(
      store, placement.maximized, placement.left, placement.top, placement.width, placement.height);
}

}  // namespace tavik
