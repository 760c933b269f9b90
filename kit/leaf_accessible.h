#pragma once
// LeafAccessible: what a screen reader's item shares when it stands for
// something a widget draws rather than for a widget (a back in the Deck
// dialog's grid, a pile of the table, the table's last announcement). The
// item lives while its widget does, is that widget's child, has no children
// of its own, and its texts are not written through it.

#include <QAccessible>
#include <QPointer>

namespace tavik {

template <typename Widget>
class LeafAccessible : public QAccessibleInterface {
 public:
  explicit LeafAccessible(Widget* widget) : widget_(widget) {}

  bool isValid() const override { return !widget_.isNull(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(widget_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<Widget> widget_;
};

}  // namespace tavik
