#pragma once
// An unshuffled game dealt on a recording view, with the card library
// started: what a dialog test saves, previews or loads.

#include <gtest/gtest.h>

#include "cards32/cards32.h"
#include "engine/game.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {

struct UnshuffledGame {
  UnshuffledGame() {
    int width = 0;
    int height = 0;
    EXPECT_NE(cdtInit(&width, &height), 0);
    game.settings.ShuffleTimes = 0;
    game.StartNewGame();
  }
  RecordingView view;
  SequenceRandom random;
  Game game{view, random};
};

}  // namespace tavik::testing
