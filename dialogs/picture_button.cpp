#include "dialogs/picture_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace tavik {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The pictures are drawn pixel for pixel, enlarged without blurring at
  // higher pixel ratios.
  painter.drawImage(rect(), picture_);
  if (!hasFocus()) return;
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = rect();
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pendingDoubleClick_ = true;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (pendingDoubleClick_ && event->button() == Qt::LeftButton) {
    pendingDoubleClick_ = false;
    click();
    return;
  }
  QAbstractButton::mouseReleaseEvent(event);
}

}  // namespace tavik
