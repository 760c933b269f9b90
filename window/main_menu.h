#pragma once
// MainMenu: the menu bar, built once from the command table. Each
// command's item is kept by its command; a triggered item runs its command.

#include <array>
#include <functional>

#include "kit/commands.h"
#include "window/command_states.h"

class QAction;
class QMenu;
class QMenuBar;

namespace tavik {

class MainMenu {
 public:
  MainMenu(QMenuBar& bar, const std::function<void(Command)>& run);

  QAction& Item(Command command) const { return *items_[static_cast<size_t>(command)]; }
  QMenu& Menu(MenuOf menu) const { return *menus_[static_cast<size_t>(menu)]; }
  void Enable(const CommandStates& enabled);

 private:
  std::array<QAction*, kCommandCount> items_{};
  std::array<QMenu*, 4> menus_{};  // indexed by MenuOf
};

}  // namespace tavik
