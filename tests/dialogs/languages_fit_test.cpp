// Every dialog in every language the program speaks: no caption or label is
// cut off, though German and French are often a third longer than English.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

#include "cards32/cards32.h"
#include "dialogs/frm_about.h"
#include "dialogs/frm_deck.h"
#include "dialogs/frm_hall_of_fame.h"
#include "dialogs/frm_host_game.h"
#include "dialogs/frm_host_internet.h"
#include "dialogs/frm_join_code.h"
#include "dialogs/frm_join_game.h"
#include "dialogs/frm_keys.h"
#include "dialogs/frm_options.h"
#include "dialogs/frm_save_load.h"
#include "dialogs/frm_who_plays.h"
#include "engine/game.h"
#include "persist/hall_of_fame.h"
#include "persist/settings_io.h"
#include "tests/persist/memory_store.h"
#include "tests/support/alt_letters.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"
#include "tests/support/speaking.h"
#include "tests/support/text_fit.h"

namespace tavik::testing {
namespace {

class LanguagesFitTest : public ::testing::TestWithParam<const char*> {
 protected:
  LanguagesFitTest() {
    int width = 0;
    int height = 0;
    EXPECT_NE(cdtInit(&width, &height), 0);
    LoadSettings(store, game.settings);
  }

  // Each dialog, made anew under the language.
  std::vector<std::pair<const char*, std::function<std::unique_ptr<QDialog>()>>> Dialogs() {
    return {
        {"Options",
         [this] { return std::make_unique<FrmOptions>(game, store, OptionsWindowHooks{}); }},
        {"WhoPlays",
         [this] { return std::make_unique<FrmWhoPlays>(game, store, OptionsWindowHooks{}); }},
        {"Keys", [this] { return std::make_unique<FrmKeys>(game.settings, store, nullptr); }},
        {"Deck", [this] { return std::make_unique<FrmDeck>(game, store, QSize(71, 96), [] {}); }},
        {"Save",
         [this] {
           return std::make_unique<FrmSaveLoad>(game, store, SaveLoadMode::Save, nullptr);
         }},
        {"Load",
         [this] {
           return std::make_unique<FrmSaveLoad>(game, store, SaveLoadMode::Load, nullptr);
         }},
        {"HallOfFame", [this] { return std::make_unique<FrmHallOfFame>(fame, store); }},
        {"About", [] { return std::make_unique<FrmAbout>(); }},
        {"HostGame",
         [] {
           return std::make_unique<FrmHostGame>(HostChoices{"Ann", 47474});
         }},
        {"JoinGame",
         [] {
           auto dialog =
               std::make_unique<FrmJoinGame>(JoinChoices{"192.168.1.20", 47474, "", "Bob"});
           dialog->AddFoundGame({QStringLiteral("Ann"), QStringLiteral("192.168.1.20"), 47474});
           return dialog;
         }},
        {"HostInternet",
         [] { return std::make_unique<FrmHostInternet>("Ann", "relay.example.org"); }},
        {"JoinCode",
         [] {
           return std::make_unique<FrmJoinCode>(CodeChoices{"7-48213", "Bob"});
         }},
    };
  }

  MemoryStore store;
  RecordingView view;
  SequenceRandom random{{0.5}};
  Game game{view, random};
  HallOfFameTable fame;
};

TEST_P(LanguagesFitTest, NoTextIsCutInAnyDialog) {
  const Speaking speaking(QString::fromLatin1(GetParam()));
  ASSERT_TRUE(speaking.Loaded());
  for (auto& [name, make] : Dialogs()) {
    SCOPED_TRACE(name);
    const std::unique_ptr<QDialog> dialog = make();
    dialog->show();
    // Some fill their lists once shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(50);
    EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>{});
  }
}

// Each control's Alt letter chooses it alone, in English as in every language.
TEST_P(LanguagesFitTest, NoTwoControlsOfADialogShareTheirAltLetter) {
  const Speaking speaking(QString::fromLatin1(GetParam()));
  ASSERT_TRUE(speaking.Loaded());
  for (auto& [name, make] : Dialogs()) {
    SCOPED_TRACE(name);
    const std::unique_ptr<QDialog> dialog = make();
    EXPECT_EQ(SharedAltLetters(AltCaptions(*dialog)), std::vector<std::string>{});
  }
}

// The help speaks of the options by the names the dialog shows them under.
TEST_P(LanguagesFitTest, TheHelpNamesEachOptionAsTheDialogShowsIt) {
  const QString language = QString::fromLatin1(GetParam());
  const Speaking speaking(language);
  QFile page(language == QStringLiteral("en")
                 ? QStringLiteral(":/tavik/help/options.html")
                 : QStringLiteral(":/tavik/help/%1/options.html").arg(language));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  QTextDocument help;
  help.setHtml(QString::fromUtf8(page.readAll()));
  const QString words = help.toPlainText().simplified();
  const FrmOptions options(game, store, OptionsWindowHooks{});
  QStringList names;
  for (const QAbstractButton* button : options.findChildren<QAbstractButton*>())
    names << button->text();
  for (const QLabel* label : options.findChildren<QLabel*>())
    if (label->objectName().startsWith(QStringLiteral("lblHead"))) names << label->text();
  ASSERT_GE(names.size(), 8);
  for (const QString& name : names) {
    const QString shown = ShownText(name).simplified();
    if (shown.isEmpty()) continue;
    EXPECT_TRUE(words.contains(shown)) << shown.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguagesFitTest, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavik::testing
