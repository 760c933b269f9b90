#include "window/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tavik {
namespace {

struct MenuEntry {
  MenuOf menu;
  const char* name;
  const char* caption;
};

constexpr std::array kMenus = {
    MenuEntry{MenuOf::Game, "mnuFile", "&Game"},
    MenuEntry{MenuOf::View, "mnuView", "&View"},
    MenuEntry{MenuOf::Network, "mnuNetwork", "&Network"},
    MenuEntry{MenuOf::Help, "mnuHelp", "&Help"},
};

// A shortcut the window sees itself stands beside the caption instead.
QString CaptionOf(const CommandEntry& entry) {
  const QString caption = QString::fromUtf8(entry.caption);
  if (entry.boundToItem) return caption;
  return caption + QStringLiteral("     ") + ShortcutText(entry.command);
}

}  // namespace

MainMenu::MainMenu(QMenuBar& bar, const std::function<void(Command)>& run) {
  for (const MenuEntry& entry : kMenus) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(entry.caption));
    menu->menuAction()->setObjectName(QString::fromUtf8(entry.name));
    menus_[static_cast<size_t>(entry.menu)] = menu;
    // Why Speak the Game is greyed.
    menu->setToolTipsVisible(entry.menu == MenuOf::View);
    for (const CommandEntry& command : Commands()) {
      if (command.menu != entry.menu) continue;
      QAction* action = menu->addAction(CaptionOf(command));
      if (command.boundToItem) action->setShortcut(Shortcut(command.command));
      action->setObjectName(QString::fromUtf8(command.name));
      action->setCheckable(command.checkable);
      QObject::connect(action, &QAction::triggered, action, [run, c = command.command] { run(c); });
      items_[static_cast<size_t>(command.command)] = action;
      if (command.separatorAfter != nullptr)
        menu->addSeparator()->setObjectName(QString::fromUtf8(command.separatorAfter));
    }
  }
}

void MainMenu::Enable(const CommandStates& enabled) {
  for (size_t i = 0; i < kCommandCount; ++i) items_[i]->setEnabled(enabled[i]);
}

}  // namespace tavik
