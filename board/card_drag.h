#pragma once
// The mouse player's card carried by hand: pressed on one of his rows and
// dropped on a play pile (played there when it fits, refused as a click on
// that pile would be) or on another row (joined or moved there, as a click
// on that row would). A press that moves no farther than the drag distance
// stays a click, and the click happens at the press, as always. A double
// click on a row's face-up card plays it on the one play pile it fits; where
// both or neither take it, the second press clicks once more.

#include <QPoint>
#include <optional>

#include "engine/player_actions.h"

namespace tavik {

class Game;
class TableLayout;

class CardDrag {
 public:
  // The game's mouse player's presses go to `actions`; points are whole
  // pixels of `layout`.
  CardDrag(const Game& game, PlayerActions& actions, const TableLayout& layout);

  // The farthest a press may move, in the layout's pixels, and still be a
  // click (the desktop's drag distance).
  void SetDragDistance(int distance) { dragDistance_ = distance; }

  void Press(QPoint at);
  // True when the card is carried (again, or now): the screen shows it at
  // CarriedCorner().
  bool Move(QPoint at);
  void Release(QPoint at);
  // The second press of a double click.
  void DoubleClick(QPoint at);

  bool Carrying() const { return carrying_; }
  // The card carried and where its top-left corner is now.
  int CarriedCard() const;
  QPoint CarriedCorner() const { return pointer_ - grip_; }

 private:
  struct Pressed {
    int player;
    int row;
  };
  // The mouse player's row whose face-up card lies at `at`.
  std::optional<Pressed> FaceUpRowAt(QPoint at) const;
  // The play pile (0 or 1) that alone takes the row's top card.
  std::optional<int> OnlyFittingPlayPile(int player, int row) const;
  bool Selects(const Pressed& pressed);
  void Drop(QPoint at);
  void Act(int player, ActionKind kind, int target) { actions_.Act({player, kind, target}); }

  const Game& game_;
  PlayerActions& actions_;
  const TableLayout& layout_;
  int dragDistance_ = 10;
  std::optional<Pressed> pressed_;  // the row card under the last press, with nothing else chosen
  bool carrying_ = false;
  QPoint from_;     // where the press was
  QPoint pointer_;  // where the mouse is now
  QPoint grip_;     // the pointer's place on the carried card
};

}  // namespace tavik
