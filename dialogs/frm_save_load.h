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
class SettingsStore;

// SaveLoadMode: the caller sets Save or Load; the dialog sets Done when it
// wrote a slot or restored a game. Anything else afterwards: nothing happened.
constexpr int16_t kSaveMode = 0;
constexpr int16_t kLoadMode = 1;
constexpr int16_t kSaveLoadDone = 2;

// The miniature table: a picture kept between repaints, at the screen's
// pixel ratio.
class PreviewPicture : public QWidget {
 public:
  explicit PreviewPicture(QWidget* parent);
  // The picture to draw on, in logical pixels; made anew (and cleared) when
  // the pixel ratio changed.
  QImage& Picture();
  void Clear();
  const QImage& Shown() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

class FrmSaveLoad : public QDialog {
  Q_OBJECT
 public:
  FrmSaveLoad(Game& game, SettingsStore& store, int16_t& saveLoadMode, QWidget* owner);

  // Shows the dialog modally over its owner, unless a save must wait for a
  // round winner's pick: then the person is told and nothing is shown.
  static void ShowModal(Game& game, SettingsStore& store, int16_t& saveLoadMode, QWidget* owner);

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
  int PreviewPileCount(int first, int last = -2) const;
  void DrawPreview();

  Game& game_;
  SettingsStore& store_;
  int16_t& SaveLoadMode;
  const bool saving_;

  int selectedSlot_ = 0;
  int shownSlot_ = -2;  // -2 nothing yet, -1 the blank preview, else a slot index
  bool previewBlank_ = false;
  SavedGameSlot slot_;

  std::array<QPushButton*, 10> optGame_{};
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
