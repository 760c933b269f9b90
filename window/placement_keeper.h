#pragma once
// PlacementKeeper: the main window's placement over its life, carried out
// on the window: where it opens, which state it is in, the frame the window
// manager gives it, and what is stored when it closes.

#include <QObject>
#include <QSize>

#include "window/window_placement.h"

class QWidget;

namespace tavik {

class SettingsStore;
struct WindowPreferences;

class PlacementKeeper final : public QObject {
 public:
  // Watches `window`, and keeps `preferences`' Maximized in step with its
  // state.
  PlacementKeeper(QWidget& window, WindowPreferences& preferences);

  // Places the window as stored on its screen, with room for `table`.
  void Open(const TableSizes& table);
  // How far the cards may shrink for this screen: 1 unless the screen is
  // too small for the smallest table.
  double SmallestZoom() const { return screenFit_.smallestZoom; }
  // Neither minimized, maximized nor full screen: a window that takes the
  // size it is given.
  bool IsNormal() const;
  void NoteState();
  void NoteFrame();
  // The normal state's placement, whatever the state now. Nobody asked for
  // this write and the window is going: a placement that cannot be stored
  // leaves the last one, and the next start uses that.
  void Store(SettingsStore& store) const;

 protected:
  // Sees the window's moves, resizes and changes of state before the window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  WindowPreferences& preferences_;
  WindowPlacement placement_;
  TableSizes table_;
  ScreenFit screenFit_;
};

}  // namespace tavik
