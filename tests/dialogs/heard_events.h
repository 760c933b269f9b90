#pragma once
// What an assistive technology hears from the dialogs: while a Listening
// lives, QAccessible says a listener is there and every event the dialogs
// tell is kept, with what its object said at that moment.

#include <QAccessible>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

#include "dialogs/assistive_events.h"

namespace tavik::testing {

struct HeardEvent {
  QAccessible::Event type;
  std::string who;  // the widget's object name, or "picBorder/3" for its item 3
  std::string name;
  std::string description;
  QAccessible::Role role;
  QAccessible::State state;
  bool checkedChanged = false;  // a state change event's checked state
};

inline std::vector<HeardEvent>& HeardEvents() {
  static std::vector<HeardEvent> heard;
  return heard;
}

inline std::string WhoOf(QAccessibleInterface& item) {
  if (item.object() != nullptr) return item.object()->objectName().toStdString();
  QAccessibleInterface* parent = item.parent();
  if (parent == nullptr || parent->object() == nullptr) return "(unknown)";
  return parent->object()->objectName().toStdString() + "/" +
         std::to_string(parent->indexOfChild(&item));
}

inline void RecordHeard(QAccessibleEvent* event) {
  QAccessibleInterface* item = event->accessibleInterface();
  if (item == nullptr) return;
  HeardEvent heard{event->type(),
                   WhoOf(*item),
                   item->text(QAccessible::Name).toStdString(),
                   item->text(QAccessible::Description).toStdString(),
                   item->role(),
                   item->state()};
  if (event->type() == QAccessible::StateChanged)
    heard.checkedChanged =
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
  HeardEvents().push_back(heard);
}

class Listening {
 public:
  Listening() {
    RecordDialogEvents(RecordHeard);
    QAccessible::setActive(true);
    HeardEvents().clear();
  }
  ~Listening() {
    QAccessible::setActive(false);
    RecordDialogEvents(nullptr);
    HeardEvents().clear();
  }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

  void Forget() { HeardEvents().clear(); }
  // What was heard of one widget or item, in order.
  std::vector<HeardEvent> Of(const std::string& who) const {
    std::vector<HeardEvent> heard;
    for (const HeardEvent& event : HeardEvents())
      if (event.who == who) heard.push_back(event);
    return heard;
  }
  // The kinds of event heard of one widget or item, in order.
  std::vector<QAccessible::Event> TypesOf(const std::string& who) const {
    std::vector<QAccessible::Event> types;
    for (const HeardEvent& event : Of(who)) types.push_back(event.type);
    return types;
  }
  // The words the dialog announced, in order: each a notification of its
  // own status bar shown.
  std::vector<std::string> Announced() const {
    std::vector<std::string> words;
    for (const HeardEvent& event : HeardEvents())
      if (event.who.rfind("announcements/", 0) == 0 && event.type == QAccessible::ObjectShow &&
          event.role == QAccessible::Notification)
        words.push_back(event.name);
    return words;
  }
};

}  // namespace tavik::testing
