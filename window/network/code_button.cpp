#include "window/network/code_button.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

#include "kit/dialog_form.h"

namespace tavik {
namespace {

// Set again in place of Copy's "Copied" whenever the code changes.
QString Caption() {
  //: The status bar's small button that copies the code a host tells his friend, who types it to
  //: join across the internet; pressed with Alt+Y in every language
  return CodeButton::tr("Copy Code");
}

}  // namespace

CodeButton::CodeButton(QWidget* parent) : QPushButton(Caption(), parent) {
  setObjectName(QStringLiteral("cmdCopyCode"));
  setFont(DialogFont());
  setFocusPolicy(Qt::NoFocus);
  // The same key in every language, as the help says: not the caption's.
  setShortcut(QKeySequence(Qt::ALT | Qt::Key_Y));
  hide();
  connect(this, &QPushButton::clicked, this, &CodeButton::Copy);
}

void CodeButton::Show(const QString& code) {
  if (code == code_) return;
  code_ = code;
  setText(Caption());
  //: Heard by a screen reader: the status bar's button that copies the code %1
  setAccessibleName(tr("Copy code %1").arg(code));
  setVisible(!code.isEmpty());
}

void CodeButton::Copy() {
  QGuiApplication::clipboard()->setText(code_);
  //: The status bar's small button once it has copied the host's code to the clipboard
  setText(tr("Copied"));
  //: Heard by a screen reader once the status bar's button has copied the code %1
  setAccessibleName(tr("Code %1 copied").arg(code_));
}

}  // namespace tavik
