#pragma once
// Which of the main window's commands may be given now: a pure function of
// the game and of the window's part in a network game.

#include <array>

#include "kit/commands.h"

namespace tavik {

class Game;

enum class NetworkRole {
  Alone,            // no network game
  WaitingForGuest,  // hosting, nobody joined yet
  Hosting,          // hosting, with a guest
  Joining,          // asked a host to join, not yet taken
  Guest,            // showing the host's game
};

// Indexed by Command.
using CommandStates = std::array<bool, kCommandCount>;

// A guest neither saves, loads nor starts a game: the table is the host's.
// Nobody changes who plays while two machines share a game.
CommandStates EnabledCommands(const Game& game, NetworkRole role);

}  // namespace tavik
