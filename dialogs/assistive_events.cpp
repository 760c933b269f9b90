#include "dialogs/assistive_events.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>

#include "kit/assistive_listening.h"

namespace tavik {
namespace {

DialogEventRecorder recorder = nullptr;

// An event Qt has sent itself: only the recorder still needs it.
void Record(QAccessibleEvent& event) {
  if (recorder != nullptr) recorder(&event);
}

}  // namespace

bool DialogListenerPresent() { return AssistiveTechnologyListens(); }

void SendDialogEvent(QAccessibleEvent& event) {
  Record(event);
  QAccessible::updateAccessibility(&event);
}

void SetSpokenName(QWidget& widget, const QString& text) {
  if (widget.accessibleName() == text) return;
  widget.setAccessibleName(text);
  QAccessibleEvent changed(&widget, QAccessible::NameChanged);
  Record(changed);
}

void SetSpokenDescription(QWidget& widget, const QString& text) {
  if (widget.accessibleDescription() == text) return;
  widget.setAccessibleDescription(text);
  QAccessibleEvent changed(&widget, QAccessible::DescriptionChanged);
  Record(changed);
}

void RecordCheckedChanges(QAbstractButton& button) {
  QObject::connect(&button, &QAbstractButton::toggled, &button, [&button] {
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent changed(&button, checked);
    Record(changed);
  });
}

void RecordDialogEvents(DialogEventRecorder eventRecorder) {
  FollowAssistiveListening();
  recorder = eventRecorder;
}

}  // namespace tavik
