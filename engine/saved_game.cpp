#include "engine/saved_game.h"

#include "engine/game.h"
#include "engine/invariants.h"

namespace tavik {
namespace {

// The computer takes the slot's side; the other side keeps the keyboard when
// it already has it, else gets the mouse.
int16_t ControlModeFor(const Game& game, int slotComputer) {
  if (slotComputer == kNoPlayer) return *ControlModeOf({SeatControl::Keys, SeatControl::Keys});
  const int human = 1 - slotComputer;
  Seats seats;
  seats[static_cast<size_t>(slotComputer)] = SeatControl::Computer;
  seats[static_cast<size_t>(human)] =
      game.IsKeyboardPlayer(human) ? SeatControl::Keys : SeatControl::Mouse;
  return *ControlModeOf(seats);
}

// Whether the loaded game counts for the hall of fame, and if not, why.
void CountForHallOfFame(Game& game, bool counts) {
  if (counts) {
    game.OpenHallOfFame();
  } else {
    game.HallOfFameEligible = false;
    game.HallOfFameLoss = FameLoss::SavedGame;
  }
}

// The computer settings and the hall-of-fame eligibility of the loaded game.
// False when the person cancels the question.
bool DecideComputerSettings(Game& game, const SavedGameSlot& slot) {
  const int computer = game.ComputerPlayerIndex();
  if (computer == kNoPlayer) {
    game.HallOfFameEligible = false;
    game.HallOfFameLoss = FameLoss::None;
    return true;
  }
  if (slot.SlotComputer == computer && slot.SlotSpeed == game.settings.ComputerSpeed) {
    CountForHallOfFame(game, slot.SlotHallOfFame);
    return true;
  }
  switch (game.View().ShowMessage(ControlSettingsQuestion())) {
    case MessageAnswer::Yes:
      game.settings.ComputerSpeed = slot.SlotSpeed;
      game.settings.ControlMode = ControlModeFor(game, slot.SlotComputer);
      CountForHallOfFame(game, slot.SlotHallOfFame);
      return true;
    case MessageAnswer::No: CountForHallOfFame(game, slot.SlotRound == 0); return true;
    default: return false;
  }
}

}  // namespace

Message ControlSettingsQuestion() {
  return {"The game you are about to load has different computer player settings.\n"
          "Do you want to change them to comply with the save game?\n"
          "\n"
          "Click 'Yes' to change settings and load game.\n"
          "Click 'No' to load the game and keep current control settings.\n"
          "Click 'Cancel' to return to load game screen.",
          "Change control settings?", MessageIcon::Question, MessageButtons::YesNoCancel,
          MessageAnswer::Yes};
}

bool ApplySavedGame(Game& game, const SavedGameSlot& slot) {
  const GameChange change(game);
  // The computer of the old mode must not tick on under a mode without one.
  const bool computerWasOn = game.IsTimerEnabled(GameTimer::Computer);
  if (computerWasOn) game.SetTimerEnabled(GameTimer::Computer, false);
  if (!DecideComputerSettings(game, slot)) {
    if (computerWasOn) game.SetTimerEnabled(GameTimer::Computer, true);
    return false;
  }
  game.GameName = slot.Name;
  game.Player1Name = slot.Player1;
  game.Player2Name = slot.Player2;
  GameSnapshot cards = game.Snapshot();
  cards.cardOrder = slot.PreviewCards;
  // Pile p starts at entry p + 1: the deck's entry comes first.
  for (int p = 0; p <= kPlayPile2; ++p)
    cards.pileStart[static_cast<size_t>(p + 1)] = slot.PreviewPileStart[p];
  game.Restore(cards);
  game.RoundCount = slot.SlotRound;
  game.RoundStarted = slot.SlotRoundStarted;

  // Nothing of the old game's moment carries over: no countdown, no pick, no
  // standing request or selection.
  game.SetTimerEnabled(GameTimer::Spit, false);
  game.SpitCountdown = 0;
  game.RoundWinner = 0;
  game.LastRoundWinner = 0;  // not stored: the loaded game starts without it
  // Nor is Match my speed's history: it starts afresh from the loaded speed.
  game.MatchStep = kFirstSpeedStep;
  game.LowestMatchedSpeed.reset();
  game.HumanWonLast.reset();
  game.Notice.reset();
  for (int i = 0; i < 2; ++i) {
    game.WantsSpit[i] = false;
    game.SelectedRow[i] = -1;
  }
  game.SetGameInProgress(true);
  game.SetPlayEnabled(true);
  return true;
}

}  // namespace tavik
