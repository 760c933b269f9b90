#include "dialogs/dialog_parts.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "persist/network_settings.h"

namespace tavik {

QLabel* PlaceNote(QWidget& parent, const QString& text, QRect at) {
  auto* note = new QLabel(&parent);
  note->setGeometry(at);
  note->setTextFormat(Qt::PlainText);
  note->setWordWrap(true);
  note->setText(text);
  return note;
}

QLineEdit* PlaceNameBox(QWidget& parent, const QString& name, const QString& caption,
                        const QString& spoken, QRect captionAt, QRect boxAt) {
  auto* box = new QLineEdit(name, &parent);
  box->setGeometry(boxAt);
  box->setObjectName(QStringLiteral("txtName"));
  box->setMaxLength(kMaxPlayerNameLength);
  box->setAccessibleName(spoken);
  auto* label = new QLabel(caption, &parent);
  label->setGeometry(captionAt);
  label->setBuddy(box);
  return box;
}

QPushButton* PlaceAnswers(QDialog& dialog, const AnswerButton& accept, const AnswerButton& cancel) {
  auto* yes = new QPushButton(accept.text, &dialog);
  yes->setGeometry(accept.at);
  yes->setObjectName(QString::fromUtf8(accept.name));
  yes->setDefault(true);
  auto* no = new QPushButton(cancel.text, &dialog);
  no->setGeometry(cancel.at);
  no->setObjectName(QString::fromUtf8(cancel.name));
  QObject::connect(yes, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(no, &QPushButton::clicked, &dialog, &QDialog::reject);
  return yes;
}

}  // namespace tavik
