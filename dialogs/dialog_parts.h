#pragma once
// Pieces the small dialogs share, each put at its fixed place: a wrapped
// note, the box of the player's own name with its caption, and the two
// answer buttons.

#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tavik {

// A note of plain text, wrapped within `at`.
QLabel* PlaceNote(QWidget& parent, const QString& text, QRect at);

// The box "txtName" holding `name`, as long as a player's name may be, named
// `spoken` for a screen reader, with the caption that leads to it.
QLineEdit* PlaceNameBox(QWidget& parent, const QString& name, const QString& caption,
                        const QString& spoken, QRect captionAt, QRect boxAt);

struct AnswerButton {
  QString text;
  const char* name;  // the button's object name
  QRect at;
};

// `accept`, the default button, accepts the dialog; `cancel` rejects it.
// Gives back the accepting button.
QPushButton* PlaceAnswers(QDialog& dialog, const AnswerButton& accept, const AnswerButton& cancel);

}  // namespace tavik
