// The words over the table while a round's winner picks, for every kind of
// game: against the computer, two people at one computer, and across two
// machines, where this machine's player is "You".
#include "telling/round_won_words.h"

#include <gtest/gtest.h>

#include "engine/game.h"
#include "tests/support/game_setup.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {
namespace {

struct WordsCase {
  int controlMode;
  const char* otherName;  // "" at one computer
  int roundWinner;        // p + 1
  const char* words;
};

TEST(RoundWonWords, NameTheWinnerAsTheReaderSeesHim) {
  // clang-format off
  const WordsCase cases[] = {
      // Mouse against the computer, and the computer against keys.
      {3, "", 1, "You win round 3: pick a play pile"},
      {3, "", 2, "The computer wins round 3"},
      {6, "", 2, "You win round 3: pick a play pile"},
      {6, "", 1, "The computer wins round 3"},
      // Two people at one computer.
      {0, "", 1, "Player 1 wins round 3: pick a play pile"},
      {2, "", 2, "Player 2 wins round 3: pick a play pile"},
      // Across two machines: this machine's player sits in Player 1's seat.
      {7, "Anna", 1, "You win round 3: pick a play pile"},
      {7, "Anna", 2, "Anna wins round 3"},
      {1, "Anna", 2, "Anna wins round 3"},
      // Nobody picks.
      {3, "", 0, ""},
      {7, "Anna", 0, ""},
  };
  // clang-format on
  RecordingView view;
  SequenceRandom random{{0.5}};
  Game game{view, random};
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(c.words);
    Reshape(game, [&c](GameSnapshot& s) {
      s.controlMode = static_cast<int16_t>(c.controlMode);
      s.roundWinner = static_cast<int16_t>(c.roundWinner);
      s.roundCount = 3;
    });
    const StatusReader reader =
        *c.otherName == '\0' ? StatusReader{} : StatusReader{0, c.otherName};
    EXPECT_EQ(RoundWonWords(game, reader).toStdString(), c.words);
  }
}

}  // namespace
}  // namespace tavik::testing
