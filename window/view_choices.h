#pragma once
// ViewChoices: the View menu's choices, stored, checked in the menu and
// carried out: the status bar shown or hidden, the cards zoomed to the
// window, the game spoken.

#include <functional>

#include "persist/window_preferences.h"

class QMainWindow;

namespace tavik {

class MainMenu;
class SettingsStore;
class StatusPanel;
class TableNarration;

struct ViewChoiceHooks {
  std::function<bool()> normalWindow;
  // Lays the table out again, also when its gaps come out the same.
  std::function<void()> relayoutTable;
};

class ViewChoices {
 public:
  ViewChoices(QMainWindow& window, SettingsStore& store, WindowPreferences& preferences,
              MainMenu& menu, StatusPanel& status, TableNarration& narration,
              ViewChoiceHooks hooks);

  // Turns one choice over and stores it. A choice that cannot be stored is
  // not taken: the person is told, and the menu and the window stay as they
  // were.
  void Change(bool WindowPreferences::*choice);
  // The menu's check marks and the window follow the choices.
  void Apply();

 private:
  // A normal window grows or shrinks by the bar, so that the table keeps its
  // size and every figure of its layout; a maximized one cannot.
  void ShowStatusBar(bool shown);

  QMainWindow& window_;
  SettingsStore& store_;
  WindowPreferences& preferences_;
  MainMenu& menu_;
  StatusPanel& status_;
  TableNarration& narration_;
  ViewChoiceHooks hooks_;
};

}  // namespace tavik
