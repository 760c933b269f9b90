#pragma once
// The network tests' wait: the event loop runs until `done` holds, at most
// `ms` milliseconds. It waits for events rather than sleeping, so a loopback
// round trip costs what it costs, and objects deleted later go meanwhile.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

namespace tavik::testing {

inline bool RunUntil(const std::function<bool()>& done, int ms = 2000) {
  const QDeadlineTimer deadline(ms);
  QTimer wake;
  wake.start(20);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

}  // namespace tavik::testing
