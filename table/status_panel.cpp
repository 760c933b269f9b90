#include "table/status_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/dialog_form.h"

namespace tavik {

namespace {

QLabel* StatusLabel(const char* name, const char* description, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setAccessibleDescription(QString::fromUtf8(description));
  // Card names such as "<" of a key are text, never markup.
  label->setTextFormat(Qt::PlainText);
  label->setFont(DialogFont());
  // A long text is cut rather than widening the window, and an empty line
  // keeps its height, so the bar never changes the table's size.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // One line of text with a pixel of room above and below it.
  label->setFixedHeight(label->fontMetrics().height() + 2);
  return label;
}

}  // namespace

StatusPanel::StatusPanel(QWidget* parent)
    : QWidget(parent),
      message_(StatusLabel("lblStatus", "What the game waits for", this)),
      counts_(StatusLabel("lblCounts", "The round and the cards left", this)) {
  auto* lines = new QVBoxLayout(this);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(0);
  lines->addWidget(message_);
  lines->addWidget(counts_);
}

// A label given its own text again does nothing, so an unchanged status
// costs no repaint.
void StatusPanel::Show(const StatusText& text) {
  message_->setText(QString::fromStdString(text.message));
  counts_->setText(QString::fromStdString(text.counts));
}

QString StatusPanel::Message() const { return message_->text(); }

QString StatusPanel::Counts() const { return counts_->text(); }

}  // namespace tavik
