#pragma once
// What the dialogs tell assistive technology as their values change. Qt
// passes an event on only through an active platform bridge, which offscreen
// tests lack: a recorder set here hears every event the dialogs send, and the
// events Qt sends itself for a name, a description or a checked state the
// dialogs set through these functions.

#include <QString>

class QAbstractButton;
class QAccessibleEvent;
class QWidget;

namespace tavik {

// Whether an assistive technology listens: Qt's platform bridge is active,
// or has said it became so (QAccessible::setActive).
bool DialogListenerPresent();

// Sends the event to assistive technology, and to the recorder when one is set.
void SendDialogEvent(QAccessibleEvent& event);

// The widget's accessible name or description becomes `text`. When it
// changed, Qt tells assistive technology (NameChanged, DescriptionChanged)
// and the recorder hears the same event.
void SetSpokenName(QWidget& widget, const QString& text);
void SetSpokenDescription(QWidget& widget, const QString& text);

// Each change of the button's checked state is heard by the recorder too, as
// the state change Qt sends for it.
void RecordCheckedChanges(QAbstractButton& button);

using DialogEventRecorder = void (*)(QAccessibleEvent* event);
// nullptr: none. Setting one also starts following whether an assistive
// technology listens, so a test sets its recorder before QAccessible::setActive.
void RecordDialogEvents(DialogEventRecorder recorder);

}  // namespace tavik
