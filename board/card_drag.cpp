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
  const int row = RowAt(game_, layout_, player, at.x(), at.y());
  if (row == -1 || game_.PileCount(RowPile(player, row, 1)) == 0) return {};
  return Pressed{player, row};
}

int CardDrag::CarriedCard() const {
  if (!pressed_) return kNoCard;
  return game_.TopCard(RowPile(pressed_->player, pressed_->row, 1));
}

std::optional<int> CardDrag::OnlyFittingPlayPile(int player, int row) const {
  const int card = game_.TopCard(RowPile(player, row, 1));
  const bool first = game_.FitsPlayPile(card, 0);
  if (first == game_.FitsPlayPile(card, 1)) return {};
  return first ? 0 : 1;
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

// A drop where a click would play or join acts as that click; anywhere else,
// its own row included, the card goes back unchosen.
void CardDrag::Drop(QPoint at) {
  const auto [player, row] = *pressed_;
  pressed_.reset();
  if (game_.SelectedRow[player] != row) return;  // the game took the choice away meanwhile
  if (const int k = PlayPileAt(game_, layout_, at.x(), at.y()); k != -1) {
    Act(player, ActionKind::PlayOnPile, k);
    return;
  }
  const int onto = RowAt(game_, layout_, player, at.x(), at.y());
  Act(player, ActionKind::SelectRow, onto == -1 ? row : onto);  // its own row deselects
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
