#pragma once
// Answers the modal windows a command opens, one step per window, in the
// order they come up: each step names the window it expects (its title) and
// what to do with it. A window that no step expects is closed after a while
// and noted, and so is one that its step left open, so that a wrong window
// or a step that misses fails the test instead of hanging it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavik::testing {

// How long a modal window may stay up unanswered before a test closes it.
constexpr int kModalPatienceMs = 5000;

// Closes a modal window whatever it is: a message box without an Escape
// button refuses a plain close.
inline void ForceClose(QWidget* modal) {
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

struct ModalStep {
  QString title;
  std::function<void(QWidget&)> act;
};

class ModalScript {
 public:
  explicit ModalScript(std::vector<ModalStep> steps) : steps_(std::move(steps)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }
  ~ModalScript() {
    for (const std::string& title : leftOpen)
      ADD_FAILURE() << "the step for \"" << title << "\" left it open";
  }

  bool AllDone() const { return next_ == steps_.size(); }
  // Titles of the windows acted on, of those nobody expected, and of those a
  // step left open.
  std::vector<std::string> seen;
  std::vector<std::string> unexpected;
  std::vector<std::string> leftOpen;

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      up_.invalidate();
      return;
    }
    if (modal != last_ && !AllDone() && modal->windowTitle() == steps_[next_].title) {
      last_ = modal;
      up_.start();
      seen.push_back(modal->windowTitle().toStdString());
      // The act may open the next window: it runs from the event loop, not
      // from inside this timer, so that the timer keeps looking meanwhile.
      QTimer::singleShot(0, modal, [modal, act = steps_[next_++].act] { act(*modal); });
      return;
    }
    if (!up_.isValid()) up_.start();
    if (up_.elapsed() < kModalPatienceMs) return;
    (modal == last_ ? leftOpen : unexpected).push_back(modal->windowTitle().toStdString());
    ForceClose(modal);
    up_.invalidate();
  }

  std::vector<ModalStep> steps_;
  size_t next_ = 0;
  QPointer<QWidget> last_;
  QElapsedTimer up_;  // since the window now on top came up or was acted on
  QTimer timer_;
};

}  // namespace tavik::testing
