#include "dialogs/slot_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "dialogs/assistive_events.h"
#include "dialogs/saved_names.h"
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
  //: A button 129 px wide that selects slot %1 (1 to 10) of the saved games.
  setText(QCoreApplication::translate("SlotButton", "Game %1").arg(slot + 1));
  setCheckable(true);
  RecordCheckedChanges(*this);
}

// A game saved without a name or a date is named without them.
void SlotButton::ShowGame(const SavedGameSlot* game) {
  const QString slot = QString::number(slot_ + 1);
  if (game == nullptr) {
    //: A slot button as a screen reader names it: slot %1 (1 to 10) holds no game, or one that
    //: cannot be read.
    SetSpokenName(
        *this,
        QCoreApplication::translate("SlotButton", "Game %1: invalid or no saved game").arg(slot));
    return;
  }
  const QString name = ShownSavedName(game->Name);
  const QString round = QString::number(game->SlotRound);
  const QString date = QString::fromStdString(game->Date);
  QString said;
  if (name.isEmpty() && date.isEmpty()) {
    //: A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the round the
    //: game was saved in.
    said = QCoreApplication::translate("SlotButton", "Game %1: round %2").arg(slot, round);
  } else if (name.isEmpty()) {
    //: A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the round the
    //: game was saved in, %3 the date it was saved.
    said = QCoreApplication::translate("SlotButton", "Game %1: round %2, saved %3")
               .arg(slot, round, date);
  } else if (date.isEmpty()) {
    //: A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the game's name,
    //: %3 the round it was saved in.
    said =
        QCoreApplication::translate("SlotButton", "Game %1: %2, round %3").arg(slot, name, round);
  } else {
    //: A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the game's name,
    //: %3 the round it was saved in, %4 the date it was saved.
    said = QCoreApplication::translate("SlotButton", "Game %1: %2, round %3, saved %4")
               .arg(slot, name, round, date);
  }
  SetSpokenName(*this, said);
}

}  // namespace tavik
