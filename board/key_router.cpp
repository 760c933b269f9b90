#include "board/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "board/key_translation.h"
#include "board/table_widget.h"

namespace tavik {

KeyRouter::KeyRouter(QWidget& window, TableWidget& table, std::function<void()> help)
    : window_(window), table_(table), help_(std::move(help)) {
  qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter() { qApp->removeEventFilter(this); }

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  // Keys meant for an open menu, a dialog or another window are theirs.
  if (widget == nullptr || widget->window() != &window_ || QApplication::activePopupWidget() ||
      QApplication::activeModalWidget())
    return false;
  if (closed_) return true;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.key() == Qt::Key_F1) help_();
  if (const int code = VirtualKeyCode(key); code != 0) table_.KeyDown(code);
  return true;
}

}  // namespace tavik
