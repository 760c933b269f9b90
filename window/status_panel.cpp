#include "window/status_panel.h"

#include <QLabel>
#include <QStatusBar>

#include "engine/game.h"
#include "kit/dialog_form.h"
#include "window/status_line.h"

namespace tavik {

namespace {

StatusLine* StatusLabel(const char* name, const QString& description, QWidget* parent) {
  auto* label = new StatusLine(parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setAccessibleDescription(description);
  // Card names such as "<" of a key are text, never markup.
  label->setTextFormat(Qt::PlainText);
  label->setFont(DialogFont());
  // A long text is cut short rather than widening the window, and an empty
  // line keeps its height, so the bar never changes the table's size.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // One line of text with a pixel of room above and below it.
  label->setFixedHeight(label->fontMetrics().height() + 2);
  return label;
}

}  // namespace

StatusPanel::StatusPanel(const Game& game, QStatusBar& bar)
    : QWidget(&bar),
      game_(game),
      //: Heard by a screen reader: the status bar's first line, which says what the game waits for
      message_(StatusLabel("lblStatus", tr("What the game waits for"), this)),
      //: Heard by a screen reader: the status bar's second line, with the round's number and
      //: how many cards each player has left
      counts_(StatusLabel("lblCounts", tr("The round and the cards left"), this)) {
  bar.addWidget(this, 1);
}

// The two lines are placed by hand: a new text then asks no layout, of the
// panel or of the window, to be worked out again.
QSize StatusPanel::sizeHint() const { return {0, message_->height() + counts_->height()}; }

QSize StatusPanel::minimumSizeHint() const { return sizeHint(); }

void StatusPanel::resizeEvent(QResizeEvent*) {
  message_->setGeometry(0, 0, width(), message_->height());
  counts_->setGeometry(0, message_->height(), width(), counts_->height());
}

void StatusPanel::SetShown(bool shown) {
  shown_ = shown;
  Refresh();
}

void StatusPanel::Refresh() {
  if (!shown_) return;
  if (refusal_ && !game_.RefusalStillHolds(*refusal_)) refusal_.reset();
  Show(GameStatusText(game_, refusal_, reader_));
  if (!note_.isEmpty()) message_->SetLine(note_);
}

// An unchanged status costs no repaint.
void StatusPanel::Show(const StatusText& text) {
  message_->SetLine(QString::fromStdString(text.message));
  counts_->SetLine(QString::fromStdString(text.counts));
}

QString StatusPanel::Message() const { return message_->text(); }

QString StatusPanel::Counts() const { return counts_->text(); }

}  // namespace tavik
