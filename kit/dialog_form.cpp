#include "kit/dialog_form.h"

#include <QDialog>

namespace tavik {

QFont DialogFont(double points, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont HeaderFont() { return DialogFont(kHeaderPoints, true); }

void SetUpFixedDialog(QDialog& dialog, const QString& caption, int clientWidth, int clientHeight) {
  dialog.setWindowTitle(caption);
  dialog.setFont(DialogFont());
  // An owned dialog has no task-bar entry; a fixed one has nothing to
  // minimize or maximize.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  dialog.setFixedSize(clientWidth, clientHeight);
  dialog.setModal(true);
}

}  // namespace tavik
