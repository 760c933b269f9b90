#pragma once
// The program's QApplication: it sees each key before anything else does,
// the screen reader's bridge included.

#include <QApplication>

namespace tavik {

class ProgramApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tavik
