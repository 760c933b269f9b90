#include "resources/help.h"

#include <QFile>

namespace tavik {

QUrl HelpStartPage(const QString& language) {
  const QString translated = QStringLiteral("/tavik/help/%1/index.html").arg(language);
  if (!language.isEmpty() && QFile::exists(QLatin1Char(':') + translated))
    return QUrl(QStringLiteral("qrc:") + translated);
  return QUrl(QStringLiteral("qrc:/tavik/help/index.html"));
}

}  // namespace tavik
