#pragma once
// The rules every fixed dialog of the program follows, in one place: a client
// area of a fixed size in logical pixels, no minimize or maximize box, no
// task-bar entry of its own, centred on its owner, the dialog font, and
// controls placed at fixed positions rather than by layouts, so that each
// dialog's table of positions reads the same in its code.

#include <QFont>
#include <QString>

class QDialog;
class QWidget;

namespace tavik {

// Dialog text is Liberation Sans (metrics of the classic sans-serif dialog
// font) at 8 points; headers are bold at 8.25 points.
constexpr double kDialogPoints = 8.0;
constexpr double kHeaderPoints = 8.25;
QFont DialogFont(double points = kDialogPoints, bool bold = false);
QFont HeaderFont();

// Gives the dialog its caption, font, flags and a fixed client size.
void SetUpFixedDialog(QDialog& dialog, const QString& caption, int clientWidth, int clientHeight);

// Puts a control at its place, in logical pixels of its parent's client area.
template <typename Widget>
Widget* Place(Widget* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return widget;
}

// Logical pixels from form units (1/1440 inch, 15 to a pixel at 96 dpi).
constexpr int FormPixels(int formUnits) { return formUnits / 15; }

}  // namespace tavik
