#pragma once
// The about box: the program's version, its copyright line and the credits
// beside a drawn portrait that talks back when clicked. Opened modally over
// the main window and closed with OK (Enter or Escape).

#include <QDialog>
#include <QString>

namespace tavik {

// "1.0.0": the program's major, minor and revision numbers.
QString ProgramVersionText();

// The credits block: five entries of a role line and a name line indented by
// eight spaces, an empty line between entries, no line feed after the last.
QString CreditsText();

class FrmAbout : public QDialog {
 public:
  explicit FrmAbout(QWidget* parent = nullptr);

 private:
  void PortraitClick();
};

}  // namespace tavik
