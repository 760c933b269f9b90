#include "window/view_choices.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

#include "kit/keyboard_return.h"
#include "kit/message_boxes.h"
#include "persist/settings_io.h"
#include "telling/speak_game.h"
#include "window/main_menu.h"
#include "window/status_panel.h"

namespace tavik {
namespace {

// How long the status bar tells why the game is no longer spoken.
constexpr int kToldFor = 10000;

}  // namespace

ViewChoices::ViewChoices(QMainWindow& window, SettingsStore& store, WindowPreferences& preferences,
                         MainMenu& menu, StatusPanel& status, TableNarration& narration,
                         ViewChoiceHooks hooks)
    : window_(window),
      store_(store),
      preferences_(preferences),
      menu_(menu),
      status_(status),
      narration_(narration),
      hooks_(std::move(hooks)) {
  QObject::connect(&menu_.Menu(MenuOf::View), &QMenu::aboutToShow, &window_,
                   [this] { OfferSpeakGame(menu_.Item(Command::SpeakGame)); });
}

void ViewChoices::Change(bool WindowPreferences::*choice) {
  WindowPreferences changed = preferences_;
  changed.*choice = !(changed.*choice);
  if (WriteViewChoices(store_, changed)) {
    preferences_.*choice = changed.*choice;
  } else {
    const KeyboardReturn keyboardReturn(&window_);
    ShowMessageBox(&window_, SettingsNotStoredMessage());
  }
  Apply();
  hooks_.relayoutTable();
}

void ViewChoices::Apply() {
  menu_.Item(Command::StatusBar).setChecked(preferences_.StatusBar);
  menu_.Item(Command::ZoomCards).setChecked(preferences_.ZoomCards);
  ApplySpeakGame(
      preferences_.SpeakGame, narration_, menu_.Item(Command::SpeakGame),
      [this](const QString& problem) { window_.statusBar()->showMessage(problem, kToldFor); });
  ShowStatusBar(preferences_.StatusBar);
  status_.SetShown(preferences_.StatusBar);
}

void ViewChoices::ShowStatusBar(bool shown) {
  QStatusBar* bar = window_.statusBar();
  if (bar->isVisibleTo(&window_) == shown) return;
  bar->setVisible(shown);
  if (!window_.isVisible() || !hooks_.normalWindow()) return;
  const int height = bar->sizeHint().height();
  window_.resize(window_.width(), window_.height() + (shown ? height : -height));
}

}  // namespace tavik
