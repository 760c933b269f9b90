#pragma once
// The help's page: a text browser whose pages name the menu's shortcuts as
// the menu has them, and which a screen reader reads as a document with a
// caret, line by line.

#include <QTextBrowser>

namespace tavik {

class HelpBrowser final : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  // Tab and Shift+Tab choose the next or the previous link by selecting it,
  // and Qt tells nobody: a screen reader is told of the selection and the
  // caret, and so says the link's words.
  bool focusNextPrevChild(bool next) override;
};

// The page's own accessible object instead of Qt's one label; before the
// first page is made, once per program.
void InstallHelpPageAccessibility();

}  // namespace tavik
