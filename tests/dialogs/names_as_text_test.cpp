// Names that players type, and dates read back from the settings file, are
// shown as they were typed: never read as markup.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <string>

#include "dialogs/frm_hall_of_fame.h"
#include "dialogs/frm_save_load.h"
#include "engine/game.h"
#include "persist/hall_of_fame.h"
#include "persist/saved_game.h"
#include "tests/persist/memory_store.h"
#include "tests/support/unshuffled_game.h"

namespace tavik {
namespace {

// Texts that a label left to guess would draw as markup: bold, cut, or
// turned into other characters.
const char* const kMarkupNames[] = {"<b>Bob</b>", "a<i>b", "&amp;", "<font color=red>Ann",
                                    "x<br>y"};

// The label shows `text` itself: the text is all there, and it takes at
// least the room of its own characters (markup drawn as markup takes less).
void ExpectShownAsTyped(const QLabel& label, const std::string& text) {
  SCOPED_TRACE(label.objectName().toStdString());
  const QString typed = QString::fromStdString(text);
  EXPECT_EQ(label.text(), typed);
  const int needed = QFontMetrics(label.font()).horizontalAdvance(typed);
  EXPECT_GE(label.sizeHint().width(), needed);
}

TEST(NamesAsText, SaveAndLoadDialogShowsNamesAndDateAsTyped) {
  testing::UnshuffledGame dealt;
  Game& game = dealt.game;
  for (const char* name : kMarkupNames) {
    SCOPED_TRACE(name);
    MemoryStore store;
    ASSERT_TRUE(WriteSavedGame(store, game, 1, name, name, name, name));
    FrmSaveLoad dialog(game, store, SaveLoadMode::Load, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const char* label : {"lblName", "lblPlayer1", "lblPlayer2", "lblDate"})
      ExpectShownAsTyped(*dialog.findChild<QLabel*>(QString::fromUtf8(label)), name);
  }
}

TEST(NamesAsText, HallOfFameShowsNamesAsTyped) {
  for (const char* name : kMarkupNames) {
    SCOPED_TRACE(name);
    HallOfFameTable table;
    table[0] = {name, 900, 7};
    MemoryStore store;
    FrmHallOfFame dialog(table, store);
    ExpectShownAsTyped(*dialog.findChild<QLabel*>(QStringLiteral("lblName0")), name);
  }
}

}  // namespace
}  // namespace tavik
