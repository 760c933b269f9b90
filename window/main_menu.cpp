#include "window/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace tavik {
namespace {

struct MenuEntry {
  MenuOf menu;
  const char* name;
  const char* caption;
};

// The menu bar's titles, translated where they are shown; the letter after &
// is a menu's Alt key, which no other menu may have.
constexpr std::array kMenus = {
    //: Menu bar title: the menu of the game's commands. The letter after & opens it with Alt:
    //: not R, T or C, which are Alt keys of View commands
    MenuEntry{MenuOf::Game, "mnuFile", QT_TRANSLATE_NOOP("MainMenu", "&Game")},
    //: Menu bar title: the menu of what the window shows and says aloud. The letter after &
    //: opens it with Alt: not R, T or C, which are Alt keys of View commands
    MenuEntry{MenuOf::View, "mnuView", QT_TRANSLATE_NOOP("MainMenu", "&View")},
    //: Menu bar title: the menu of games across two machines. The letter after & opens it with
    //: Alt: not R, T or C, which are Alt keys of View commands
    MenuEntry{MenuOf::Network, "mnuNetwork", QT_TRANSLATE_NOOP("MainMenu", "&Network")},
    //: Menu bar title. The letter after & opens it with Alt: not R, T or C, which are Alt keys
    //: of View commands
    MenuEntry{MenuOf::Help, "mnuHelp", QT_TRANSLATE_NOOP("MainMenu", "&Help")},
};

// A shortcut the window sees itself stands beside the caption instead.
QString CaptionOf(const CommandEntry& entry) {
  const QString caption = CaptionText(entry.command);
  if (entry.boundToItem) return caption;
  return caption + QStringLiteral("     ") + ShortcutText(entry.command);
}

}  // namespace

MainMenu::MainMenu(QMenuBar& bar, const std::function<void(Command)>& run) {
  for (const MenuEntry& entry : kMenus) {
    QMenu* menu = bar.addMenu(QCoreApplication::translate("MainMenu", entry.caption));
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
