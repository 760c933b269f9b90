#pragma once
// FrmHallOfFame: the ten places of the hall of fame, and Clear, which empties
// them after two questions and stores the empty table at once. A screen
// reader reads the places one by one (FamePlaces).

#include <QDialog>
#include <QString>

#include <array>
#include <string>

#include "persist/hall_of_fame.h"

class QLabel;
class QPushButton;

namespace tavik {

class FamePlaces;
class SettingsStore;

// A stored name as the hall of fame shows it: the name of a winner who gave
// none is stored in English (kAnonymousName) and shown in the language the
// program speaks.
QString ShownFameName(const std::string& name);

class FrmHallOfFame : public QDialog {
  Q_OBJECT
 public:
  // The dialog shows `table` and clears it (and the store) on Clear.
  FrmHallOfFame(HallOfFameTable& table, SettingsStore& store, QWidget* parent = nullptr);

 private:
  void BuildControls();
  void ShowPlaces();
  void ClearCommand();

  HallOfFameTable& table_;
  SettingsStore& store_;
  std::array<QLabel*, kFamePlaces> lblName_{};
  std::array<QLabel*, kFamePlaces> lblSpeed_{};
  std::array<QLabel*, kFamePlaces> lblRounds_{};
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdClear_ = nullptr;
  FamePlaces* places_ = nullptr;
};

}  // namespace tavik
