// The save-and-pause policy around the main window's commands, without a
// window: when a game pauses, when the person is asked, and whether the
// command goes on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/game.h"
#include "session/save_policy.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {
namespace {

enum class Start { NoGame, Running, Paused };

struct SaveCase {
  const char* name;
  Start start;
  bool savePrompts;
  bool guest;
  std::optional<MessageAnswer> answer;  // what the person answers; none: not asked
  bool saved;                           // what the save dialog returns
  bool goesOn;
  bool pausedAfter;
  bool saveShown;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const SaveCase kSaveCases[] = {
    //  name                  start           prompts guest  answer                   saved  on     paused shown
    {"NoGameIsNotAsked",      Start::NoGame,  true,   false, std::nullopt,            false, true,  false, false},
    {"PromptsOffPlaysOn",     Start::Running, false,  false, std::nullopt,            false, true,  false, false},
    {"TheGuestNeverSaves",    Start::Running, true,   true,  std::nullopt,            false, true,  false, false},
    {"YesThatSavesGoesOn",    Start::Running, true,   false, MessageAnswer::Yes,      true,  true,  true,  true},
    {"YesLeftUnsavedStops",   Start::Running, true,   false, MessageAnswer::Yes,      false, false, true,  true},
    {"NoGoesOnUnsaved",       Start::Running, true,   false, MessageAnswer::No,       false, true,  true,  false},
    {"CancelStopsPaused",     Start::Running, true,   false, MessageAnswer::Cancel,   false, false, true,  false},
    {"APausedGameStaysPaused",Start::Paused,  true,   false, MessageAnswer::No,       false, true,  true,  false},
};
// clang-format on

class SavePolicy : public ::testing::TestWithParam<SaveCase> {
 protected:
  void Begin(Start start) {
    if (start == Start::NoGame) return;
    game.StartNewGame();
    if (start == Start::Paused) game.PauseCommand();
  }

  RecordingView view;
  SequenceRandom random;
  Game game{view, random};
};

TEST_P(SavePolicy, PausesAsksAndSaysWhetherTheCommandGoesOn) {
  const SaveCase& c = GetParam();
  game.settings.SavePrompts = c.savePrompts;
  Begin(c.start);
  bool asked = false;
  bool shown = false;
  const bool goesOn = OfferSave(
      game, c.guest,
      [&] {
        asked = true;
        EXPECT_TRUE(game.Paused()) << "the game pauses before the question";
        return c.answer.value_or(MessageAnswer::Cancel);
      },
      [&] {
        shown = true;
        return c.saved;
      });
  EXPECT_EQ(asked, c.answer.has_value());
  EXPECT_EQ(goesOn, c.goesOn);
  EXPECT_EQ(game.Paused(), c.pausedAfter);
  EXPECT_EQ(shown, c.saveShown);
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, SavePolicy, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DialogPause : public SavePolicy {};

TEST_F(DialogPause, PausesOnlyARunningGame) {
  for (const Start start : {Start::NoGame, Start::Running, Start::Paused}) {
    Game fresh{view, random};
    if (start != Start::NoGame) fresh.StartNewGame();
    if (start == Start::Paused) fresh.PauseCommand();
    int pauses = 0;
    PauseForDialog(fresh, [&] { ++pauses; });
    EXPECT_EQ(pauses, start == Start::Running ? 1 : 0) << static_cast<int>(start);
  }
}

}  // namespace
}  // namespace tavik::testing
