#pragma once
// What the main window does for the game around its dialogs and before a
// command that ends the game: a dialog pauses a running game and leaves it
// paused; New Game, Load Game, Join Game and Exit first offer to save it.

#include <functional>

#include "engine/message.h"

namespace tavik {

class Game;

// `pause` is the window's Pause command: a guest's reaches the host.
void PauseForDialog(const Game& game, const std::function<void()>& pause);

// With save prompts on, a running game pauses and `ask` puts the prompt;
// Yes runs `save`, the save dialog, which returns whether it saved. The
// guest's table is the host's game: only the host saves it. True when the
// command is to go on; false for Cancel, or a save dialog left unsaved.
bool OfferSave(Game& game, bool guest, const std::function<MessageAnswer()>& ask,
               const std::function<bool()>& save);

}  // namespace tavik
