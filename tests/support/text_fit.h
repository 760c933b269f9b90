#pragma once
// Finds the captions and labels of a window whose text is cut: wider or
// taller than the control that shows it, in the control's own font.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <string>
#include <vector>

namespace tavik::testing {

inline QString ShownText(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

inline bool LabelFits(const QLabel& label) {
  if (label.text().isEmpty() || label.textFormat() == Qt::RichText) return true;
  const QRect room = label.contentsRect().marginsRemoved(
      QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
  const QString text =
      label.hasSelectedText() || label.buddy() ? ShownText(label.text()) : label.text();
  const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  const QRect needed =
      label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
  return needed.width() <= room.width() && needed.height() <= room.height();
}

inline bool ButtonFits(const QAbstractButton& button) {
  if (button.text().isEmpty()) return true;
  const QString text = ShownText(button.text());
  const QFontMetrics metrics = button.fontMetrics();
  if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button))
    return button.sizeHint().width() <= button.width() && metrics.height() <= button.height();
  const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
  return metrics.horizontalAdvance(text) + 2 * margin <= button.width() &&
         metrics.height() <= button.height();
}

// Every item of a drop-down list fits the field that shows the chosen one.
inline bool ComboFits(const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  const int room =
      combo.style()
          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
          .width();
  for (int i = 0; i < combo.count(); ++i)
    if (combo.fontMetrics().horizontalAdvance(combo.itemText(i)) > room) return false;
  return true;
}

// The object names (or texts, for unnamed controls) of every cut text.
inline std::vector<std::string> CutTexts(const QWidget& window) {
  std::vector<std::string> cut;
  const auto name = [](const QWidget& w, const QString& text) {
    return (w.objectName().isEmpty() ? text : w.objectName()).toStdString();
  };
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->isVisibleTo(&window) && !LabelFits(*label))
      cut.push_back(name(*label, label->text()));
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (button->isVisibleTo(&window) && !ButtonFits(*button))
      cut.push_back(name(*button, button->text()));
  for (const QComboBox* combo : window.findChildren<QComboBox*>())
    if (combo->isVisibleTo(&window) && !ComboFits(*combo))
      cut.push_back(name(*combo, combo->currentText()));
  return cut;
}

}  // namespace tavik::testing
