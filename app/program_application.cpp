#include "app/program_application.h"

#include <QAccessible>
#include <QKeyEvent>

#include "board/reader_keypad.h"

namespace tavik {

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
    MarkKeypadForReader(static_cast<QKeyEvent&>(*event), event->spontaneous(),
                        QAccessible::isActive());
  return QApplication::notify(receiver, event);
}

}  // namespace tavik
