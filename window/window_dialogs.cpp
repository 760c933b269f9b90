#include "window/window_dialogs.h"

#include "dialogs/frm_about.h"
#include "dialogs/frm_deck.h"
#include "dialogs/frm_hall_of_fame.h"
#include "dialogs/frm_keys.h"
#include "dialogs/frm_options.h"
#include "dialogs/frm_who_plays.h"
#include "dialogs/hall_of_fame_entry.h"
#include "engine/game.h"
#include "kit/keyboard_return.h"

namespace tavik {

WindowDialogs::WindowDialogs(QWidget& window, Game& game, SettingsStore& store, QSize cardSize,
                             HallOfFameTable hallOfFame, WindowDialogHooks hooks)
    : window_(window),
      game_(game),
      store_(store),
      cardSize_(cardSize),
      hallOfFame_(std::move(hallOfFame)),
      hooks_(std::move(hooks)) {}

bool WindowDialogs::SaveLoad(SaveLoadMode mode) {
  const KeyboardReturn keyboardReturn(&window_);
  return FrmSaveLoad::ShowModal(game_, store_, mode, &window_) == SaveLoadOutcome::Done;
}

void WindowDialogs::HallOfFame() {
  const KeyboardReturn keyboardReturn(&window_);
  FrmHallOfFame dialog(hallOfFame_, store_, &window_);
  dialog.exec();
}

void WindowDialogs::Deck() {
  const KeyboardReturn keyboardReturn(&window_);
  FrmDeck deck(game_, store_, cardSize_, hooks_.repaintTable, &window_);
  deck.exec();
}

void WindowDialogs::Options() {
  const KeyboardReturn keyboardReturn(&window_);
  FrmOptions options(game_, store_,
                     {.relayoutTable = hooks_.relayoutTable,
                      .setComputerInterval = hooks_.setComputerInterval,
                      .showKeys = [this] { Keys(); },
                      .showDeck = [this] { Deck(); }},
                     &window_);
  options.exec();
  hooks_.gameMayHaveChanged();
}

std::optional<WhoPlays> WindowDialogs::ChoosePlayers() {
  const KeyboardReturn keyboardReturn(&window_);
  FrmWhoPlays chooser(game_, store_,
                      {.relayoutTable = hooks_.relayoutTable,
                       .setComputerInterval = hooks_.setComputerInterval,
                       .showKeys = {},
                       .showDeck = {}},
                      &window_);
  const bool chosen = chooser.exec() == QDialog::Accepted;
  hooks_.gameMayHaveChanged();
  if (!chosen) return std::nullopt;
  return chooser.Chosen();
}

void WindowDialogs::Keys() {
  if (keys_ == nullptr) keys_ = new FrmKeys(game_.settings, store_, &window_);
  const KeyboardReturn keyboardReturn(&window_);
  keys_->exec();
  hooks_.gameMayHaveChanged();
}

void WindowDialogs::About() {
  const KeyboardReturn keyboardReturn(&window_);
  FrmAbout about(&window_);
  about.exec();
}

void WindowDialogs::AddHallOfFameEntry(int speed, int rounds) {
  const KeyboardReturn keyboardReturn(&window_);
  tavik::AddHallOfFameEntry(&window_, hallOfFame_, store_, speed, rounds);
}

}  // namespace tavik
