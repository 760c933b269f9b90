#pragma once
// An options dialog over a game as the program loads it from an empty store,
// with a store in memory and hooks that note what the main window was asked
// to do.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <memory>
#include <string>
#include <vector>

#include "cards32/cards32.h"
#include "dialogs/frm_options.h"
#include "engine/game.h"
#include "persist/settings_io.h"
#include "tests/persist/memory_store.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {

class OptionsFixture : public ::testing::Test {
 protected:
  OptionsFixture() {
    int width = 0;
    int height = 0;
    EXPECT_NE(cdtInit(&width, &height), 0);
    LoadSettings(store, game.settings);
    view.Watch(game);
  }

  OptionsWindowHooks Hooks() {
    return {
        .relayoutTable = [this] { ++relayouts; },
        .setComputerInterval = [this] { intervalSpeeds.push_back(game.settings.ComputerSpeed); },
        .showKeys = [this] { ++keysShown; },
        .showDeck = [this] { ++decksShown; }};
  }

  FrmOptions& Open() {
    dialog = std::make_unique<FrmOptions>(game, store, Hooks());
    return *dialog;
  }

  template <typename Widget>
  Widget& Find(const char* name) {
    auto* widget = dialog->findChild<Widget*>(QString::fromUtf8(name));
    if (widget == nullptr) ADD_FAILURE() << "no " << name;
    return *widget;
  }
  QAbstractButton& Button(const char* name) { return Find<QAbstractButton>(name); }
  QString Text(const char* label) { return Find<QLabel>(label).text(); }
  QScrollBar& Bar(const char* name) { return Find<QScrollBar>(name); }

  void PressOk() { Button("cmdOk").click(); }

  // A game under way: dealt, both players on the keyboard.
  // A dealt game in `mode`; the mode changed as the options dialog changes
  // it, the computer's timer off until play starts again.
  void DealIn(int mode) {
    game.settings.ControlMode = static_cast<int16_t>(mode);
    game.SetTimerEnabled(GameTimer::Computer, false);
    game.StartNewGame();
  }

  void Deal() {
    game.settings.ControlMode = 2;
    game.StartNewGame();
    ASSERT_TRUE(game.GameInProgress());
    ASSERT_TRUE(game.PlayEnabled());
  }

  MemoryStore store;
  RecordingView view;
  SequenceRandom random{{0.25, 0.5, 0.75}};
  Game game{view, random};
  std::unique_ptr<FrmOptions> dialog;
  int relayouts = 0;
  std::vector<int> intervalSpeeds;
  int keysShown = 0;
  int decksShown = 0;
};

}  // namespace tavik::testing
