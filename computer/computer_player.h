#pragma once
// The computer player: one side of the table played through the same actions
// a human sends (select a row, play on a pile, draw or spit, pick a play
// pile), one action per tick of its timer. Its memory between ticks (ComputerPileParity,
// ComputerProbe, ComputerIdlePasses) lives in the Game, whose SetPlayEnabled
// resets the pile parity.

#include "engine/game.h"

namespace tavik {

class ComputerPlayer final : public ComputerHook {
 public:
  // Reads `game` and sends its actions to `actions`, which may be the game
  // itself. Attaches itself to the game as its computer hook for its whole
  // life.
  ComputerPlayer(Game& game, PlayerActions& actions);
  ~ComputerPlayer() override;
  ComputerPlayer(const ComputerPlayer&) = delete;
  ComputerPlayer& operator=(const ComputerPlayer&) = delete;

  // The tick of tmrComputer.
  void OnTimerTick();

  // One decision and at most one action.
  void ComputerMove();

  // The opponent has asked for a spit: join at once if there is nothing to do.
  void ComputerAnswerSpit() override;

 private:
  bool PlayACard(int c);
  bool JoinEqualStacks(int c);
  bool TurnUp(int c);
  bool FillEmptyRow(int c);
  void AskForSpit(int c);

  template <typename Action>
  bool Act(Action action);
  void PickPlayPile(int c);
  void SelectRow(int c, int row);
  void Play(int c, int k);
  void DrawOrSpit(int c);
  bool OpponentCanMove(int h) const;

  // Row facts for one player's row r.
  int FaceDownCount(int player, int r) const;
  int FaceUpCount(int player, int r) const;
  int FaceUpRank(int player, int r) const;  // face-up pile not empty
  bool FitsPlayPile(int player, int r, int pp) const;

  Game& game_;
  PlayerActions& actions_;
};

}  // namespace tavik
