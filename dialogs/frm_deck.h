#pragma once
// FrmDeck: the twelve card backs at their natural size in a grid shaped to
// the card size (BackGrid). OK, or a double click on the selected back,
// stores it and shows it on the table.

#include <QDialog>
#include <QSize>
#include <functional>

#include "dialogs/back_grid.h"
#include "dialogs/deck_grid.h"

namespace tavik {

class Game;
class SettingsStore;

class FrmDeck : public QDialog {
  Q_OBJECT
 public:
  // repaintTable repaints the main window's table after a new back.
  FrmDeck(Game& game, SettingsStore& store, QSize card, std::function<void()> repaintTable,
          QWidget* parent = nullptr);

  int Columns() const { return grid_.columns; }
  BackGrid& Grid() { return *picBorder_; }

  // OK: a new back is stored, then shown on the table with its animation
  // started afresh. When it cannot be stored the person is told and nothing
  // changes.
  void accept() override;

 private:
  Game& game_;
  SettingsStore& store_;
  std::function<void()> repaintTable_;
  DeckGrid grid_;
  BackGrid* picBorder_ = nullptr;
};

}  // namespace tavik
