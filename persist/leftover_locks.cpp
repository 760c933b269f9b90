#include "persist/leftover_locks.h"

#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QString>

namespace tavik {
namespace {

// A lock that names a process of this machine that no longer runs is taken
// over by QLockFile itself, and unlocking the taken-over lock removes it. A
// file that names no owner (its maker was killed before writing its name)
// can only be removed.
void RemoveIfOwnerGone(const QString& path) {
  if (!QFile::exists(path)) return;
  QLockFile probe(path);
  qint64 pid = 0;
  QString host;
  QString application;
  if (!probe.getLockInfo(&pid, &host, &application)) {
    QFile::remove(path);
    return;
  }
  // Age alone never makes this lock stale: only an owner that is gone.
  probe.setStaleLockTime(0);
  if (probe.tryLock(0)) probe.unlock();
}

}  // namespace

void RemoveLeftoverLocks(const std::string& settingsFile) {
  const QString lock = QString::fromStdString(settingsFile) + QStringLiteral(".lock");
  // The marker first: taking over the lock needs it.
  RemoveIfOwnerGone(lock + QStringLiteral(".rmlock"));
  RemoveIfOwnerGone(lock);
}

std::string UserSettingsFile() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavik Software"),
                   QStringLiteral("Spit"))
      .fileName()
      .toStdString();
}

}  // namespace tavik
