#pragma once
// FrmOptions: who plays each side and with which cursor picture, the
// computer's speed and whether it follows the player's, the shuffling, the
// spit countdown, the save prompts and the two row spreads with a live
// preview. The dialog edits copies; only OK
// stores the changed values and puts them into the settings and the running
// game. Keys... and Deck... open those dialogs, which store their own changes.

#include <QDialog>
#include <array>

#include "dialogs/options_apply.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace tavik {

class ClickableLabel;
class Game;
class GapPreview;
class PictureButton;
class SettingsStore;

class FrmOptions : public QDialog {
  Q_OBJECT
 public:
  FrmOptions(Game& game, SettingsStore& store, OptionsWindowHooks hooks, QWidget* parent = nullptr);

  // The choices as the controls hold them now.
  OptionChoices Choices() const;
  // The gaps in pixels as last drawn in the preview.
  std::array<int, 2> PreviewGap() const { return previewGap_; }

  // OK: store what changed (one change of the store), then apply it. When
  // the store cannot be written the person is told and nothing changes.
  void accept() override;

 private:
  void BuildControls();
  void Open();
  void ShowControlChoice(int player);
  void ShowCursorChoice(int player);
  void ControlClick(int player);
  void CursorClick(int player);
  // The value labels and the scroll bars' spoken values.
  void ShowSpeed(int speed);
  void ShowShuffle(int swaps);
  void ShowGap(int gap, int hundredths);
  void GapChanged(int gap, int value);
  void DrawGapPreview();
  void SetDefaults();

  Game& game_;
  SettingsStore& store_;
  OptionsWindowHooks hooks_;
  Seats controlChoice_{SeatControl::Mouse, SeatControl::Keys};
  std::array<int16_t, 2> cursorChoice_{0, 1};
  std::array<int, 2> previewGap_{-1, -1};

  std::array<PictureButton*, 2> imgControl_{};
  std::array<ClickableLabel*, 2> lblControl_{};
  std::array<PictureButton*, 2> imgCursor_{};
  GapPreview* picPreview_ = nullptr;
  QCheckBox* chkSavePrompts_ = nullptr;
  QLabel* lblSpeed_ = nullptr;
  QScrollBar* hsbSpeed_ = nullptr;
  QLabel* lblShuffle_ = nullptr;
  QScrollBar* hsbShuffle_ = nullptr;
  QCheckBox* chkSpitDelay_ = nullptr;
  QCheckBox* chkMatchSpeed_ = nullptr;
  std::array<QLabel*, 2> lblGap_{};
  std::array<QScrollBar*, 2> hsbGap_{};
};

}  // namespace tavik
