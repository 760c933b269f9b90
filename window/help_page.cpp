#include "window/help_page.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "kit/commands.h"
#include "resources/help.h"

namespace tavik {
namespace {

// The page as assistive technology sees it: a read-only document of many
// lines with a caret, which a screen reader reads line by line, word by word
// or character by character as the arrow keys move the caret. (Qt gives a
// text browser the part of one label, which is only read whole.) Offsets are
// the document's positions; each paragraph's end reads as a line break.
class HelpPageAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit HelpPageAccessible(QTextBrowser* page)
      : QAccessibleWidget(page, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Page()->toPlainText();
    return QAccessibleWidget::text(kind);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The caret and the selection (a link that Tab reached is selected).
  int cursorPosition() const override { return Page()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = Page()->textCursor();
    cursor.setPosition(Clamped(position));
    Page()->setTextCursor(cursor);
  }
  int selectionCount() const override { return Page()->textCursor().hasSelection() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    const QTextCursor cursor = Page()->textCursor();
    *start = *end = 0;
    if (index != 0 || !cursor.hasSelection()) return;
    *start = cursor.selectionStart();
    *end = cursor.selectionEnd();
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    Page()->setTextCursor(Range(start, end));
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index != 0) return;
    QTextCursor cursor = Page()->textCursor();
    cursor.clearSelection();
    Page()->setTextCursor(cursor);
  }

  int characterCount() const override {
    QTextCursor cursor(Page()->document());
    cursor.movePosition(QTextCursor::End);
    return cursor.position();
  }
  QString text(int start, int end) const override {
    QString text = Range(start, end).selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
  }
  // Lines are the lines on the screen, as the page is laid out now.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return Piece(Boundaries(offset, boundary), start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    const QPair<int, int> at = Boundaries(offset, boundary);
    if (at.first == 0) return Piece({0, 0}, start, end);
    return Piece(Boundaries(at.first - 1, boundary), start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    const QPair<int, int> at = Boundaries(offset, boundary);
    const int count = characterCount();
    if (at.second >= count) return Piece({count, count}, start, end);
    QPair<int, int> after = Boundaries(at.second, boundary);
    // A piece that ends where the next begins (a line, a word) is followed by
    // the one after the boundary.
    if (after.second == at.second) after = Boundaries(at.second + 1, boundary);
    return Piece(after, start, end);
  }

  // Places on the screen, in global coordinates.
  QRect characterRect(int offset) const override {
    const QTextCursor from = Range(offset, offset);
    const QTextCursor to = Range(offset + 1, offset + 1);
    QRect rect = Page()->cursorRect(from);
    if (to.block() == from.block() && Page()->cursorRect(to).top() == rect.top())
      rect.setRight(Page()->cursorRect(to).left());
    return rect.translated(Page()->viewport()->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inView = Page()->viewport()->mapFromGlobal(point);
    if (!Page()->viewport()->rect().contains(inView)) return -1;
    return Page()->cursorForPosition(inView).position();
  }
  void scrollToSubstring(int start, int end) override {
    const QRect first = Page()->cursorRect(Range(start, start));
    const QRect last = Page()->cursorRect(Range(end, end));
    const QRect view = Page()->viewport()->rect();
    QScrollBar* bar = Page()->verticalScrollBar();
    if (first.top() < view.top() || last.bottom() > view.bottom())
      bar->setValue(bar->value() + first.top() - view.top());
  }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QTextBrowser* Page() const { return static_cast<QTextBrowser*>(widget()); }
  int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
  QTextCursor Range(int start, int end) const {
    QTextCursor cursor(Page()->document());
    cursor.setPosition(Clamped(start));
    cursor.setPosition(Clamped(end), QTextCursor::KeepAnchor);
    return cursor;
  }
  QPair<int, int> Boundaries(int offset, QAccessible::TextBoundaryType boundary) const {
    return QAccessible::qAccessibleTextBoundaryHelper(Range(offset, offset), boundary);
  }
  QString Piece(QPair<int, int> range, int* start, int* end) const {
    *start = range.first;
    *end = range.second;
    return text(range.first, range.second);
  }
};

QAccessibleInterface* HelpPageAccessibility(const QString& /*className*/, QObject* object) {
  if (auto* page = dynamic_cast<HelpBrowser*>(object)) return new HelpPageAccessible(page);
  return nullptr;
}

}  // namespace

// The pages name the menu's shortcuts by their commands: each is shown as the
// menu has it.
// Its colours and line drawings follow the desktop's palette, light or dark.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (type == QTextDocument::StyleSheetResource) return HelpStyleSheet(palette());
  QVariant resource = QTextBrowser::loadResource(type, name);
  if (type == QTextDocument::ImageResource) {
    if (auto inked = HelpPicture(name, resource.toByteArray(), palette())) return *inked;
    return resource;
  }
  if (type != QTextDocument::HtmlResource) return resource;
  return WithShortcuts(QString::fromUtf8(resource.toByteArray()));
}

bool HelpBrowser::focusNextPrevChild(bool next) {
  const QTextCursor before = textCursor();
  const bool moved = QTextBrowser::focusNextPrevChild(next);
  const QTextCursor after = textCursor();
  if (hasFocus() && (after.position() != before.position() || after.anchor() != before.anchor())) {
    QAccessibleTextSelectionEvent selection(this, after.selectionStart(), after.selectionEnd());
    selection.setCursorPosition(after.position());
    QAccessible::updateAccessibility(&selection);
    QAccessibleTextCursorEvent caret(this, after.position());
    QAccessible::updateAccessibility(&caret);
  }
  return moved;
}

void InstallHelpPageAccessibility() {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(HelpPageAccessibility);
    return true;
  }();
}

}  // namespace tavik
