#include "board/card_drag.h"

#include "board/player_input.h"
#include "board/table_layout.h"
#include "engine/game.h"

namespace tavik {

namespace {

// The one player the mouse moves now, or -1.
int MousePlayer(const Game& game) {
  for (int i = 0; i < 2; ++i)
    if (game.IsMousePlayer(i) && game.TakesActionFrom(i)) return i;
  return -1;
}

QPoint CornerOf(Position card) { return QPoint(card.x, card.y); }

}  // namespace

CardDrag::CardDrag(const Game& game, PlayerActions& actions, const TableLayout& layout)
    : game_(game), actions_(actions), layout_(layout) {}

// A row is pressed through its face-up cards, or through its face-down ones
// above them.
std::optional<CardDrag::Pressed> CardDrag::FaceUpRowAt(QPoint at) const {
  const int player = MousePlayer(game_);
  if (player == -1) return {};
  for (int r = 0; r < kRowCount; ++r) {
    const int faceUp = RowPile(player, r, 1);
    if (game_.PileCount(faceUp) == 0) continue;
    if (layout_.HitPile(game_, at.x(), at.y(), faceUp) ||
        layout_.HitPile(game_, at.x(), at.y(), RowPile(player, r, 0)))
      return Pressed{player, r};
  }
  return {};
}

int CardDrag::CarriedCard() const {
  if (!pressed_) return kNoCard;
  return game_.TopCard(RowPile(pressed_->player, pressed_->row, 1));
}

std::optional<int> CardDrag::OnlyFittingPlayPile(int player, int row) const {
  const int card = game_.TopCard(RowPile(player, row, 1));
  std::optional<int> fitting;
  for (int k = 0; k < 2; ++k) {
    const int onto = game_.TopCard(kPlayPile1 + k);
    if (card == kNoCard || onto == kNoCard || !AreNeighbours(Rank(card), Rank(onto))) continue;
    if (fitting) return {};
    fitting = k;
  }
  return fitting;
}

// The pressed row is the one selected, selected again when the press took
// its selection away.
bool CardDrag::Selects(const Pressed& pressed) {
  if (game_.SelectedRow[pressed.player] != pressed.row)
    Act(pressed.player, ActionKind::SelectRow, pressed.row);
  return game_.SelectedRow[pressed.player] == pressed.row;
}

// Only a face-up card pressed with no other row chosen can be carried or
// double-clicked: a press that joins another row's cards onto it, or turns a
// card up, is a click and nothing more.
void CardDrag::Press(QPoint at) {
  carrying_ = false;
  pressed_ = FaceUpRowAt(at);
  if (pressed_) {
    const int selected = game_.SelectedRow[pressed_->player];
    if (selected != -1 && selected != pressed_->row) pressed_.reset();
  }
  if (pressed_)
    grip_ = at - CornerOf(layout_.CardPos(game_, RowPile(pressed_->player, pressed_->row, 1), -1));
  from_ = at;
  pointer_ = at;
  PlayerMouseDown(game_, actions_, layout_, at.x(), at.y());
}

bool CardDrag::Move(QPoint at) {
  pointer_ = at;
  if (carrying_ || !pressed_) return carrying_;
  if ((at - from_).manhattanLength() <= dragDistance_) return false;
  if (game_.PileCount(RowPile(pressed_->player, pressed_->row, 1)) == 0 || !Selects(*pressed_)) {
    pressed_.reset();
    return false;
  }
  carrying_ = true;
  return true;
}

void CardDrag::Release(QPoint at) {
  pointer_ = at;
  if (carrying_) Drop(at);
  carrying_ = false;
}

// A drop where a click would play or join acts as that click; anywhere else
// the card goes back unchosen.
void CardDrag::Drop(QPoint at) {
  const auto [player, row] = *pressed_;
  pressed_.reset();
  if (game_.SelectedRow[player] != row) return;  // the game took the choice away meanwhile
  for (int k = 0; k < 2; ++k) {
    if (layout_.HitPile(game_, at.x(), at.y(), kPlayPile1 + k)) {
      Act(player, ActionKind::PlayOnPile, k);
      return;
    }
  }
  for (int r = 0; r < kRowCount; ++r) {
    if (r == row) continue;
    const int faceUp = RowPile(player, r, 1);
    if (layout_.HitPile(game_, at.x(), at.y(), RowPile(player, r, 0)) ||
        (game_.PileCount(faceUp) > 0 && layout_.HitPile(game_, at.x(), at.y(), faceUp))) {
      Act(player, ActionKind::SelectRow, r);
      return;
    }
  }
  Act(player, ActionKind::SelectRow, row);  // deselects
}

void CardDrag::DoubleClick(QPoint at) {
  const std::optional<Pressed> first = pressed_;
  carrying_ = false;
  pressed_.reset();
  const std::optional<Pressed> second = FaceUpRowAt(at);
  const bool sameCard =
      first && second && first->player == second->player && first->row == second->row;
  if (sameCard) {
    if (const auto pile = OnlyFittingPlayPile(first->player, first->row)) {
      if (Selects(*first)) Act(first->player, ActionKind::PlayOnPile, *pile);
      return;
    }
  }
  PlayerMouseDown(game_, actions_, layout_, at.x(), at.y());
}

}  // namespace tavik
