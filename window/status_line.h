#pragma once
// One line of the status bar. A text longer than the window is wide ends in
// "…" instead of stopping mid-word, and the whole of it is the line's tool
// tip; the label's text, which a screen reader reads, stays whole.

#include <QLabel>

namespace tavik {

// `text` as a line of `width` pixels in `metrics` shows it.
QString ShownLine(const QString& text, const QFontMetrics& metrics, int width);

class StatusLine final : public QLabel {
 public:
  using QLabel::QLabel;

  // Sets the text, and the tool tip that holds it whole while it is cut.
  void SetLine(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateTip();
};

}  // namespace tavik
