#pragma once
// Whether an assistive technology listens. Qt's platform bridge says so
// once it is active; a test without one says so with QAccessible::setActive,
// which only an activation observer hears.

namespace tavik {

// Follows QAccessible's activation from now on; once per program, before
// anything that may become active.
void FollowAssistiveListening();
// True while an assistive technology listens.
bool AssistiveTechnologyListens();

}  // namespace tavik
