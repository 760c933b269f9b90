#include "session/save_policy.h"

#include "engine/game.h"

namespace tavik {

void PauseForDialog(const Game& game, const std::function<void()>& pause) {
  if (game.Running()) pause();
}

bool OfferSave(Game& game, bool guest, const std::function<MessageAnswer()>& ask,
               const std::function<bool()>& save) {
  if (guest || !game.GameInProgress() || !game.settings.SavePrompts) return true;
  game.Pause();
  switch (ask()) {
    case MessageAnswer::Yes: return save();
    case MessageAnswer::No: return true;
    default: return false;
  }
}

}  // namespace tavik
