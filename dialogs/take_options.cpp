#include "dialogs/take_options.h"

#include <QDialog>

#include "dialogs/options_apply.h"
#include "engine/game.h"
#include "engine/invariants.h"
#include "kit/message_boxes.h"

namespace tavik {

bool TakeOptions(QDialog& dialog, Game& game, SettingsStore& store, const OptionChoices& choices,
                 const OptionsWindowHooks& hooks) {
  const StoreChange change = OptionChanges(choices, game.settings);
  if (!change.values.empty() && !store.Apply(change)) {
    ShowMessageBox(&dialog, SettingsNotStoredMessage());
    return false;
  }
  // The options change the game in several steps, the table drawn between
  // them; it must hold together only once play resumes.
  const GameChange gameChange(game);
  ApplyOptions(game, choices, hooks);
  dialog.done(QDialog::Accepted);
  ResumeAfterOptions(game);
  return true;
}

}  // namespace tavik
