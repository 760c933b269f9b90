// Main: refuses a second copy, checks the card size, reads the settings and
// the hall of fame, seeds the one random generator, lays out the table and
// shows the window.
// The program then lives in the window's events and ends when it closes.

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>

#include <cstdlib>
#include <memory>

#include "app/command_line.h"
#include "app/program_application.h"
#include "board/table_layout.h"
#include "cards32/cards32.h"
#include "dialogs/who_plays.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "kit/language.h"
#include "kit/message_boxes.h"
#include "kit/program_style.h"
#include "persist/hall_of_fame.h"
#include "persist/leftover_locks.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"
#include "session/game_session.h"
#include "window/frm_main.h"

namespace tavik {
namespace {

constexpr int kSmallestCard = 32;

// The card library from start-up to the program's end: released after the
// window and everything that draws with it are gone.
struct CardLibrary {
  CardLibrary() { ready = cdtInit(&width, &height) != 0; }
  ~CardLibrary() { cdtTerm(); }
  CardLibrary(const CardLibrary&) = delete;
  CardLibrary& operator=(const CardLibrary&) = delete;
  int width = 0;
  int height = 0;
  bool ready = false;
};

QString InstanceLockPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
      .filePath(QStringLiteral("tavik-spit.lock"));
}

// False only when another copy holds the lock. A lock that cannot be made at
// all (no runtime directory) does not keep the game from starting.
bool TakeInstanceLock(QLockFile& lock) {
  // The holder's life decides, not the lock's age: a running copy keeps it
  // for hours, a crashed copy's lock is taken over at once.
  lock.setStaleLockTime(0);
  return lock.tryLock(0) || lock.error() != QLockFile::LockFailedError;
}

QString LanguageFor(const QStringList& arguments) {
  return ChosenLanguage(AskedLanguage(arguments), QLocale::system().uiLanguages(),
                        AvailableLanguages());
}

int Main(int argc, char** argv) {
  // --help and --version need no display, so they are answered first, in
  // the program's language, by an application without one.
  const QString listenFromEnvironment = qEnvironmentVariable("TAVIK_LISTEN");
  {
    const QStringList arguments = ArgumentList(argc, argv);
    QCoreApplication early(argc, argv);
    SpeakLanguage(early, LanguageFor(arguments));
    if (const auto done =
            AnswerCommandLine(arguments, QtOptions::NotYetTaken, nullptr, listenFromEnvironment))
      return *done;
  }
  ProgramApplication app(argc, argv);
  SpeakLanguage(app, LanguageFor(QApplication::arguments()));
  StartOptions options;
  if (const auto done = AnswerCommandLine(QApplication::arguments(), QtOptions::Taken, &options,
                                          listenFromEnvironment))
    return *done;
  QApplication::setOrganizationName(QStringLiteral("Tavik Software"));
  QApplication::setApplicationName(QStringLiteral("Spit"));
  QApplication::setApplicationVersion(QStringLiteral(TAVIK_VERSION));
  // The desktop matches the running window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(TAVIK_APP_ID));
  UseProgramStyle();

  QLockFile instanceLock(InstanceLockPath());
  if (!TakeInstanceLock(instanceLock)) {
    ShowMessageBox(nullptr, AlreadyRunningMessage());
    return EXIT_FAILURE;
  }
  // Only the copy that holds the single-copy lock may judge the settings
  // file's lock: no other copy can be inside a write.
  if (instanceLock.isLocked()) RemoveLeftoverLocks(UserSettingsFile());

  const CardLibrary cards;
  // A library that cannot tell its card size is as unusable as one too small.
  if (!cards.ready || cards.width < kSmallestCard || cards.height < kSmallestCard) {
    ShowMessageBox(nullptr, CardSizeMessage(cards.width, cards.height));
    return EXIT_FAILURE;
  }

  const std::unique_ptr<SettingsStore> store = OpenUserSettingsStore();
  // Read before anything is written: a first start asks who plays.
  const bool firstStart = NothingStoredYet(*store);
  Settings settings;
  LoadSettings(*store, settings);
  const HallOfFameTable hallOfFame = LoadHallOfFame(*store);
  MtRandom random(SecondsSinceMidnight());
  TableLayout layout(cards.width, cards.height);

  // The game goes on apart from the window, and outlives it.
  GameSession session(settings, random);
  FrmMain window(session, layout, *store, nullptr, hallOfFame, options.listenAddress);
  window.LoadAndShow();
  if (firstStart) window.AskWhoPlaysOnceShown();
  return app.exec();
}

}  // namespace
}  // namespace tavik

int main(int argc, char** argv) { return tavik::Main(argc, argv); }
