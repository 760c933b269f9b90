#pragma once
// The main window opened offscreen on its own settings file, as the program
// opens it: two keyboard players and no shuffling unless a test writes other
// settings first.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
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

#include "board/table_layout.h"
#include "board/table_widget.h"
#include "cards32/cards32.h"
#include "engine/random.h"
#include "persist/hall_of_fame.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"
#include "session/game_session.h"
#include "tests/support/modal_script.h"
#include "window/frm_main.h"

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
    ASSERT_NE(cdtInit(&width, &height), 0);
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

  // Loads the settings and the hall of fame as the program does, then opens
  // the window.
  FrmMain& Open(TableLayout* layout = nullptr) {
    Settings settings;
    LoadSettings(*store_, settings);
    const HallOfFameTable hallOfFame = LoadHallOfFame(*store_);
    window_.reset();
    session_ = std::make_unique<GameSession>(settings, random_);
    // A game hosted from a test is hosted, and announced, on loopback only.
    window_ = std::make_unique<FrmMain>(*session_, layout ? *layout : layout_, *store_, nullptr,
                                        hallOfFame, QStringLiteral("127.0.0.1"));
    // The deal's pauses, held for the eye, only where a test is about them.
    if (!dealPauses_) window_->Table().SetDealPause(std::chrono::microseconds(0));
    window_->LoadAndShow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    return *window_;
  }

  // Before Open: each dealt card held on screen as the program holds it.
  void KeepDealPauses() { dealPauses_ = true; }

  QAction* Item(const char* name) { return window_->findChild<QAction*>(name); }
  Game& game() { return window_->GameState(); }
  QSize TableSize() { return window_->Table().size(); }

  // Triggers a menu command, which must open a modal window, and closes
  // every modal window it opens, as the Escape key or the close box would.
  void TriggerClosingDialogs(const char* name) {
    int closed = 0;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&closed] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        testing::ForceClose(modal);
        ++closed;
      }
    });
    closer.start();
    Item(name)->trigger();
    EXPECT_GT(closed, 0) << name << " opened no modal window";
    // The keyboard comes back to the window once its dialogs are gone.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get())) << name;
  }

 public:
  // How a test answers the modal windows of a command, one step per window.
  enum class Step { Yes, No, Cancel, SaveOrLoadSlot1, CloseDialog };

 protected:
  // Triggers a menu command and answers each modal window it opens with the
  // next step; windows beyond the steps are closed. Returns the titles of
  // the windows, in order, and keeps the last message box's text. A window
  // its step leaves open fails the test and is closed.
  std::vector<std::string> TriggerAnswering(const char* name, std::vector<Step> steps) {
    std::vector<std::string> titles;
    QPointer<QWidget> handled;
    QElapsedTimer handledFor;
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      if (modal == handled) {
        if (handledFor.elapsed() < testing::kModalPatienceMs) return;
        ADD_FAILURE() << "the answer left \"" << modal->windowTitle().toStdString() << "\" open";
        testing::ForceClose(modal);
        return;
      }
      handled = modal;
      handledFor.start();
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
      testing::ForceClose(modal);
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
      if (QApplication::activeModalWidget() == modal) testing::ForceClose(modal);
    });
    watcher.start();
    QTimer::singleShot(0, open);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); },
                                testing::kModalPatienceMs))
        << "no modal window came up, or it did not close";
  }

  void Deal() {
    // After a dialog the window takes the activation back, which its
    // shortcuts need.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F2);
    ASSERT_TRUE(game().GameInProgress());
  }

  QTemporaryDir dir_;
  std::unique_ptr<SettingsStore> store_;
  MtRandom random_{7};
  TableLayout layout_{kCardWidth, kCardHeight};
  // The session outlives its window, as in the program.
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<FrmMain> window_;
  bool dealPauses_ = false;
};

}  // namespace tavik
