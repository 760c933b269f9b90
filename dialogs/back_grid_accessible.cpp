#include "dialogs/back_grid_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include <array>

#include "dialogs/deck_grid.h"
#include "dialogs/frm_deck.h"
#include "kit/leaf_accessible.h"

namespace tavik {
namespace {

// The grid's own text: an item and the grid name a back alike.
QString BackItemName(int back) {
  //: A card back of the deck dialog, 1 to 12, as a screen reader names it.
  return QCoreApplication::translate("BackGrid", "Back %1").arg(back + 1);
}

class BackItemAccessible final : public LeafAccessible<BackGrid>,
                                 public QAccessibleActionInterface {
 public:
  BackItemAccessible(BackGrid* grid, int back) : LeafAccessible(grid), back_(back) {}

  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? BackItemName(back_) : QString();
  }
  QRect rect() const override {
    if (widget_.isNull()) return {};
    return QRect(widget_->mapToGlobal(BackCell(back_, widget_->Columns(), widget_->CardSize())),
                 widget_->CardSize());
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    if (widget_.isNull()) return state;
    state.selected = widget_->SelectedBack() == back_;
    state.focused = state.selected && widget_->hasFocus();
    state.invisible = !widget_->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && !widget_.isNull()) widget_->HighlightBack(back_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  int back_;
};

class BackGridAccessible final : public QAccessibleWidget {
 public:
  explicit BackGridAccessible(BackGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}
  ~BackGridAccessible() override {
    for (const QAccessible::Id id : items_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return kBackCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kBackCount) return nullptr;
    QAccessible::Id& id = items_[static_cast<size_t>(index)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(new BackItemAccessible(Grid(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int back = 0; back < kBackCount; ++back)
      if (items_[static_cast<size_t>(back)] != 0 && this->child(back) == child) return back;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = Grid()->mapFromGlobal(QPoint(x, y));
    for (int back = 0; back < kBackCount; ++back)
      if (HitBack(at.x(), at.y(), back, Grid()->Columns(), Grid()->CardSize())) return child(back);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const int back = Grid()->SelectedBack();
    return Grid()->hasFocus() && back != -1 ? child(back) : nullptr;
  }

 private:
  BackGrid* Grid() const { return static_cast<BackGrid*>(widget()); }

  mutable std::array<QAccessible::Id, kBackCount> items_{};
};

}  // namespace

QAccessibleInterface* BackGridAccessibleFactory(const QString&, QObject* object) {
  auto* grid = dynamic_cast<BackGrid*>(object);
  return grid != nullptr ? new BackGridAccessible(grid) : nullptr;
}

}  // namespace tavik
