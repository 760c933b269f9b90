// Who plays changes in the middle of a game, as the options dialog, a guest
// who joins and a guest who leaves change it: play goes on where it may, the
// computer's timer runs while it plays, and standing requests are withdrawn
// only when someone else sits down.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/game_fixture.h"

namespace tavik::testing {
namespace {

using enum SeatControl;

enum class Moment { NoGame, BeforeTheFirstSpit, Countdown, InPlay, Paused };

struct SeatCase {
  const char* name;
  int fromMode;
  Moment moment;
  Seats to;
  bool playOn;
  bool computerTimer;
  bool requestStands;  // player 0's spit request, asked before the change
};

void PrintTo(const SeatCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const SeatCase kSeatCases[] = {
    // name                           from  moment                       to                 play   timer  request
    {"NoGameStaysWithoutPlay",        2,    Moment::NoGame,              {Keys, Computer},  false, false, false},
    {"TheComputerSitsDownBeforeSpit", 2,    Moment::BeforeTheFirstSpit,  {Keys, Computer},  true,  true,  false},
    {"TheComputerWaitsOutACountdown", 2,    Moment::Countdown,           {Keys, Computer},  false, false, false},
    {"TheComputerSitsDownInPlay",     2,    Moment::InPlay,              {Keys, Computer},  true,  true,  false},
    {"TheComputerLeavesInPlay",       5,    Moment::InPlay,              {Keys, Keys},      true,  false, false},
    {"AGuestTakesTheMouseInPlay",     2,    Moment::InPlay,              {Keys, Mouse},     true,  false, false},
    {"TheSameSeatsKeepTheRequest",    5,    Moment::InPlay,              {Keys, Computer},  true,  true,  true},
    {"APausedGameGetsItsComputer",    2,    Moment::Paused,              {Mouse, Computer}, true,  true,  false},
};
// clang-format on

class SeatPlayersTest : public GameTest, public ::testing::WithParamInterface<SeatCase> {
 protected:
  SeatPlayersTest() { game.settings.ShuffleTimes = 0; }

  void Reach(Moment moment) {
    if (moment == Moment::NoGame) return;
    game.settings.SpitDelay = moment == Moment::Countdown;
    game.StartNewGame();
    if (moment == Moment::BeforeTheFirstSpit) return;
    game.DrawAction(0);
    game.DrawAction(1);
    if (moment == Moment::Paused) game.PauseCommand();
    if (moment == Moment::InPlay) game.DrawAction(0);  // asks for the next spit
  }
};

TEST_P(SeatPlayersTest, PlayGoesOnWhereItMay) {
  const SeatCase& c = GetParam();
  game.settings.ControlMode = static_cast<int16_t>(c.fromMode);
  Reach(c.moment);
  game.SeatPlayers(c.to);
  EXPECT_EQ(game.Seating(), c.to);
  EXPECT_EQ(game.PlayEnabled(), c.playOn);
  EXPECT_EQ(game.IsTimerEnabled(GameTimer::Computer), c.computerTimer);
  EXPECT_EQ(game.WantsSpit[0], c.requestStands);
}

INSTANTIATE_TEST_SUITE_P(MidGame, SeatPlayersTest, ::testing::ValuesIn(kSeatCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavik::testing
