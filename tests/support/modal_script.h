#pragma once
// Answers the modal windows a command opens, one step per window, in the
// order they come up: each step names the window it expects (its title) and
// what to do with it. A window that no step expects is closed after a while
// and noted, so that a wrong window fails the test instead of hanging it.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavik::testing {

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

  bool AllDone() const { return next_ == steps_.size(); }
  // Titles of the windows acted on, then of those nobody expected.
  std::vector<std::string> seen;
  std::vector<std::string> unexpected;

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_) {
      waited_ = 0;
      return;
    }
    if (!AllDone() && modal->windowTitle() == steps_[next_].title) {
      last_ = modal;
      waited_ = 0;
      seen.push_back(modal->windowTitle().toStdString());
      // The act may open the next window: it runs from the event loop, not
      // from inside this timer, so that the timer keeps looking meanwhile.
      QTimer::singleShot(0, modal, [modal, act = steps_[next_++].act] { act(*modal); });
    } else if (++waited_ > 400) {
      unexpected.push_back(modal->windowTitle().toStdString());
      modal->close();
      waited_ = 0;
    }
  }

  std::vector<ModalStep> steps_;
  size_t next_ = 0;
  QPointer<QWidget> last_;
  int waited_ = 0;
  QTimer timer_;
};

}  // namespace tavik::testing
