#include "window/command_states.h"

#include "engine/game.h"

namespace tavik {

CommandStates EnabledCommands(const Game& game, NetworkRole role) {
  const bool alone = role == NetworkRole::Alone;
  const bool guest = role == NetworkRole::Joining || role == NetworkRole::Guest;
  const bool shared = role == NetworkRole::Hosting || role == NetworkRole::Guest;
  CommandStates enabled;
  enabled.fill(true);
  const auto set = [&enabled](Command command, bool on) {
    enabled[static_cast<size_t>(command)] = on;
  };
  set(Command::Pause, game.GameInProgress());
  set(Command::SaveGame, game.GameInProgress() && !guest);
  set(Command::NewGame, !guest);
  set(Command::ChoosePlayers, alone);
  set(Command::LoadGame, !guest);
  set(Command::Options, !shared);
  set(Command::HostGame, alone);
  set(Command::JoinGame, alone);
  set(Command::HostInternetGame, alone);
  set(Command::JoinWithCode, alone);
  set(Command::LeaveNetworkGame, !alone);
  return enabled;
}

}  // namespace tavik
