#pragma once
// The words a dialog says as one of its values changes (a picture's new
// choice, a scroll bar's value in words, a key list's new key), for a screen
// reader: Orca does not speak a control's changed name or description as
// Qt 6.4's bridge sends them (without their text). Each announcement is a
// notification in a status bar of the dialog's own, which has no size and
// draws nothing: Orca reads such a notification whole, without a role word,
// as it reads the main window's announcements.

class QString;
class QWidget;

namespace tavik {

// Says `words` in the dialog that `control` is in, when the control has the
// keyboard focus (the player changed it himself) and an assistive technology
// listens.
void AnnounceInDialog(QWidget& control, const QString& words);

}  // namespace tavik
