#pragma once
// The status bar's contents: what the game waits for on the first line, the
// round and the cards each side holds on the second. Plain labels, so screen
// readers read them as they change.

#include <QWidget>

#include "table/status_text.h"

class QLabel;

namespace tavik {

class StatusPanel : public QWidget {
  Q_OBJECT
 public:
  explicit StatusPanel(QWidget* parent = nullptr);

  void Show(const StatusText& text);
  QString Message() const;
  QString Counts() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* message_;
  QLabel* counts_;
};

}  // namespace tavik
