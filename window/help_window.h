#pragma once
// The program's help: HTML pages carried in the resources, shown in a window
// of their own beside the table, with Back, Forward and Home like a browser.
// Escape closes it; it opens again at the size it had, across runs. The page
// has a caret that the arrow keys move, so that a screen reader reads it line
// by line, and Tab goes from link to link, Enter follows one.

#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QTextBrowser>
#include <QWidget>
#include <optional>

#include "persist/settings_io.h"

class QAction;

namespace tavik {

class SettingsStore;

// The help window's size in logical pixels: the stored one, kept inside the
// screen's available area; the default one when nothing usable is stored
// (missing, damaged, or smaller than the window can be).
QSize HelpOpeningSize(const std::optional<HelpWindowSize>& stored, QSize available);

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kDefaultSize{640, 560};
  static constexpr QSize kMinimumSize{320, 240};

  // `store` keeps the window's size from one run to the next.
  explicit HelpWindow(SettingsStore& store, QWidget* parent = nullptr);

  // Opens the help at its first topic; when it is already open, only brings
  // it to the front at the page it shows.
  void Open();

  QTextBrowser& Browser() { return *browser_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // An action of the window by its object name and its caption.
  QAction* AddAction(const char* name, const QString& caption, const QList<QKeySequence>& keys);
  void StoreSize();

  SettingsStore& store_;
  QTextBrowser* browser_ = nullptr;
  QSize storedSize_;  // what the store holds, so an unchanged size is not written again
};

}  // namespace tavik
