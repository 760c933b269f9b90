#include "kit/assistive_listening.h"

#include <QAccessible>

namespace tavik {
namespace {

class ListeningObserver final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override { active_ = active; }
  bool Active() const { return active_; }

 private:
  bool active_ = QAccessible::isActive();
};

ListeningObserver& Listening() {
  static ListeningObserver observer;
  return observer;
}

}  // namespace

void FollowAssistiveListening() {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installActivationObserver(&Listening());
    return true;
  }();
}

bool AssistiveTechnologyListens() { return QAccessible::isActive() || Listening().Active(); }

}  // namespace tavik
