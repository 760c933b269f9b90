#include "dialogs/hall_of_fame_entry.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/frm_hall_of_fame.h"
#include "kit/message_boxes.h"

namespace tavik {

void AddHallOfFameEntry(QWidget* owner, HallOfFameTable& table, SettingsStore& store, int speed,
                        int rounds) {
  const std::optional<int> place = FamePlace(table, speed, rounds);
  if (!place) return;
  // A cancelled box gives no name either; the name is kept as typed. The
  // name offered for none, left as it was, is stored in English.
  std::string name = ShowInputBox(owner, HallOfFameNameRequest());
  if (name.empty() || QString::fromStdString(name) == ShownFameName(kAnonymousName))
    name = kAnonymousName;
  EnterFame(table, *place, {name, static_cast<int16_t>(speed), static_cast<int16_t>(rounds)});
  // The entry stays in the table for this run either way; the person is told
  // that it is not stored.
  if (!SaveHallOfFame(store, table)) ShowMessageBox(owner, HallOfFameNotSavedMessage());
  FrmHallOfFame dialog(table, store, owner);
  dialog.exec();
}

}  // namespace tavik
