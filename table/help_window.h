#pragma once
// The program's help: HTML pages carried in the resources, shown in a window
// of their own beside the table.

#include <QTextBrowser>

namespace tavik {

class HelpWindow : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Opens the help at its first topic and brings the window to the front.
  void ShowStartPage();
};

}  // namespace tavik
