#include "window/network/code_button.h"

#include <QClipboard>
#include <QGuiApplication>

#include "kit/dialog_form.h"

namespace tavik {
namespace {

const QString kCaption = QStringLiteral("Cop&y Code");

}  // namespace

CodeButton::CodeButton(QWidget* parent) : QPushButton(kCaption, parent) {
  setObjectName(QStringLiteral("cmdCopyCode"));
  setFont(DialogFont());
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(this, &QPushButton::clicked, this, &CodeButton::Copy);
}

void CodeButton::Show(const QString& code) {
  if (code == code_) return;
  code_ = code;
  setText(kCaption);
  setAccessibleName(QStringLiteral("Copy code %1").arg(code));
  setVisible(!code.isEmpty());
}

void CodeButton::Copy() {
  QGuiApplication::clipboard()->setText(code_);
  setText(QStringLiteral("Copied"));
  setAccessibleName(QStringLiteral("Code %1 copied").arg(code_));
}

}  // namespace tavik
