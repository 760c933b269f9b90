#include "table/help_window.h"

#include "resources/help.h"
#include "resources/pictures.h"

namespace tavik {

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
  // A window of its own even when the table owns it, so it can stay open
  // beside the game and closes with it.
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("Tavik Spit Help"));
  setWindowIcon(ProgramIcon());
  setOpenExternalLinks(true);
  resize(640, 560);
}

void HelpWindow::ShowStartPage() {
  setSource(HelpStartPage());
  show();
  raise();
  activateWindow();
}

}  // namespace tavik
