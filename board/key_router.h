#pragma once
// KeyRouter: every key pressed in the main window reaches the players
// before any widget of the window sees it, as a virtual-key code on the
// table, which hands it to the session as a player's action. Tab never
// moves the focus and no widget takes a player's key for its own.

#include <QObject>
#include <functional>

class QWidget;

namespace tavik {

class TableWidget;

class KeyRouter final : public QObject {
 public:
  // Routes the keys of `window`, whose table is `table`; F1 also runs `help`.
  KeyRouter(QWidget& window, TableWidget& table, std::function<void()> help);
  ~KeyRouter() override;
  KeyRouter(const KeyRouter&) = delete;
  KeyRouter& operator=(const KeyRouter&) = delete;

  // From now on the window's keys reach nobody: keys still queued when the
  // window closed (held back during a deal) would open the help again with
  // no window left to close it, and draw without the card library.
  void Close() { closed_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  TableWidget& table_;
  std::function<void()> help_;
  bool closed_ = false;
};

}  // namespace tavik
