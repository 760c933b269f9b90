#pragma once
// NotificationAccessible: an announcement as a screen reader finds it (the
// table's, a dialog's): a childless notification of a widget, named by its
// words and read through a text interface nobody edits, with no caret and no
// selection. It covers nothing on the screen, so a flat review passes it by.

#include <QAccessible>
#include <QRect>
#include <QString>

#include "kit/leaf_accessible.h"

namespace tavik {

template <typename Widget>
class NotificationAccessible : public LeafAccessible<Widget>, public QAccessibleTextInterface {
 public:
  using LeafAccessible<Widget>::LeafAccessible;

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Words() : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : nullptr;
  }

  // QAccessibleTextInterface: the words, read only.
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
