#pragma once
// FrmKeys: the dialog in which both players' keys are chosen, one drop-down
// list of the 96 assignable keys per player and action. It is made once and
// afterwards only hidden and shown: the lists are filled at the first
// showing, after the dialog is on screen and while Cancel already works, and
// later showings only move each list to the current key.

#include <QDialog>

#include <array>

#include "engine/settings.h"

class QComboBox;
class QPushButton;

namespace tavik {

class SettingsStore;

class FrmKeys : public QDialog {
  Q_OBJECT
 public:
  // `settings` holds the key bindings the table reads at every key press;
  // OK changes them there and in `store`.
  FrmKeys(Settings& settings, SettingsStore& store, QWidget* owner);

  enum FillState : int16_t { kIdle = 0, kFilling = 1, kReady = 2 };
  FillState ListFillState() const { return listFillState_; }
  int FilledLists() const { return filledLists_; }
  QComboBox& KeyList(int player, int action) const { return *cboKey_[2 * action + player]; }

  // Every close ends here: by OK, Cancel, Escape or the close box. It stops a
  // filling in progress and hides the dialog, which keeps its lists.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillLists();
  // Every list to its key of `bindings`: the default keys, or those that
  // leave a screen reader's keys alone.
  void SetKeys(const std::array<std::array<uint8_t, kKeyActionCount>, 2>& bindings);
  void OkClicked();
  bool HasDuplicates() const;
  void SelectCode(QComboBox& list, int code);

  Settings& settings_;
  SettingsStore& store_;
  std::array<QComboBox*, 2 * kKeyActionCount> cboKey_{};
  QPushButton* cmdDefault_ = nullptr;
  QPushButton* cmdScreenReader_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  FillState listFillState_ = kIdle;
  int filledLists_ = 0;
};

}  // namespace tavik
