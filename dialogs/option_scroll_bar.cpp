#include "dialogs/option_scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace tavik {
namespace {

struct KeyStep {
  int key;
  QAbstractSlider::SliderAction action;
};

// A plain QScrollBar turns Left and Right round (its controls are inverted
// for the mouse wheel); these are the platform's scroll bar keys.
constexpr KeyStep kKeySteps[] = {
    {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
    {Qt::Key_End, QAbstractSlider::SliderToMaximum},
};

}  // namespace

OptionScrollBar::OptionScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void OptionScrollBar::keyPressEvent(QKeyEvent* event) {
  for (const KeyStep& step : kKeySteps) {
    if (event->key() != step.key) continue;
    triggerAction(step.action);
    event->accept();
    return;
  }
  QScrollBar::keyPressEvent(event);  // Enter and Escape go on to the dialog
}

void OptionScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QStyleOptionSlider bar;
  initStyleOption(&bar);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  const QRect slider =
      style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
  focus.rect = slider.adjusted(1, 1, -1, -1);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

}  // namespace tavik
