#include "dialogs/fame_places.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

#include "dialogs/assistive_events.h"
#include "kit/leaf_accessible.h"

namespace tavik {
namespace {

class PlaceAccessible final : public LeafAccessible<FamePlaces> {
 public:
  PlaceAccessible(FamePlaces* places, int place) : LeafAccessible(places), place_(place) {}

  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || widget_.isNull()) return {};
    return widget_->PlaceWords(place_);
  }
  QRect rect() const override {
    if (widget_.isNull()) return {};
    const QRect row = widget_->PlaceRect(place_);
    return QRect(widget_->mapToGlobal(row.topLeft()), row.size());
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.selectable = true;
    state.focusable = widget_.isNull() || widget_->focusPolicy() != Qt::NoFocus;
    if (widget_.isNull()) return state;
    state.selected = widget_->CurrentPlace() == place_;
    state.focused = state.selected && widget_->hasFocus();
    state.invisible = !widget_->isVisible();
    return state;
  }

 private:
  int place_;
};

class FamePlacesAccessible final : public QAccessibleWidget {
 public:
  explicit FamePlacesAccessible(FamePlaces* places)
      : QAccessibleWidget(places, QAccessible::List) {}
  ~FamePlacesAccessible() override {
    for (const QAccessible::Id id : items_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
  FamePlacesAccessible(const FamePlacesAccessible&) = delete;
  FamePlacesAccessible& operator=(const FamePlacesAccessible&) = delete;

  int childCount() const override { return kFamePlaces; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kFamePlaces) return nullptr;
    QAccessible::Id& id = items_[static_cast<size_t>(index)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(new PlaceAccessible(Places(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int place = 0; place < kFamePlaces; ++place)
      if (items_[static_cast<size_t>(place)] != 0 && this->child(place) == child) return place;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = Places()->mapFromGlobal(QPoint(x, y));
    for (int place = 0; place < kFamePlaces; ++place)
      if (Places()->PlaceRect(place).contains(at)) return child(place);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return Places()->hasFocus() ? child(Places()->CurrentPlace()) : nullptr;
  }

 private:
  FamePlaces* Places() const { return static_cast<FamePlaces*>(widget()); }

  mutable std::array<QAccessible::Id, kFamePlaces> items_{};
};

QAccessibleInterface* FamePlacesAccessibleFactory(const QString&, QObject* object) {
  auto* places = dynamic_cast<FamePlaces*>(object);
  return places != nullptr ? new FamePlacesAccessible(places) : nullptr;
}

// The item of place i, for an event.
QAccessibleInterface* PlaceItem(FamePlaces& places, int place) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&places);
  return list != nullptr ? list->child(place) : nullptr;
}

}  // namespace

FamePlaces::FamePlaces(int rowStep, int rowHeight, QWidget* parent)
    : QWidget(parent), rowStep_(rowStep), rowHeight_(rowHeight) {
  static const bool accessibleItems = [] {
    QAccessible::installFactory(FamePlacesAccessibleFactory);
    return true;
  }();
  Q_UNUSED(accessibleItems);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(DialogListenerPresent() ? Qt::TabFocus : Qt::NoFocus);
}

QRect FamePlaces::PlaceRect(int place) const {
  return QRect(0, rowStep_ * place, width(), rowHeight_);
}

void FamePlaces::SetPlaces(const std::array<QString, kFamePlaces>& words) {
  const std::array<QString, kFamePlaces> before = words_;
  words_ = words;
  if (!DialogListenerPresent()) return;
  for (int place = 0; place < kFamePlaces; ++place) {
    const auto i = static_cast<size_t>(place);
    if (words_[i] == before[i]) continue;
    QAccessibleInterface* item = PlaceItem(*this, place);
    if (item == nullptr) continue;
    QAccessibleEvent named(item, QAccessible::NameChanged);
    SendDialogEvent(named);
  }
}

void FamePlaces::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up: MoveTo(current_ - 1); break;
    case Qt::Key_Down: MoveTo(current_ + 1); break;
    case Qt::Key_Home: MoveTo(0); break;
    case Qt::Key_End: MoveTo(kFamePlaces - 1); break;
    default: QWidget::keyPressEvent(event); return;  // Enter and Escape go on to the dialog
  }
  event->accept();
}

// The first and last places stop the keys.
void FamePlaces::MoveTo(int place) {
  if (place < 0 || place >= kFamePlaces || place == current_) return;
  const int before = current_;
  current_ = place;
  if (!DialogListenerPresent()) return;
  for (const int changed : {before, place}) {
    QAccessibleInterface* item = PlaceItem(*this, changed);
    if (item == nullptr) return;
    QAccessibleEvent selection(item, QAccessible::Selection);
    SendDialogEvent(selection);
  }
  TellFocusedPlace();
}

void FamePlaces::TellFocusedPlace() {
  if (!hasFocus() || !DialogListenerPresent()) return;
  QAccessibleInterface* item = PlaceItem(*this, current_);
  if (item == nullptr) return;
  QAccessibleEvent focus(item, QAccessible::Focus);
  SendDialogEvent(focus);
}

// Qt tells the list's own focus once this event is over; the current place
// takes it over after that.
void FamePlaces::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  QMetaObject::invokeMethod(this, &FamePlaces::TellFocusedPlace, Qt::QueuedConnection);
}

}  // namespace tavik
