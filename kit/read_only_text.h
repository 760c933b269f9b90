#pragma once
// The text interface of an item a screen reader reads but nobody edits (an
// announcement): its words, with no caret and no selection, covering nothing
// on the screen.

#include <QAccessible>
#include <QRect>
#include <QString>

namespace tavik {

class ReadOnlyText : public QAccessibleTextInterface {
 public:
  QString text(int startOffset, int endOffset) const override {
    return Words().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Words().size()); }
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 protected:
  virtual QString Words() const = 0;
};

}  // namespace tavik
