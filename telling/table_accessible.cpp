#include "telling/table_accessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

#include "board/table_layout.h"
#include "board/table_widget.h"
#include "engine/game.h"
#include "kit/assistive_listening.h"
#include "kit/leaf_accessible.h"
#include "kit/notification_accessible.h"
#include "telling/table_words.h"

namespace tavik {
namespace {

// The live text follows the piles in the list.

// The top player's rows, the middle row from left to right (Player 2's draw
// pile, the left and right play piles, Player 1's draw pile), the bottom
// player's rows: a row by its face-up pile, where the cursor stands.
// clang-format off
constexpr std::array<int, kTableItemCount> kItemPiles = {
    RowPile(1, 0, 1), RowPile(1, 1, 1), RowPile(1, 2, 1), RowPile(1, 3, 1), RowPile(1, 4, 1),
    1, kPlayPile2, kPlayPile1, 0,
    RowPile(0, 0, 1), RowPile(0, 1, 1), RowPile(0, 2, 1), RowPile(0, 3, 1), RowPile(0, 4, 1)};
// clang-format on

AccessibleEventRecorder recorder = nullptr;

void Notify(QAccessibleEvent& event) {
  if (recorder != nullptr) recorder(&event);
  QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* TableAccessibleFactory(const QString&, QObject* object) {
  auto* table = qobject_cast<TableWidget*>(object);
  return table != nullptr ? new TableAccessible(table) : nullptr;
}

int IndexOfPile(int pile) {
  if (PileKind(pile) == kKindRow) pile = RowPile(PileOwner(pile), PileRow(pile), 1);
  const auto found = std::find(kItemPiles.begin(), kItemPiles.end(), pile);
  return found == kItemPiles.end() ? -1 : static_cast<int>(found - kItemPiles.begin());
}

// The area a pile covers in the layout's pixels, from its bottom card to its
// top card; a row's face-down and face-up cards together.
QRect PileArea(const Game& game, const TableLayout& layout, int pile) {
  const auto area = [&](int p) {
    const Position bottom = layout.PileOrigin(game, p);
    const Position top = layout.CardPos(game, p, -1);
    return QRect(QPoint(std::min(bottom.x, top.x), std::min(bottom.y, top.y)),
                 QPoint(std::max(bottom.x, top.x) + layout.CardWidth - 1,
                        std::max(bottom.y, top.y) + layout.CardHeight - 1));
  };
  if (PileKind(pile) != kKindRow) return area(pile);
  return area(pile - 1) | area(pile);
}

class PileAccessible final : public LeafAccessible<TableWidget> {
 public:
  PileAccessible(TableWidget* table, int pile) : LeafAccessible(table), pile_(pile) {}

  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || widget_.isNull()) return {};
    return QString::fromStdString(PileName(widget_->GameState(), pile_));
  }
  QRect rect() const override {
    if (widget_.isNull()) return {};
    const QRect area = PileArea(widget_->GameState(), widget_->Layout(), pile_);
    const double zoom = widget_->Zoom();
    const QRect inWidget =
        QRectF(area.x() * zoom, area.y() * zoom, area.width() * zoom, area.height() * zoom)
            .toAlignedRect();
    return QRect(widget_->mapToGlobal(inWidget.topLeft()), inWidget.size());
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    if (widget_.isNull()) return state;
    const Game& game = widget_->GameState();
    if (PileKind(pile_) == kKindRow) {
      state.selectable = true;
      state.selected = game.SelectedRow[PileOwner(pile_)] == PileRow(pile_);
    }
    const TableAccessible* list = TableAccessible::Of(*widget_);
    state.focused = list != nullptr && widget_->hasFocus() && list->FocusPile() == pile_;
    state.invisible = !widget_->isVisible();
    return state;
  }

 private:
  int pile_;
};

// One of the ring of announcements: its name and its text, the words of the
// announcement it last carried. Each announcement takes the next of the
// ring, so two in a row are two objects and a screen reader that asks for
// the words afterwards still finds each one's own; a changed text carries
// its words too. The ring stands in its home, the status bar's panel, where
// Orca reads a notification without a role word; without a home, in the
// table.
class AnnouncementAccessible final : public NotificationAccessible<TableWidget> {
 public:
  AnnouncementAccessible(TableWidget* table, int slot)
      : NotificationAccessible(table), slot_(slot) {}

  QAccessibleInterface* parent() const override {
    QWidget* home = AnnouncementHome();
    return QAccessible::queryAccessibleInterface(home != nullptr ? home : widget_.data());
  }
  QAccessible::State state() const override {
    QAccessible::State state = NotificationAccessible::state();
    state.invisible = widget_.isNull() || !widget_->isVisible();
    return state;
  }

 private:
  QString Words() const override {
    if (widget_.isNull()) return {};
    const TableAccessible* list = TableAccessible::Of(*widget_);
    return list != nullptr ? list->AnnouncementWords(slot_) : QString();
  }

  int slot_;
};

}  // namespace

TableAccessible::TableAccessible(TableWidget* table)
    : QAccessibleWidget(table, QAccessible::Client), focus_(table->GameState()) {
  const Game& game = table->GameState();
  for (int i = 0; i < kTableItemCount; ++i)
    names_[static_cast<size_t>(i)] = QString::fromStdString(PileName(game, kItemPiles[i]));
}

TableAccessible::~TableAccessible() {
  for (const QAccessible::Id id : items_)
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

void InstallTableAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(TableAccessibleFactory);
    FollowAssistiveListening();
    return true;
  }();
  Q_UNUSED(installed);
}

void RecordTableEvents(AccessibleEventRecorder eventRecorder) { recorder = eventRecorder; }

TableAccessible* TableAccessible::Of(TableWidget& table) {
  if (!AssistiveTechnologyListens()) return nullptr;
  return dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&table));
}

TableWidget* TableAccessible::Table() const { return static_cast<TableWidget*>(widget()); }

namespace {

QPointer<QWidget>& Home() {
  static QPointer<QWidget> home;
  return home;
}

}  // namespace

void SetAnnouncementHome(QWidget* home) { Home() = home; }
QWidget* AnnouncementHome() { return Home(); }

int TableAccessible::childCount() const {
  return kTableItemCount + (AnnouncementHome() == nullptr ? kAnnouncementSlots : 0);
}

QAccessibleInterface* TableAccessible::child(int index) const {
  if (index >= kTableItemCount && AnnouncementHome() != nullptr) return nullptr;
  return Item(index);
}

QAccessibleInterface* TableAccessible::Item(int index) const {
  if (index < 0 || index >= kTableItemCount + kAnnouncementSlots) return nullptr;
  QAccessible::Id& id = items_[static_cast<size_t>(index)];
  if (id == 0) {
    QAccessibleInterface* item =
        index >= kTableItemCount ? static_cast<QAccessibleInterface*>(
                                       new AnnouncementAccessible(Table(), index - kTableItemCount))
                                 : new PileAccessible(Table(), kItemPiles[index]);
    id = QAccessible::registerAccessibleInterface(item);
  }
  return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* TableAccessible::AnnouncementItem(int slot) const {
  return Item(kTableItemCount + slot);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i)
    if (items_[static_cast<size_t>(i)] != 0 && Item(i) == child) return i;
  return -1;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
  for (int i = 0; i < kTableItemCount; ++i)
    if (Item(i)->rect().contains(x, y)) return Item(i);
  return nullptr;
}

int TableAccessible::FocusPile() const { return focus_.Pile(Table()->GameState()); }

QAccessibleInterface* TableAccessible::focusChild() const {
  const int index = IndexOfPile(FocusPile());
  return Table()->hasFocus() && index != -1 ? Item(index) : nullptr;
}

QString TableAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    //: What a screen reader calls the table the cards lie on, as a whole.
    return QCoreApplication::translate("TableAccessible", "Card table");
  }
  return QAccessibleWidget::text(t);
}

void TableAccessible::FollowCursor() {
  if (focus_.Follow(Table()->GameState())) FocusCursorPile();
}

void TableAccessible::FocusCursorPile() {
  focus_.Follow(Table()->GameState());
  if (!Table()->hasFocus()) return;
  const int index = IndexOfPile(FocusPile());
  if (index == -1) return;
  // The pile's words may have changed with the move: said fresh.
  names_[static_cast<size_t>(index)] = Item(index)->text(QAccessible::Name);
  QAccessibleEvent focus(Item(index), QAccessible::Focus);
  Notify(focus);
}

void TableAccessible::UpdateNames() {
  const Game& game = Table()->GameState();
  for (int i = 0; i < kTableItemCount; ++i) {
    const QString name = QString::fromStdString(PileName(game, kItemPiles[i]));
    QString& known = names_[static_cast<size_t>(i)];
    if (name == known) continue;
    known = name;
    QAccessibleEvent changed(Item(i), QAccessible::NameChanged);
    Notify(changed);
  }
}

void TableAccessible::Announce(const QString& text) {
  next_ = (next_ + 1) % kAnnouncementSlots;
  QString& words = announcements_[static_cast<size_t>(next_)];
  const QString before = words;
  words = text;
  announcement_ = text;
  QAccessibleInterface* item = AnnouncementItem(next_);
  QAccessibleEvent changed(item, QAccessible::NameChanged);
  Notify(changed);
  QAccessibleTextUpdateEvent replaced(item, 0, before, text);
  Notify(replaced);
  QAccessibleEvent shown(item, QAccessible::ObjectShow);
  Notify(shown);
}

}  // namespace tavik
