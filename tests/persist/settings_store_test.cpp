/*
 * Runs the settings store against real files in temporary folders, from single text values up to
 * whole groups of settings loaded from a damaged file. Most tests write through one store and read
 * through a second one opened on the same path, so that the file has to carry the values between
 * them. One fixture owns the folder and gives raw access to the file; a second builds on it to
 * make the settings folder unwritable and writable again. The last fixture redirects the user's
 * own store, which is a setting of the whole process and has to be put back afterwards.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "persist/key_tables.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"

namespace tavik {
namespace {

// The test framework builds a new fixture object for each test, so each starts with an empty
// folder of its own, which is removed together with its content at the end.
class SettingsFile : public ::testing::Test {
 protected:
  // Gives the name only; the file does not exist until a store or WriteRaw creates it.
  std::string Path() const { return dir_.filePath("Spit.ini").toStdString(); }

  // Replaces the whole file. The QFile is closed when the helper returns, so the bytes are written
  // out before a store opens the path.
  void WriteRaw(const QByteArray& content) const {
    QFile file(QString::fromStdString(Path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  // A file that is missing or cannot be opened gives an empty array, just as an empty file does.
  QByteArray ReadRaw() const {
    QFile file(QString::fromStdString(Path()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Hidden files are listed too, so a lock or temporary file with a leading dot would also show
  // up.
  QStringList FilesInDir() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

  // The store is a temporary that is gone after the LoadSettings statement; the settings returned
  // do not depend on it.
  Settings LoadFromFile() const {
    Settings settings;
    LoadSettings(*OpenSettingsFile(Path()), settings);
    return settings;
  }

  QTemporaryDir dir_;
};

// The texts are ones that an INI file or QSettings gives a meaning of its own: commas make lists,
// a leading @ marks a typed value, outer spaces are trimmed, and quotes, backslashes, semicolons
// and line breaks are syntax. A store that passed them on unescaped would read back something
// else.
TEST_F(SettingsFile, ReadGivesBackExactlyWhatWasWritten) {
  // clang-format off
  const std::string texts[] = {
      "",          "0",          "-1",           "Yes",        " padded ",   "a,b",
      "a, b",      "@Variant(x)", "@@x",         "semi;colon", "quote\"d",   "back\\slash",
      "equals=sign", "#hash",    "tab\tin",      "line\nbreak", "ünïcode",   "[Section]",
  };
  // clang-format on
  {
    auto store = OpenSettingsFile(Path());
    for (size_t i = 0; i < std::size(texts); ++i)
      ASSERT_TRUE(store->Write("Settings", "Value" + std::to_string(i), texts[i]));
  }
  auto store = OpenSettingsFile(Path());
  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(store->Read("Settings", "Value" + std::to_string(i), "default"), texts[i]) << i;
  EXPECT_EQ(store->Read("Settings", "Missing", "default"), "default");
  EXPECT_EQ(store->Read("Nowhere", "Value0", "-1"), "-1");
}

TEST_F(SettingsFile, WritesReachTheFileAtOnce) {
  auto store = OpenSettingsFile(Path());
  ASSERT_TRUE(store->Write("Settings", "Speed", "500"));
  // The store is still open here, so the write must have reached the file by itself and not
  // through the store's destructor.
  EXPECT_TRUE(ReadRaw().contains("Speed=500")) << ReadRaw().toStdString();
}

TEST_F(SettingsFile, DeleteSectionRemovesTheWholeSectionOnly) {
  {
    auto store = OpenSettingsFile(Path());
    ASSERT_TRUE(store->Write("SaveGame3", "Name", "first"));
    ASSERT_TRUE(store->Write("SaveGame3", "Rounds", "4"));
    // Starts with the name of the deleted section. Removal by prefix instead of by whole name
    // would take this one as well.
    ASSERT_TRUE(store->Write("SaveGame30", "Name", "other"));
    ASSERT_TRUE(store->Write("SaveGame4", "Name", "next"));
    ASSERT_TRUE(store->DeleteSection("SaveGame3"));
    // Read through the store that did the deleting, which must not go on showing the old value;
    // the reads further down check the file.
    EXPECT_EQ(store->Read("SaveGame3", "Name", "none"), "none");
  }
  auto store = OpenSettingsFile(Path());
  EXPECT_EQ(store->Read("SaveGame3", "Name", "none"), "none");
  EXPECT_EQ(store->Read("SaveGame3", "Rounds", "none"), "none");
  EXPECT_EQ(store->Read("SaveGame30", "Name", "none"), "other");
  EXPECT_EQ(store->Read("SaveGame4", "Name", "none"), "next");
}

TEST_F(SettingsFile, WindowPlacementRoundTrips) {
  {
    auto store = OpenSettingsFile(Path());
    ASSERT_TRUE(WriteWindowPlacement(*store, true, -15, 30, 12000, 9000));
    // The text itself is checked as well as the round trip, since a writer and a loader that were
    // wrong in the same way would still agree with each other.
    EXPECT_EQ(store->Read("Window", "Maximized", ""), "Yes");
    EXPECT_EQ(store->Read("Window", "Left", ""), "-15");
  }
  const WindowPreferences w = LoadWindowPreferences(*OpenSettingsFile(Path()));
  EXPECT_TRUE(w.Maximized);
  EXPECT_EQ(w.Left, -15);
  EXPECT_EQ(w.Top, 30);
  EXPECT_EQ(w.Width, 12000);
  EXPECT_EQ(w.Height, 9000);
}

TEST_F(SettingsFile, ViewChoicesRoundTrip) {
  WindowPreferences chosen;
  chosen.StatusBar = false;
  chosen.ZoomCards = true;
  chosen.SpeakGame = true;
  {
    auto store = OpenSettingsFile(Path());
    ASSERT_TRUE(WriteViewChoices(*store, chosen));
    EXPECT_EQ(store->Read("View", "StatusBar", ""), "No");
    EXPECT_EQ(store->Read("View", "ZoomCards", ""), "Yes");
    EXPECT_EQ(store->Read("View", "SpeakGame", ""), "Yes");
  }
  const WindowPreferences w = LoadWindowPreferences(*OpenSettingsFile(Path()));
  EXPECT_FALSE(w.StatusBar);
  EXPECT_TRUE(w.ZoomCards);
  EXPECT_TRUE(w.SpeakGame);
}

// A copy killed while it made the file's lock leaves it empty; the next
// change must not wait for it, and a lock with an owner is left alone.
TEST_F(SettingsFile, AnEmptyLockLeftByAKilledCopyDoesNotHoldAChangeBack) {
  QFile lock(QString::fromStdString(Path() + ".lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  // Closed so that only the empty file remains, with no handle on it.
  lock.close();
  auto store = OpenSettingsFile(Path());
  QElapsedTimer timer;
  // The clock starts after the store is opened, so it measures the write alone. The limit of 5 s
  // allows for a slow disk and is still far below the wait it has to rule out.
  timer.start();
  EXPECT_TRUE(store->Write("Settings", "Speed", "500"));
  EXPECT_LT(timer.elapsed(), 5000);  // QSettings alone waits 30 s
  EXPECT_EQ(OpenSettingsFile(Path())->Read("Settings", "Speed", ""), "500");
}

// A settings folder that cannot be written: its path is taken by a plain
// file, which stops the write even for the superuser.
class UnwritableSettingsFile : public SettingsFile {
 protected:
  std::string FolderPath() const { return dir_.filePath("config").toStdString(); }
  std::string StorePath() const { return FolderPath() + "/Spit.ini"; }

  // The folder must exist already, or the rename fails, so a test has to store something
  // successfully first. The folder is moved and not deleted because its file must be there again
  // after UnblockFolder.
  void BlockFolder() const {
    ASSERT_TRUE(QDir(dir_.path()).rename("config", "config.away"));
    QFile blocker(QString::fromStdString(FolderPath()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  // The plain file has to go first, since a rename does not replace an existing entry.
  void UnblockFolder() const {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(FolderPath())));
    ASSERT_TRUE(QDir(dir_.path()).rename("config.away", "config"));
  }
};

TEST_F(UnwritableSettingsFile, AFailedChangeIsReportedAndNotShownByReads) {
  auto store = OpenSettingsFile(StorePath());
  ASSERT_TRUE(store->Write("Settings", "Speed", "500"));
  ASSERT_TRUE(store->Write("SaveGame1", "Name", "kept"));
  BlockFolder();

  // An overwrite, a new value, a removal and a combined change: each must return false and leave
  // the reads below as they were. The combined one must not carry out its removal and then fail on
  // the value.
  EXPECT_FALSE(store->Write("Settings", "Speed", "900"));
  EXPECT_FALSE(store->Write("Settings", "Deck", "3"));
  EXPECT_FALSE(store->DeleteSection("SaveGame1"));
  EXPECT_FALSE(store->Apply({{"SaveGame1"}, {{"SaveGame1", "Rounds", "4"}}}));
  EXPECT_EQ(store->Read("Settings", "Speed", "none"), "500");
  EXPECT_EQ(store->Read("Settings", "Deck", "none"), "none");
  EXPECT_EQ(store->Read("SaveGame1", "Name", "none"), "kept");
  EXPECT_EQ(store->Read("SaveGame1", "Rounds", "none"), "none");

  // Once the folder can be written again, so can the store, and nothing of
  // the failed changes comes back with the next one.
  UnblockFolder();
  EXPECT_TRUE(store->Write("Settings", "Shuffle", "7"));
  // Opened anew to see what the file holds, not what the first store remembers. A failed change
  // still pending there would have been written along with Shuffle and would show as Speed 900 or
  // Deck 3.
  auto reopened = OpenSettingsFile(StorePath());
  EXPECT_EQ(reopened->Read("Settings", "Speed", "none"), "500");
  EXPECT_EQ(reopened->Read("Settings", "Deck", "none"), "none");
  EXPECT_EQ(reopened->Read("Settings", "Shuffle", "none"), "7");
  EXPECT_EQ(reopened->Read("SaveGame1", "Name", "none"), "kept");
}

// The folder has never existed here, so the blocking file can be put in its place without a
// rename. Opening still yields a store that can be used; the failure shows in the result of each
// write, and the two helpers must pass that result on.
TEST_F(UnwritableSettingsFile, AStoreThatCannotBeCreatedReportsEveryWrite) {
  QFile blocker(QString::fromStdString(FolderPath()));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  auto store = OpenSettingsFile(StorePath());
  EXPECT_FALSE(store->Write("Settings", "Speed", "900"));
  EXPECT_FALSE(WriteWindowPlacement(*store, false, 0, 0, 9000, 6000));
  EXPECT_FALSE(WriteViewChoices(*store, WindowPreferences{}));
  EXPECT_EQ(store->Read("Settings", "Speed", "none"), "none");
  EXPECT_EQ(store->Read("Window", "Width", "none"), "none");
}

TEST_F(SettingsFile, OneChangeWritesEveryValueAndRemovesSectionsFirst) {
  auto store = OpenSettingsFile(Path());
  ASSERT_TRUE(store->Apply({{}, {{"SaveGame2", "Name", "old"}, {"SaveGame2", "Stale", "x"}}}));
  // Removes and writes the same section in one change. Done in the other order, the removal would
  // take the new Name with it.
  ASSERT_TRUE(store->Apply(
      {{"SaveGame2"}, {{"SaveGame2", "Name", "new"}, {"HallOfFame", "Name1", "Ann"}}}));
  auto reopened = OpenSettingsFile(Path());
  EXPECT_EQ(reopened->Read("SaveGame2", "Name", "none"), "new");
  EXPECT_EQ(reopened->Read("SaveGame2", "Stale", "none"), "none");
  EXPECT_EQ(reopened->Read("HallOfFame", "Name1", "none"), "Ann");
}

// By hand, an unquoted comma turns a value into a list; it still reads as text.
TEST_F(SettingsFile, HandEditedValuesLoad) {
  WriteRaw("[Settings]\n"
           "Speed=500, 600\n"
           "SpitDelay=yes, please\n"
           "Deck= 5 \n"
           "Cursor1=\"3\"\n"
           "FaceUpGap=0.25\n"
           "shuffletimes=5\n"
           "[Player2Keys]\n"
           "Left=65\n");
  // The list is joined with a bare comma, so the space after it is lost.
  EXPECT_EQ(OpenSettingsFile(Path())->Read("Settings", "Speed", ""), "500,600");
  const Settings s = LoadFromFile();
  // "500,600" is not a number, so the speed ends up as 0 and not as 500.
  EXPECT_EQ(s.ComputerSpeed, 0);
  EXPECT_TRUE(s.SpitDelay);
  // Deck and cursor numbers count from 1 in the file and from 0 in memory: 5 becomes 4 and, below,
  // 3 becomes 2.
  EXPECT_EQ(s.DeckBack, 4);
  EXPECT_EQ(s.PlayerCursor[0], 2);
  EXPECT_EQ(s.FaceUpGap, 0.25f);
  EXPECT_EQ(s.ShuffleTimes, 1000);  // names are matched exactly
  EXPECT_EQ(s.KeyBindings[1][kLeft], 65);
}

// The ranges a loaded Settings must keep whatever the file says. Key codes have to be found in
// KeyCodeTable. The speed stops at 999, which is also what fits the three digits of a saved game.
// ShuffleTimes has a lower limit only. A gap that is not a number fails too, because its
// comparisons are false.
bool EverySettingInRange(const Settings& s) {
  bool keys = true;
  for (const auto& player : s.KeyBindings)
    for (uint8_t code : player)
      keys =
          keys && std::find(KeyCodeTable.begin(), KeyCodeTable.end(), code) != KeyCodeTable.end();
  return keys && s.DeckBack >= 0 && s.DeckBack <= 11 && s.ControlMode >= 0 && s.ControlMode <= 6 &&
         s.PlayerCursor[0] >= 0 && s.PlayerCursor[0] <= 5 && s.PlayerCursor[1] >= 0 &&
         s.PlayerCursor[1] <= 5 && s.ComputerSpeed >= 0 && s.ComputerSpeed <= 999 &&
         s.ShuffleTimes >= 0 && s.FaceDownGap >= 0 && s.FaceDownGap <= 1 && s.FaceUpGap >= 0 &&
         s.FaceUpGap <= 1;
}

QByteArray BinaryJunk() {
  // A fixed seed, and an engine whose sequence the C++ standard lays down, give the same bytes in
  // every run, so a failure can be repeated.
  std::mt19937 random(7);
  QByteArray junk;
  for (int i = 0; i < 8192; ++i) junk.append(static_cast<char>(random() & 0xff));
  return junk;
}

// Contains NUL bytes, so its length has to come from sizeof, less the closing NUL; a length found
// by searching for the end would stop right after "Deck=".
const char kNulsAndBadUtf8[] = "\xef\xbb\xbf[Settings]\r\nSpeed=\xff\xfe\r\nDeck=\0\0\0\r\n";

// A damaged file never stops the program, and loading never writes to it.
TEST_F(SettingsFile, CorruptFilesLoadWithoutAWrite) {
  Settings defaults;
  {
    QTemporaryDir empty;
    // The defaults are taken from a load of a file that does not exist, so they are what the
    // loader itself falls back on.
    LoadSettings(*OpenSettingsFile(empty.filePath("none.ini").toStdString()), defaults);
  }
  // Random bytes, broken INI syntax, QSettings' own typed forms where plain text belongs, NULs
  // with invalid UTF-8, and one very long line of opening brackets.
  const QByteArray contents[] = {
      BinaryJunk(),
      QByteArray("[Settings\nSpeed\n=5\n[[]]\nDeck==\n\"unterminated\nFaceUpGap=\"0.5\n]\n"),
      QByteArray("[Settings]\nSpeed=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff)\n"
                 "Deck=@ByteArray(\nControls=@Invalid()\nCursor1=@Variant(\n"
                 "FaceUpGap=@Rect(1 2 3 4)\n"),
      QByteArray(kNulsAndBadUtf8, sizeof kNulsAndBadUtf8 - 1),
      QByteArray(100000, '['),
  };
  int n = 0;
  for (const QByteArray& content : contents) {
    SCOPED_TRACE(n++);
    WriteRaw(content);
    const Settings s = LoadFromFile();
    EXPECT_TRUE(EverySettingInRange(s));
    // Byte for byte the same, so loading has not tidied up or rewritten the file; the next check
    // shows that no lock or temporary file stayed behind either.
    EXPECT_EQ(ReadRaw(), content);
    EXPECT_EQ(FilesInDir(), QStringList{"Spit.ini"});
  }
  // Being in range is not enough for pure junk: it holds no setting, so the values compared here
  // must be exactly the defaults.
  WriteRaw(BinaryJunk());
  const Settings fromJunk = LoadFromFile();
  EXPECT_EQ(fromJunk.ComputerSpeed, defaults.ComputerSpeed);
  EXPECT_EQ(fromJunk.FaceUpGap, defaults.FaceUpGap);
  EXPECT_EQ(fromJunk.SpitDelay, defaults.SpitDelay);
  EXPECT_EQ(fromJunk.KeyBindings, defaults.KeyBindings);
}

#ifndef Q_OS_WIN
// On Windows the user's store is the registry; elsewhere a file that tests can move.
// Moves the user's settings folder for one test and puts the default back,
// so that no later test in the run writes into a removed folder.
class UserSettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    // Affects only QSettings objects made afterwards, so it has to come before the test opens its
    // store.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
  }
  void TearDown() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
  // Destroyed with the fixture and so after TearDown, when the path no longer points into it.
  QTemporaryDir config;
};

TEST_F(UserSettingsStore, LivesUnderTavikSoftwareSpit) {
  ASSERT_TRUE(OpenUserSettingsStore()->Write("Settings", "Speed", "500"));
  // The path is spelled out in full, so a change to the organisation or program name, which would
  // cut users off from their stored settings, fails here.
  QFile file(config.filePath("Tavik Software/Spit.conf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  EXPECT_TRUE(content.contains("[Settings]")) << content.toStdString();
  EXPECT_TRUE(content.contains("Speed=500")) << content.toStdString();
  EXPECT_EQ(OpenUserSettingsStore()->Read("Settings", "Speed", ""), "500");
}
#endif

}  // namespace
}  // namespace tavik
