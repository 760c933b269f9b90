#pragma once
// The Alt letters of a window's controls: a letter two controls share
// chooses neither, Qt takes turns between them.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavik::testing {

// The letter after a caption's single '&', in lower case.
inline std::optional<QChar> AltLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1].toLower();
    ++i;
  }
  return std::nullopt;
}

// Each letter held by two captions: "r: &Reset / &Read".
inline std::vector<std::string> SharedAltLetters(const QStringList& captions) {
  std::map<QChar, QString> taken;
  std::vector<std::string> shared;
  for (const QString& caption : captions) {
    const std::optional<QChar> letter = AltLetter(caption);
    if (!letter) continue;
    const auto [at, added] = taken.emplace(*letter, caption);
    if (!added)
      shared.push_back(
          QStringLiteral("%1: %2 / %3").arg(*letter, at->second, caption).toStdString());
  }
  return shared;
}

// The captions of a window's buttons, of its labels that lead to a field, and
// of its group boxes, as far as they are shown.
inline QStringList AltCaptions(const QWidget& window) {
  QStringList captions;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (button->isVisibleTo(&window)) captions << button->text();
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->isVisibleTo(&window) && label->buddy() != nullptr) captions << label->text();
  for (const QGroupBox* box : window.findChildren<QGroupBox*>())
    if (box->isVisibleTo(&window)) captions << box->title();
  return captions;
}

}  // namespace tavik::testing
