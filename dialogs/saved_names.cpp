#include "dialogs/saved_names.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

namespace tavik {
namespace {

constexpr int kSlots = 10;
//: The name the save dialog offers for a game in slot %1 (1 to 10), in a box 305 px wide.
constexpr const char* kGameName = QT_TRANSLATE_NOOP("SavedNames", "Save Game %1");
//: The name the save dialog offers for the computer player, in a box 145 px wide.
constexpr const char* kComputerName = QT_TRANSLATE_NOOP("SavedNames", "Computer");

QString Translated(const char* text) { return QCoreApplication::translate("SavedNames", text); }

// Every name offered: as stored, and as shown.
std::vector<std::pair<QString, QString>> OfferedNames() {
  std::vector<std::pair<QString, QString>> names{
      {QString::fromUtf8(kComputerName), Translated(kComputerName)}};
  for (int slot = 1; slot <= kSlots; ++slot)
    names.emplace_back(QString::fromUtf8(kGameName).arg(slot), Translated(kGameName).arg(slot));
  return names;
}

}  // namespace

std::string OfferedGameName(int slot) {
  return QString::fromUtf8(kGameName).arg(slot).toStdString();
}

std::string OfferedComputerName() { return kComputerName; }

QString ShownSavedName(const std::string& stored) {
  const QString name = QString::fromStdString(stored);
  for (const auto& [english, shown] : OfferedNames())
    if (name == english) return shown;
  return name;
}

std::string StoredSavedName(const QString& shown) {
  for (const auto& [english, offered] : OfferedNames())
    if (shown == offered) return english.toStdString();
  return shown.toStdString();
}

}  // namespace tavik
