// Saves two games into one slot of a settings file, turn about, until it is
// killed: the crash-safety test kills it at random moments. Like the
// program, it first clears what a killed copy left of the file's lock. Says
// "saved" after each save is stored.

#include <cstdio>
#include <cstdlib>

#include "engine/game.h"
#include "engine/random.h"
#include "persist/leftover_locks.h"
#include "persist/saved_game.h"
#include "persist/settings_store.h"
#include "tests/support/recording_view.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: save_loop SETTINGS-FILE SLOT\n");
    return 2;
  }
  tavik::testing::RecordingView view;
  tavik::MtRandom random(1);  // unshuffled deals take no random numbers
  tavik::Game game(view, random);
  game.settings.ShuffleTimes = 0;
  game.StartNewGame();
  tavik::RemoveLeftoverLocks(argv[1]);
  const auto store = tavik::OpenSettingsFile(argv[1]);
  const int slot = std::atoi(argv[2]);
  for (long i = 0;; ++i) {
    // Game B is game A with the two bottom cards of player 1's draw pile swapped.
    game.SwapCards(game.PileStart()[0], game.PileStart()[0] + 1);
    if (!tavik::WriteSavedGame(*store, game, slot, i % 2 == 0 ? "Game B" : "Game A", "Ann", "Bob",
                               "16/12/2026"))
      return 1;
    std::puts("saved");
    std::fflush(stdout);
  }
}
