#include "computer/computer_player.h"

#include "engine/invariants.h"

namespace tavik {

ComputerPlayer::ComputerPlayer(Game& game, PlayerActions& actions)
    : game_(game), actions_(actions) {
  game_.SetComputerHook(this);
}

ComputerPlayer::~ComputerPlayer() { game_.SetComputerHook(nullptr); }

void ComputerPlayer::OnTimerTick() {
  const GameChange change(game_);
  if (!game_.Paused()) ComputerMove();
}

// A fixed priority list; the first step that acts ends the call.
void ComputerPlayer::ComputerMove() {
  const GameChange change(game_);
  const int c = game_.ComputerPlayerIndex();
  if (c == kNoPlayer) return;
  const int h = 1 - c;
  if (game_.RoundWinner == h + 1) return;  // the opponent is picking a play pile
  if (game_.RoundWinner == c + 1) PickPlayPile(c);
  if (game_.WantsSpit[c]) return;  // nothing to do until the spit
  if (PlayACard(c) || JoinEqualStacks(c) || TurnUp(c) || FillEmptyRow(c)) return;
  AskForSpit(c);
}

void ComputerPlayer::ComputerAnswerSpit() {
  const int c = game_.ComputerPlayerIndex();
  if (c == kNoPlayer) return;
  if (!game_.WantsSpit[c] && game_.WantsSpit[1 - c]) {
    game_.ComputerProbe = true;
    ComputerMove();
  }
}

// While probing, an action the computer could take only answers "not yet" to
// the opponent's spit request. A real action is followed by another look at
// that request, so the computer joins the moment it runs out of things to do.
// The look probes without acting, and a probe either stops at the first
// possible action or asks for the spit, whose DrawAction finds the computer's
// own request set: the chain always ends there.
template <typename Action>
bool ComputerPlayer::Act(Action action) {
  if (game_.ComputerProbe) {
    game_.ComputerProbe = false;
    return true;
  }
  action();
  ComputerAnswerSpit();
  return true;
}

// Tries the first play pile, then the other, then gives up, counting the
// fruitless searches in ComputerIdlePasses. Searching again from the top of
// ComputerMove would meet its preconditions unchanged, so the retry stays here.
bool ComputerPlayer::PlayACard(int c) {
  for (;;) {
    const int k = (c + game_.ComputerPileParity) % 2;
    const int pp = kPlayPile1 + k;
    const int selected = game_.SelectedRow[c];
    int hit = -1;
    if (game_.PileCount(pp) > 0) {
      if (selected != -1 && FitsPlayPile(c, selected, pp)) {
        hit = selected;
      } else {
        for (int r = 0; r < kRowCount && hit == -1; ++r)
          if (r != selected && FitsPlayPile(c, r, pp)) hit = r;
      }
    }
    if (hit != -1) {
      return Act([&] {
        if (hit == selected) {
          Play(c, k);
        } else {
          SelectRow(c, hit);  // selected now, played on the next tick
        }
        game_.ComputerIdlePasses = 0;
      });
    }
    if (game_.ComputerIdlePasses == 2) {
      game_.ComputerIdlePasses = 0;
      game_.ComputerPileParity = 0;
      return false;
    }
    ++game_.ComputerIdlePasses;
    game_.ComputerPileParity = static_cast<int16_t>(1 - game_.ComputerPileParity);
  }
}

// Moves one of two equal face-up stacks away, preferring to uncover the row
// with more face-down cards.
bool ComputerPlayer::JoinEqualStacks(int c) {
  for (int i = 0; i < kRowCount - 1; ++i) {
    for (int j = i + 1; j < kRowCount; ++j) {
      if (FaceUpCount(c, i) == 0 || FaceUpCount(c, j) == 0) continue;
      if (FaceUpRank(c, i) != FaceUpRank(c, j)) continue;
      const bool more = FaceDownCount(c, j) > FaceDownCount(c, i);
      const int source = more ? j : i;
      const int target = more ? i : j;
      const int s = game_.SelectedRow[c];
      int row;
      if (s == i) {
        row = j;  // row i's stack moves onto row j
      } else if (s == j) {
        row = i;  // row j's stack moves onto row i
      } else if (s == -1) {
        row = source;
      } else {
        // The selected stack joins the target when it has the same rank;
        // otherwise the selection changes to the source.
        row = FaceUpRank(c, target) == FaceUpRank(c, s) ? target : source;
      }
      return Act([&] { SelectRow(c, row); });
    }
  }
  return false;
}

bool ComputerPlayer::TurnUp(int c) {
  for (int r = 0; r < kRowCount; ++r) {
    if (FaceUpCount(c, r) == 0 && FaceDownCount(c, r) > 0) {
      return Act([&] { SelectRow(c, r); });
    }
  }
  return false;
}

// An empty row is worth filling only with a stack that uncovers face-down
// cards: the selected one if it does, else the one that uncovers most.
bool ComputerPlayer::FillEmptyRow(int c) {
  int empty = -1;
  for (int r = 0; r < kRowCount && empty == -1; ++r)
    if (FaceDownCount(c, r) + FaceUpCount(c, r) == 0) empty = r;
  if (empty == -1) return false;

  const int s = game_.SelectedRow[c];
  if (s != -1 && FaceDownCount(c, s) > 0) {
    return Act([&] { SelectRow(c, empty); });
  }
  int most = -1;
  for (int r = 0; r < kRowCount; ++r)
    if (FaceDownCount(c, r) > 0 && (most == -1 || FaceDownCount(c, r) > FaceDownCount(c, most)))
      most = r;
  if (most == -1) return false;
  return Act([&] { SelectRow(c, most); });  // selected now, moved on the next tick
}

// Asks when it must (the round has not been opened, or the opponent asked
// first), otherwise only when the opponent is stuck too.
void ComputerPlayer::AskForSpit(int c) {
  if (game_.PileCount(kPlayPile1, kPlayPile2) == 0 || game_.ComputerProbe) {
    game_.ComputerProbe = false;
    DrawOrSpit(c);
    return;
  }
  if (!OpponentCanMove(1 - c)) DrawOrSpit(c);
}

void ComputerPlayer::PickPlayPile(int c) {
  actions_.Act({c, ActionKind::PickPlayPile, game_.ComputerPickPile(c)});
}

void ComputerPlayer::SelectRow(int c, int row) { actions_.Act({c, ActionKind::SelectRow, row}); }

void ComputerPlayer::Play(int c, int k) { actions_.Act({c, ActionKind::PlayOnPile, k}); }

void ComputerPlayer::DrawOrSpit(int c) { actions_.Act({c, ActionKind::DrawOrSpit}); }

bool ComputerPlayer::OpponentCanMove(int h) const {
  bool hasFaceDown = false;
  bool hasEmptyRow = false;
  bool hasEqualStacks = false;
  for (int r = 0; r < kRowCount; ++r) {
    const int faceUp = FaceUpCount(h, r);
    const int faceDown = FaceDownCount(h, r);
    if (faceUp > 0) {
      for (int pp = kPlayPile1; pp <= kPlayPile2; ++pp)
        if (FitsPlayPile(h, r, pp)) return true;  // a playable card
      for (int s = r + 1; s < kRowCount; ++s)
        if (FaceUpCount(h, s) > 0 && FaceUpRank(h, s) == FaceUpRank(h, r)) hasEqualStacks = true;
    } else if (faceDown > 0) {
      return true;  // a card to turn up
    }
    hasFaceDown = hasFaceDown || faceDown > 0;
    hasEmptyRow = hasEmptyRow || faceUp + faceDown == 0;
  }
  return hasFaceDown && (hasEmptyRow || hasEqualStacks);
}

int ComputerPlayer::FaceDownCount(int player, int r) const {
  return game_.PileCount(RowPile(player, r, 0));
}

int ComputerPlayer::FaceUpCount(int player, int r) const {
  return game_.PileCount(RowPile(player, r, 1));
}

int ComputerPlayer::FaceUpRank(int player, int r) const {
  return Rank(game_.BottomCard(RowPile(player, r, 1)));
}

bool ComputerPlayer::FitsPlayPile(int player, int r, int pp) const {
  return FaceUpCount(player, r) > 0 && game_.PileCount(pp) > 0 &&
         AreNeighbours(FaceUpRank(player, r), Rank(game_.TopCard(pp)));
}

}  // namespace tavik
