#include "persist/settings_store.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tavik {
namespace {

// The text of a stored value. Values this program writes are strings; a value
// edited by hand may read back as something else: an unquoted comma makes a
// list, which is joined back into one text, and a value that holds no text at
// all reads as an empty text.
std::string StoredText(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
      return value.toStringList().join(QLatin1Char(',')).toStdString();
    default:
      return value.canConvert<QString>() ? value.toString().toStdString() : std::string();
  }
}

class QtSettingsStore final : public SettingsStore {
 public:
  explicit QtSettingsStore(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

  std::string Read(const std::string& section, const std::string& name,
                   const std::string& defaultText) override {
    const QString key = Key(section, name);
    if (!settings_->contains(key)) return defaultText;
    return StoredText(settings_->value(key));
  }

  // Each change goes to disk at once, so a later crash cannot lose it.
  void Write(const std::string& section, const std::string& name,
             const std::string& text) override {
    settings_->setValue(Key(section, name), QString::fromStdString(text));
    settings_->sync();
  }

  void DeleteSection(const std::string& section) override {
    settings_->remove(QString::fromStdString(section));
    settings_->sync();
  }

 private:
  static QString Key(const std::string& section, const std::string& name) {
    return QString::fromStdString(section + '/' + name);
  }

  std::unique_ptr<QSettings> settings_;
};

}  // namespace

std::unique_ptr<SettingsStore> OpenUserSettingsStore() {
  return std::make_unique<QtSettingsStore>(std::make_unique<QSettings>(
      QSettings::NativeFormat, QSettings::UserScope, "Tavik Software", "Spit"));
}

std::unique_ptr<SettingsStore> OpenSettingsFile(const std::string& path) {
  return std::make_unique<QtSettingsStore>(
      std::make_unique<QSettings>(QString::fromStdString(path), QSettings::IniFormat));
}

}  // namespace tavik
