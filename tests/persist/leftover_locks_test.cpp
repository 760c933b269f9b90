// What a copy killed in the middle of a save leaves of the settings file's
// lock is cleared at start-up, and what a running process holds is not.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "persist/leftover_locks.h"
#include "persist/settings_store.h"

namespace tavik {
namespace {

class LeftoverLocks : public ::testing::Test {
 protected:
  std::string Settings() const { return dir_.filePath("Spit.ini").toStdString(); }
  QString Lock() const { return dir_.filePath("Spit.ini.lock"); }
  QString Marker() const { return Lock() + ".rmlock"; }

  static void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  // A lock file as a process that has since been killed left it: a real
  // lock's contents with the dead process's id in place of ours.
  void WriteDeadOwnersLock(const QString& path) const {
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(sleeper.waitForStarted());
    const qint64 deadPid = sleeper.processId();
    sleeper.kill();
    ASSERT_TRUE(sleeper.waitForFinished());

    QByteArray content;
    {
      QLockFile model(dir_.filePath("model.lock"));
      ASSERT_TRUE(model.tryLock(0));
      QFile file(dir_.filePath("model.lock"));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      content = file.readAll();
    }
    const qsizetype endOfPid = content.indexOf('\n');
    ASSERT_GT(endOfPid, 0);
    content.replace(0, endOfPid, QByteArray::number(deadPid));
    WriteFile(path, content);
  }

  QTemporaryDir dir_;
};

TEST_F(LeftoverLocks, AKilledSaveLeavesNothingThatHoldsTheNextChangeBack) {
  // The state a copy killed while taking over a dead copy's lock leaves:
  // an empty marker beside the dead copy's lock.
  WriteDeadOwnersLock(Lock());
  WriteFile(Marker(), {});
  RemoveLeftoverLocks(Settings());
  EXPECT_FALSE(QFile::exists(Marker()));
  EXPECT_FALSE(QFile::exists(Lock()));

  QElapsedTimer timer;
  timer.start();
  EXPECT_TRUE(OpenSettingsFile(Settings())->Write("Settings", "Speed", "500"));
  EXPECT_LT(timer.elapsed(), 5000);  // the marker alone holds a write back 30 s
}

TEST_F(LeftoverLocks, EachLeftoverGoesAlone) {
  struct Case {
    const char* what;
    bool deadLock;
    bool deadMarker;
    bool emptyMarker;
    bool emptyLock;
  };
  const Case cases[] = {
      {"an empty marker", false, false, true, false},
      {"a marker whose owner died", false, true, false, false},
      {"a lock whose owner died", true, false, false, false},
      {"an empty lock", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.deadLock) WriteDeadOwnersLock(Lock());
    if (c.emptyLock) WriteFile(Lock(), {});
    if (c.deadMarker) WriteDeadOwnersLock(Marker());
    if (c.emptyMarker) WriteFile(Marker(), {});
    RemoveLeftoverLocks(Settings());
    EXPECT_FALSE(QFile::exists(Marker()));
    EXPECT_FALSE(QFile::exists(Lock()));
  }
}

TEST_F(LeftoverLocks, WhatALiveProcessHoldsStays) {
  QLockFile lock(Lock());
  ASSERT_TRUE(lock.tryLock(0));
  QLockFile marker(Marker());
  ASSERT_TRUE(marker.tryLock(0));
  RemoveLeftoverLocks(Settings());
  EXPECT_TRUE(QFile::exists(Lock()));
  EXPECT_TRUE(QFile::exists(Marker()));
  EXPECT_TRUE(lock.isLocked());
}

}  // namespace
}  // namespace tavik
