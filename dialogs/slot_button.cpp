#include "dialogs/slot_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

#include "dialogs/assistive_events.h"
#include "engine/saved_game.h"

namespace tavik {
namespace {

// A radio button that is a push button on screen: checkable, checked while
// its slot is selected, toggled as Qt's own buttons are.
class SlotButtonAccessible final : public QAccessibleWidget {
 public:
  explicit SlotButtonAccessible(SlotButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != toggleAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (widget()->isEnabled()) Button()->toggle();
  }

 private:
  SlotButton* Button() const { return static_cast<SlotButton*>(widget()); }
};

QAccessibleInterface* SlotButtonAccessibleFactory(const QString&, QObject* object) {
  auto* button = dynamic_cast<SlotButton*>(object);
  return button != nullptr ? new SlotButtonAccessible(button) : nullptr;
}

}  // namespace

// Qt keeps the first accessible object made for a widget, and a caption
// set while a plain push button is being made would make Qt's own: the
// caption comes once this button is one.
SlotButton::SlotButton(int slot, QWidget* parent) : QPushButton(parent), slot_(slot) {
  static const bool accessibleButtons = [] {
    QAccessible::installFactory(SlotButtonAccessibleFactory);
    return true;
  }();
  Q_UNUSED(accessibleButtons);
  setText(QStringLiteral("Game %1").arg(slot + 1));
  setCheckable(true);
  RecordCheckedChanges(*this);
}

void SlotButton::ShowGame(const SavedGameSlot* game) {
  QString name = QStringLiteral("Game %1: ").arg(slot_ + 1);
  if (game == nullptr) {
    name += QStringLiteral("invalid or no saved game");
  } else {
    QStringList parts;
    if (!game->Name.empty()) parts << QString::fromStdString(game->Name);
    parts << QStringLiteral("round %1").arg(game->SlotRound);
    if (!game->Date.empty()) parts << QStringLiteral("saved ") + QString::fromStdString(game->Date);
    name += parts.join(QStringLiteral(", "));
  }
  SetSpokenName(*this, name);
}

}  // namespace tavik
