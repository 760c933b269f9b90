#pragma once
// frmDeck: the twelve card backs at their natural size in a grid shaped to
// the card size. A back is chosen with the mouse (shown pressed while the
// button is held on it), with the arrow keys or by a double click; OK stores
// it and shows it on the table.

#include <QDialog>
#include <QImage>
#include <QSize>
#include <functional>

#include "dialogs/deck_grid.h"

namespace tavik {

class Game;
class SettingsStore;

// picBorder: the grid, drawn into an image at the screen's pixel ratio.
class BackGrid : public QWidget {
 public:
  BackGrid(int columns, QSize card, QWidget* parent = nullptr);

  int SelectedBack() const { return selected_; }
  int PressedBack() const { return pressed_; }
  const QImage& Image() const { return image_; }
  // Moves the highlight frame to back i (-1: none).
  void HighlightBack(int back);
  // A double click on the selected back.
  std::function<void()> onChoose;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DrawGrid();
  void DrawFrame(int back, const QColor& colour);
  void InvertPressed();
  int BackAt(QPointF point) const;
  bool OnBack(QPointF point, int back) const;

  int columns_;
  QSize card_;
  QImage image_;
  int selected_ = -1;
  int pressed_ = -1;
  bool pressedShown_ = false;
  QPointF lastMouse_;
};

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
