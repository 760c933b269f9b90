#include "window/window_commands.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "board/table_widget.h"
#include "kit/keyboard_return.h"
#include "kit/message_boxes.h"
#include "session/game_session.h"
#include "session/save_policy.h"
#include "telling/table_narration.h"
#include "window/network/network_play.h"
#include "window/view_choices.h"
#include "window/window_dialogs.h"

namespace tavik {

void WindowCommands::Run(Command command) {
  using C = WindowCommands;
  // clang-format off
  static const std::array<std::function<void(C&)>, kCommandCount> kRun = {
      &C::NewGame,
      &C::ChoosePlayers,
      &C::Pause,
      [](C& c) { c.PauseForDialog(); c.parts_.dialogs.SaveLoad(SaveLoadMode::Save); },
      &C::LoadGame,
      [](C& c) { c.PauseForDialog(); c.parts_.dialogs.HallOfFame(); },
      [](C& c) { c.PauseForDialog(); c.parts_.dialogs.Deck(); },
      [](C& c) { c.PauseForDialog(); c.parts_.dialogs.Options(); },
      [](C& c) { c.PauseForDialog(); c.parts_.dialogs.Keys(); },
      [](C& c) { c.parts_.window.close(); },
      [](C& c) { c.parts_.view.Change(&WindowPreferences::StatusBar); },
      [](C& c) { c.parts_.view.Change(&WindowPreferences::ZoomCards); },
      [](C& c) { c.parts_.view.Change(&WindowPreferences::SpeakGame); },
      [](C& c) { c.parts_.narration.RepeatLast(); },
      [](C& c) { c.parts_.narration.SayTable(); },
      [](C& c) { c.parts_.narration.SayCardsLeft(); },
      [](C& c) { c.parts_.network.HostCommand(); },
      &C::JoinGame,
      [](C& c) { c.parts_.network.InternetHostCommand(); },
      &C::JoinWithCode,
      [](C& c) { c.parts_.network.LeaveCommand(); },
      &C::Help,
      [](C& c) { c.PauseForDialog(); c.parts_.dialogs.About(); },
  };
  // clang-format on
  kRun[static_cast<size_t>(command)](*this);
}

bool WindowCommands::OfferSave(const Message& prompt) {
  QWidget* window = &parts_.window;
  return tavik::OfferSave(
      parts_.session.GameState(), parts_.network.IsGuest(),
      [window, &prompt] {
        const KeyboardReturn keyboardReturn(window);
        return ShowMessageBox(window, prompt);
      },
      [this] { return parts_.dialogs.SaveLoad(SaveLoadMode::Save); });
}

void WindowCommands::NewGame() {
  if (OfferSave(NewGameSavePrompt())) parts_.session.GameState().StartNewGame();
}

// Against the computer or two at this computer, a new game starts at once;
// across the network the Network menu opens, to host or to join one.
void WindowCommands::ChoosePlayers() {
  PauseForDialog();
  const std::optional<WhoPlays> who = parts_.dialogs.ChoosePlayers();
  if (!who) return;
  if (*who == WhoPlays::Network) {
    OpenMenu(QStringLiteral("mnuNetwork"));
    return;
  }
  NewGame();
}

void WindowCommands::OpenMenu(const QString& name) {
  auto* bar = parts_.window.findChild<QMenuBar*>();
  for (QAction* title : bar->actions())
    if (title->objectName() == name) bar->setActiveAction(title);
}

// The guest's Pause reaches the host, whose game pauses both.
void WindowCommands::Pause() {
  if (!parts_.network.SendPause()) parts_.session.GameState().PauseCommand();
}

// A loaded game may come with the computer's speed of its slot.
void WindowCommands::LoadGame() {
  if (!OfferSave(LoadGameSavePrompt()) || !parts_.dialogs.SaveLoad(SaveLoadMode::Load)) return;
  parts_.session.SetComputerInterval();
  parts_.table.RedrawTable();
}

void WindowCommands::JoinGame() {
  if (OfferSave(JoinGameSavePrompt())) parts_.network.JoinCommand();
}

void WindowCommands::JoinWithCode() {
  if (OfferSave(JoinGameSavePrompt())) parts_.network.CodeJoinCommand();
}

// Help is the F1 key, as if typed: it opens the help and also reaches the
// players, who may have F1 bound.
void WindowCommands::Help() {
  QCoreApplication::postEvent(&parts_.window,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
}

void WindowCommands::PauseForDialog() {
  tavik::PauseForDialog(parts_.session.GameState(), [this] { Pause(); });
}

}  // namespace tavik
