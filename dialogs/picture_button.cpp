#include "dialogs/picture_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include "resources/pictures.h"

namespace tavik {

PictureButton::PictureButton(QWidget* parent, bool framed)
    : QAbstractButton(parent), framed_(framed) {
  setFocusPolicy(Qt::StrongFocus);
  // The style draws a button under the pointer lit.
  if (framed_) setAttribute(Qt::WA_Hover);
}

void PictureButton::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (framed_) {
    PaintFace(painter);
  } else {
    // The pictures are drawn pixel for pixel, enlarged without blurring at
    // higher pixel ratios.
    painter.drawImage(rect(), picture_);
  }
  if (!hasFocus()) return;
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = framed_ ? rect().adjusted(3, 3, -3, -3) : rect();
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

// A push button's face, raised, lit under the pointer, pressed in while held,
// with the picture in its middle at its own size.
void PictureButton::PaintFace(QPainter& painter) {
  QStyleOptionButton face;
  face.initFrom(this);
  face.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, this);
  const QColor ink =
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
  QRect place(QPoint(), picture_.size() / picture_.devicePixelRatio());
  place.moveCenter(rect().center());
  if (isDown()) place.translate(1, 1);
  painter.drawImage(place, InkedPicture(picture_, ink));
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
