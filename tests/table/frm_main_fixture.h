#pragma once
// The main window opened offscreen on its own settings file, as the program
// opens it: two keyboard players and no shuffling unless a test writes other
// settings first.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards32/cards32.h"
#include "engine/random.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"
#include "table/frm_main.h"
#include "table/table_layout.h"

namespace tavik {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
// The smallest table for these cards with the default row spreads.
constexpr int kMinTableWidth = 607;   // 7 x 71 + 8 x 1 + 102
constexpr int kMinTableHeight = 471;  // (8/24 + 3 + 6/6) x 96 + 55

class FrmMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int width = 0;
    int height = 0;
    cdtInit(&width, &height);
    ASSERT_TRUE(dir_.isValid());
    store_ = OpenSettingsFile(dir_.filePath("Spit.conf").toStdString());
    // Two keyboard players and no shuffling: every deal is the same.
    Write("Settings", "Controls", "2");
    Write("Settings", "ShuffleTimes", "0");
  }

  void Write(const char* section, const char* name, const std::string& text) {
    ASSERT_TRUE(store_->Write(section, name, text));
  }
  std::string Stored(const char* name) { return store_->Read("Window", name, "(none)"); }

  // Loads the settings as the program does, then opens the window.
  FrmMain& Open(TableLayout* layout = nullptr) {
    Settings settings;
    LoadSettings(*store_, settings);
    window_ = std::make_unique<FrmMain>(settings, random_, layout ? *layout : layout_, *store_);
    window_->LoadAndShow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    return *window_;
  }

  QAction* Item(const char* name) { return window_->findChild<QAction*>(name); }
  Game& game() { return window_->GameState(); }
  QSize TableSize() { return window_->Table().size(); }

  // Triggers a menu command and closes every modal window it opens, as the
  // Escape key or the close box would.
  void TriggerClosingDialogs(const char* name) {
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start();
    Item(name)->trigger();
    // The keyboard comes back to the window once its dialogs are gone.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get())) << name;
  }

  // How a test answers the modal windows of a command, one step per window.
  enum class Step { Yes, No, Cancel, SaveOrLoadSlot1, CloseDialog };

  // Triggers a menu command and answers each modal window it opens with the
  // next step; windows beyond the steps are closed. Returns the titles of
  // the windows, in order, and keeps the last message box's text.
  std::vector<std::string> TriggerAnswering(const char* name, std::vector<Step> steps) {
    std::vector<std::string> titles;
    QPointer<QWidget> handled;
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == handled) return;
      handled = modal;
      titles.push_back(modal->windowTitle().toStdString());
      const Step step = steps.empty() ? Step::CloseDialog : steps.front();
      if (!steps.empty()) steps.erase(steps.begin());
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        lastBoxText = box->text().toStdString();
        lastBoxIcon = box->icon();
        const auto button = step == Step::Yes  ? QMessageBox::Yes
                            : step == Step::No ? QMessageBox::No
                                               : QMessageBox::Cancel;
        if (QAbstractButton* pressed = box->button(button)) {
          pressed->click();
          return;
        }
      } else if (step == Step::SaveOrLoadSlot1) {
        // Slot 1 is selected as the dialog opens; a save takes a second press.
        auto* ok = modal->findChild<QPushButton*>("cmdOk");
        ok->click();
        if (modal->isVisible()) ok->click();
        return;
      }
      modal->close();
    });
    answerer.start();
    Item(name)->trigger();
    return titles;
  }

  std::string lastBoxText;
  QMessageBox::Icon lastBoxIcon = QMessageBox::NoIcon;

  // Runs `open`, which must bring up a modal window; `act` runs on it once it
  // is up, then it is closed. A modal window that never comes up fails the
  // test, and one that is still up after `act` is closed: nothing hangs.
  void WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act) {
    bool seen = false;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || seen) return;
      seen = true;
      act(modal);
      modal->close();
    });
    watcher.start();
    QTimer::singleShot(0, open);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, 5000))
        << "no modal window came up, or it did not close";
  }

  void Deal() {
    // After a dialog the window takes the activation back, which its
    // shortcuts need.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F2);
    ASSERT_TRUE(game().GameInProgress);
  }

  QTemporaryDir dir_;
  std::unique_ptr<SettingsStore> store_;
  MtRandom random_{7};
  TableLayout layout_{kCardWidth, kCardHeight};
  std::unique_ptr<FrmMain> window_;
};

}  // namespace tavik
