#pragma once
// A language the program speaks, with Qt's own texts in it, for as long as
// the object lives.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavik::testing {

class Speaking {
 public:
  explicit Speaking(const QString& language) {
    loaded_ = own_.load(QStringLiteral(":/tavik/i18n/tavik-spit_") + language);
    if (qt_.load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&own_);
  }
  ~Speaking() {
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
  }
  bool Loaded() const { return loaded_; }

 private:
  QTranslator own_, qt_;
  bool loaded_ = false;
};

}  // namespace tavik::testing
