#pragma once
// FrmWhoPlays: the short chooser of who plays, shown at the first start and
// by Game, New Game...: against the computer at a speed named in words,
// two players at this computer, or across the network. OK stores and applies
// its choices as the options dialog's OK does; what follows (a new game, the
// Network menu) is the caller's.

#include <QDialog>
#include <array>

#include "dialogs/options_apply.h"
#include "dialogs/who_plays.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace tavik {

class Game;
class SettingsStore;

class FrmWhoPlays : public QDialog {
  Q_OBJECT
 public:
  FrmWhoPlays(Game& game, SettingsStore& store, OptionsWindowHooks hooks,
              QWidget* parent = nullptr);

  WhoPlays Chosen() const;
  int ChosenSpeedLevel() const;

  void accept() override;

 private:
  void BuildControls();
  // The speed and its check box belong to a game against the computer.
  void ShowPick();
  void ShowSpeedNote();

  Game& game_;
  SettingsStore& store_;
  OptionsWindowHooks hooks_;
  QButtonGroup* who_ = nullptr;
  QButtonGroup* speed_ = nullptr;
  std::array<QRadioButton*, kSpeedLevels.size()> optSpeed_{};
  QLabel* lblSpeedNote_ = nullptr;
  QCheckBox* chkMatchSpeed_ = nullptr;
};

}  // namespace tavik
