#pragma once
// The main window's dialogs: each opened modal over the window, with the
// keyboard given back to it when the dialog closes, and the table shown
// again afterwards as the dialog left it.

#include <QSize>
#include <functional>
#include <optional>

#include "dialogs/frm_save_load.h"
#include "dialogs/who_plays.h"
#include "persist/hall_of_fame.h"

class QWidget;

namespace tavik {

class FrmKeys;
class Game;
class SettingsStore;

struct WindowDialogHooks {
  std::function<void()> repaintTable;
  // The row spreads changed: the table is laid out again.
  std::function<void()> relayoutTable;
  std::function<void()> setComputerInterval;
  // Who plays, and with which keys, may have changed.
  std::function<void()> gameMayHaveChanged;
};

class WindowDialogs {
 public:
  WindowDialogs(QWidget& window, Game& game, SettingsStore& store, QSize cardSize,
                HallOfFameTable hallOfFame, WindowDialogHooks hooks);

  // True when it saved or loaded.
  bool SaveLoad(SaveLoadMode mode);
  void HallOfFame();
  void Deck();
  void Options();
  // Who plays, and how fast the computer: none when cancelled.
  std::optional<WhoPlays> ChoosePlayers();
  // Made at its first showing and kept for the next.
  void Keys();
  void About();
  void AddHallOfFameEntry(int speed, int rounds);
  const HallOfFameTable& HallOfFameEntries() const { return hallOfFame_; }

 private:
  QWidget& window_;
  Game& game_;
  SettingsStore& store_;
  QSize cardSize_;
  HallOfFameTable hallOfFame_;
  WindowDialogHooks hooks_;
  FrmKeys* keys_ = nullptr;
};

}  // namespace tavik
