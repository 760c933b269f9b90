#pragma once
// The deck dialog's grid of the twelve card backs, drawn into an image at the
// screen's pixel ratio. A back is selected with the mouse (shown pressed while
// the button is held on it), the arrow keys or its accessible item; a double
// click on the selected back chooses it.

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QWidget>
#include <functional>

namespace tavik {

// picBorder: the grid, drawn into an image at the screen's pixel ratio.
class BackGrid : public QWidget {
 public:
  BackGrid(int columns, QSize card, QWidget* parent = nullptr);

  int Columns() const { return columns_; }
  QSize CardSize() const { return card_; }
  int SelectedBack() const { return selected_; }
  int PressedBack() const { return pressed_; }
  const QImage& Image() const { return image_; }
  // Moves the highlight frame to back i (-1: none). An assistive technology
  // hears the back reached: its item takes the focus while the grid has it.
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
  void focusInEvent(QFocusEvent* event) override;

 private:
  // The selected back's item takes the focus, while the grid has it.
  void TellFocusedBack();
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

}  // namespace tavik
