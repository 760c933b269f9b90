#include "window/status_line.h"

#include <QPainter>
#include <QStyle>

namespace tavik {

QString ShownLine(const QString& text, const QFontMetrics& metrics, int width) {
  return metrics.elidedText(text, Qt::ElideRight, width);
}

void StatusLine::SetLine(const QString& text) {
  // The same text again asks for no repaint.
  if (text == this->text()) return;
  setText(text);
  UpdateTip();
}

void StatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect room = contentsRect();
  style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                        ShownLine(text(), fontMetrics(), room.width()), foregroundRole());
}

void StatusLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  UpdateTip();
}

void StatusLine::UpdateTip() {
  const bool cut = ShownLine(text(), fontMetrics(), contentsRect().width()) != text();
  setToolTip(cut ? text() : QString());
}

}  // namespace tavik
