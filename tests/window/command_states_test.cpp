// Which commands the main window offers, as a function of the game and the
// window's part in a network game, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"
#include "window/command_states.h"

namespace tavik::testing {
namespace {

struct StateCase {
  const char* name;
  bool gameInProgress;
  NetworkRole role;
  std::vector<Command> greyed;  // every other command is offered
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

const StateCase kStateCases[] = {
    {"AloneNoGame",
     false,
     NetworkRole::Alone,
     {Command::Pause, Command::SaveGame, Command::LeaveNetworkGame}},
    {"AloneInAGame", true, NetworkRole::Alone, {Command::LeaveNetworkGame}},
    {"WaitingForAGuest",
     true,
     NetworkRole::WaitingForGuest,
     {Command::ChoosePlayers, Command::HostGame, Command::JoinGame, Command::HostInternetGame,
      Command::JoinWithCode}},
    {"HostingAGuest",
     true,
     NetworkRole::Hosting,
     {Command::ChoosePlayers, Command::Options, Command::HostGame, Command::JoinGame,
      Command::HostInternetGame, Command::JoinWithCode}},
    {"Joining",
     false,
     NetworkRole::Joining,
     {Command::Pause, Command::SaveGame, Command::NewGame, Command::ChoosePlayers,
      Command::LoadGame, Command::HostGame, Command::JoinGame, Command::HostInternetGame,
      Command::JoinWithCode}},
    {"AGuestInTheHostsGame",
     true,
     NetworkRole::Guest,
     {Command::SaveGame, Command::NewGame, Command::ChoosePlayers, Command::LoadGame,
      Command::Options, Command::HostGame, Command::JoinGame, Command::HostInternetGame,
      Command::JoinWithCode}},
};

class CommandStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(CommandStates, GreysWhatCannotBeDoneNow) {
  const StateCase& c = GetParam();
  RecordingView view;
  SequenceRandom random;
  Game game(view, random);
  if (c.gameInProgress) game.StartNewGame();
  const auto enabled = EnabledCommands(game, c.role);
  std::vector<Command> greyed;
  for (const CommandEntry& entry : Commands())
    if (!enabled[static_cast<size_t>(entry.command)]) greyed.push_back(entry.command);
  std::vector<Command> expected = c.greyed;
  std::sort(expected.begin(), expected.end());
  std::sort(greyed.begin(), greyed.end());
  EXPECT_EQ(greyed, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryRole, CommandStates, ::testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavik::testing
