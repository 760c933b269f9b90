#pragma once
// FrmSaveLoad: the one dialog for saving and loading games. Ten slot buttons
// on the left; the selected slot's names, round, computer settings and date
// on the right above a miniature of its table. In Save mode the person picks
// a slot, then types the names and confirms; in Load mode he picks a valid
// slot and confirms.

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>

#include "engine/saved_game.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavik {

class Game;
class PreviewPicture;
class SettingsStore;
class SlotButton;

enum class SaveLoadMode { Save, Load };
// What the dialog did: Done when it wrote a slot or restored a game.
enum class SaveLoadOutcome { NothingDone, Done };

class FrmSaveLoad : public QDialog {
  Q_OBJECT
 public:
  FrmSaveLoad(Game& game, SettingsStore& store, SaveLoadMode mode, QWidget* owner);

  // Shows the dialog modally over its owner, unless a save must wait for a
  // round winner's pick: then the person is told and nothing is shown.
  static SaveLoadOutcome ShowModal(Game& game, SettingsStore& store, SaveLoadMode mode,
                                   QWidget* owner);

  SaveLoadOutcome Outcome() const { return outcome_; }
  int SelectedSlot() const { return selectedSlot_; }
  int ShownSlot() const { return shownSlot_; }
  const QImage& Preview() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ShowSlot(int slot);
  void ShowValidSlot();
  void ShowInvalidSlot();
  void StartNameEntry();
  void ConfirmSave();
  void ConfirmLoad();
  void OkClicked();
  void CancelClicked();
  void DeleteClicked();
  void SetSlotButtonsEnabled(bool enabled);
  void SetNameEntryShown(bool shown);
  void DrawPreview();

  // A save first picks its slot, then takes the names; a load only picks.
  enum class Stage { ChoosingSlot, EnteringNames };

  Game& game_;
  SettingsStore& store_;
  const bool saving_;
  Stage stage_ = Stage::ChoosingSlot;
  SaveLoadOutcome outcome_ = SaveLoadOutcome::NothingDone;

  int selectedSlot_ = 0;
  int shownSlot_ = -2;  // -2 nothing yet, -1 the blank preview, else a slot index
  SavedGameSlot slot_;

  std::array<SlotButton*, 10> optGame_{};
  QLabel* lblName_ = nullptr;
  QLabel* lblPlayer1_ = nullptr;
  QLabel* lblPlayer2_ = nullptr;
  QLabel* lblRound_ = nullptr;
  QLabel* lblComputer_ = nullptr;
  QLabel* lblSpeed_ = nullptr;
  QLabel* lblDate_ = nullptr;
  QLineEdit* txtName_ = nullptr;
  QLineEdit* txtPlayer1_ = nullptr;
  QLineEdit* txtPlayer2_ = nullptr;
  PreviewPicture* picPreview_ = nullptr;
  QPushButton* cmdDelete_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace tavik
