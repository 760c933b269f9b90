#pragma once
// FrmHallOfFame: the ten places of the hall of fame, and Clear, which empties
// them after two questions and stores the empty table at once.

#include <QDialog>

#include <array>

#include "persist/hall_of_fame.h"

class QLabel;
class QPushButton;

namespace tavik {

class SettingsStore;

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
};

}  // namespace tavik
