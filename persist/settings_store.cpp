#include "persist/settings_store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tavik {
namespace {

// The text of a stored value. Values this program writes are strings; a value
// edited by hand may read back as something else: an unquoted comma makes a
// list, which is joined back into one text, and a value that holds no text at
// all reads as an empty text.
std::string StoredText(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QStringList:
    case QMetaType::QVariantList: return value.toStringList().join(QLatin1Char(',')).toStdString();
    default: return value.canConvert<QString>() ? value.toString().toStdString() : std::string();
  }
}

// A program killed between making the settings file's lock and writing its
// owner into it leaves an empty lock, which QSettings would wait for until it
// is half a minute old: the next save would hang that long. Making and
// filling a lock takes microseconds, so an empty one this old is nobody's.
constexpr qint64 kAbandonedLockAge = 200;  // ms

void ClearAbandonedLock(const QString& settingsFile) {
  const QString lock = settingsFile + QStringLiteral(".lock");
  QFileInfo info(lock);
  if (!info.exists() || info.size() != 0) return;
  const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
  if (age >= 0 && age < kAbandonedLockAge)
    QThread::msleep(static_cast<unsigned long>(kAbandonedLockAge - age));
  info.refresh();
  if (info.exists() && info.size() == 0) QFile::remove(lock);
}

class QtSettingsStore final : public SettingsStore {
 public:
  using Opener = std::function<std::unique_ptr<QSettings>()>;
  explicit QtSettingsStore(Opener open) : open_(std::move(open)), settings_(open_()) {}

  std::string Read(const std::string& section, const std::string& name,
                   const std::string& defaultText) override {
    const QString key = Key(section, name);
    if (!settings_->contains(key)) return defaultText;
    return StoredText(settings_->value(key));
  }

  // Each change goes to disk at once and as one file written anew, so a later
  // crash cannot lose it and a crash during it leaves the file as it was.
  bool Apply(const StoreChange& change) override {
    // A QSettings keeps its first error for good: after a failed change a new
    // one, opened now that the disk may take writes again, judges this one.
    if (settings_->status() != QSettings::NoError) settings_ = open_();
    const Snapshot before = TakeSnapshot(change);
    for (const std::string& section : change.removedSections)
      settings_->remove(QString::fromStdString(section));
    for (const StoredValue& value : change.values)
      settings_->setValue(Key(value.section, value.name), QString::fromStdString(value.text));
    ClearAbandonedLock(settings_->fileName());
    settings_->sync();
    if (settings_->status() == QSettings::NoError) return true;
    // QSettings keeps the unwritten values in memory and would show them to
    // every later read: put back what the disk still holds.
    Restore(before);
    return false;
  }

 private:
  // The values that a change touches, as they were: absent keys map to none.
  using Snapshot = std::vector<std::pair<QString, std::optional<QVariant>>>;

  Snapshot TakeSnapshot(const StoreChange& change) const {
    Snapshot snapshot;
    const auto keep = [&](const QString& key) {
      snapshot.emplace_back(
          key, settings_->contains(key) ? std::optional(settings_->value(key)) : std::nullopt);
    };
    for (const std::string& section : change.removedSections) {
      const QString group = QString::fromStdString(section);
      for (const QString& key : settings_->allKeys())
        if (key.startsWith(group + QLatin1Char('/'))) keep(key);
    }
    for (const StoredValue& value : change.values) keep(Key(value.section, value.name));
    return snapshot;
  }

  // The oldest entry of a key is the one the disk holds, so the snapshot is
  // put back from its end.
  void Restore(const Snapshot& snapshot) {
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
      if (entry->second) {
        settings_->setValue(entry->first, *entry->second);
      } else {
        settings_->remove(entry->first);
      }
    }
  }

  static QString Key(const std::string& section, const std::string& name) {
    return QString::fromStdString(section + '/' + name);
  }

  Opener open_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace

std::unique_ptr<SettingsStore> OpenUserSettingsStore() {
  return std::make_unique<QtSettingsStore>([] {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       "Tavik Software", "Spit");
  });
}

std::unique_ptr<SettingsStore> OpenSettingsFile(const std::string& path) {
  return std::make_unique<QtSettingsStore>([file = QString::fromStdString(path)] {
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
  });
}

}  // namespace tavik
