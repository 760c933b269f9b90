#include "window/help_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "kit/language.h"
#include "persist/settings_store.h"
#include "resources/help.h"
#include "resources/pictures.h"
#include "window/help_page.h"
#include "window/window_placement.h"

namespace tavik {

QSize HelpOpeningSize(const std::optional<HelpWindowSize>& stored, QSize available) {
  QSize size = HelpWindow::kDefaultSize;
  if (stored) {
    const QSize storedSize(PixelsFromFormUnits(stored->width), PixelsFromFormUnits(stored->height));
    const QSize& least = HelpWindow::kMinimumSize;
    if (storedSize.width() >= least.width() && storedSize.height() >= least.height())
      size = storedSize;
  }
  return size.boundedTo(available);
}

HelpWindow::HelpWindow(SettingsStore& store, QWidget* parent) : QWidget(parent), store_(store) {
  // The page's own accessible object instead of Qt's one label, installed
  // before the first page is made.
  InstallHelpPageAccessibility();
  browser_ = new HelpBrowser(this);
  // A window of its own even when the table owns it, so it can stay open
  // beside the game and closes with it.
  setWindowFlag(Qt::Window);
  //: The help window's title
  setWindowTitle(tr("Tavik Spit Help"));
  setWindowIcon(ProgramIcon());
  setMinimumSize(kMinimumSize);

  auto* toolBar = new QToolBar(this);
  toolBar->setMovable(false);
  toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  //: Heard by a screen reader: the help window's bar of Back, Forward and Home
  toolBar->setAccessibleName(tr("Help navigation"));
  // A browser's keys; Backspace too, which browsers long took for Back.
  //: The help window's button, as a web browser's: the page shown before
  QAction* back = AddAction("Back", tr("Back"), {Qt::ALT | Qt::Key_Left, Qt::Key_Backspace});
  //: The help window's button, as a web browser's
  QAction* forward = AddAction("Forward", tr("Forward"), {Qt::ALT | Qt::Key_Right});
  //: The help window's button, as a web browser's: the help's first page
  QAction* home = AddAction("Home", tr("Home"), {Qt::ALT | Qt::Key_Home});
  // The desktop's own browser pictures where it has them.
  back->setIcon(
      QIcon::fromTheme(QStringLiteral("go-previous"), style()->standardIcon(QStyle::SP_ArrowBack)));
  forward->setIcon(
      QIcon::fromTheme(QStringLiteral("go-next"), style()->standardIcon(QStyle::SP_ArrowForward)));
  home->setIcon(
      QIcon::fromTheme(QStringLiteral("go-home"), style()->standardIcon(QStyle::SP_DirHomeIcon)));
  for (QAction* action : {back, forward, home}) {
    toolBar->addAction(action);
    QWidget* button = toolBar->widgetForAction(action);
    button->setObjectName(action->objectName());
    button->setAccessibleName(action->text());
    button->setAccessibleDescription(action->shortcut().toString(QKeySequence::NativeText));
  }
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(home, &QAction::triggered, browser_, &QTextBrowser::home);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  //: The help window's command of Escape: closes the window
  QAction* close = AddAction("Close", tr("Close"), {Qt::Key_Escape});
  connect(close, &QAction::triggered, this, &QWidget::close);

  browser_->setObjectName(QStringLiteral("Page"));
  //: Heard by a screen reader: the help window's page
  browser_->setAccessibleName(tr("Help page"));
  // A caret the arrow keys move, as in a document: a screen reader then reads
  // the page line by line, word by word, and Tab still goes from link to link.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  browser_->setOpenExternalLinks(true);
  browser_->setSource(HelpStartPage(SpokenLanguage()));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolBar);
  layout->addWidget(browser_);

  const std::optional<HelpWindowSize> stored = ReadHelpWindowSize(store_);
  if (stored) storedSize_ = QSize(stored->width, stored->height);
  resize(HelpOpeningSize(stored, screen()->availableGeometry().size()));
}

QAction* HelpWindow::AddAction(const char* name, const QString& caption,
                               const QList<QKeySequence>& keys) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  addAction(action);
  return action;
}

void HelpWindow::Open() {
  if (!isVisible()) {
    browser_->setSource(HelpStartPage(SpokenLanguage()));
    // The caret at the top, where a screen reader starts reading; the page
    // may have been open before, with the caret further down.
    browser_->setTextCursor(QTextCursor(browser_->document()));
    show();
    browser_->setFocus(Qt::OtherFocusReason);
  }
  raise();
  activateWindow();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  StoreSize();
  QWidget::closeEvent(event);
}

// Nobody asked for this write: a size that cannot be stored is only lost,
// and the help opens at the last stored size next time.
void HelpWindow::StoreSize() {
  const QSize size(FormUnitsFromPixels(width()), FormUnitsFromPixels(height()));
  if (size == storedSize_) return;
  if (WriteHelpWindowSize(store_, {size.width(), size.height()})) storedSize_ = size;
}

}  // namespace tavik
