#include "resources/help.h"

#include <QFile>

#include "resources/pictures.h"

namespace tavik {
namespace {

QString ResourceText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

QUrl HelpStartPage(const QString& language) {
  const QString translated = QStringLiteral("/tavik/help/%1/index.html").arg(language);
  if (!language.isEmpty() && QFile::exists(QLatin1Char(':') + translated))
    return QUrl(QStringLiteral("qrc:") + translated);
  return QUrl(QStringLiteral("qrc:/tavik/help/index.html"));
}

bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Text).lightness() > palette.color(QPalette::Base).lightness();
}

QString HelpStyleSheet(const QPalette& palette) {
  QString sheet = ResourceText(QStringLiteral(":/tavik/help/help.css"));
  if (IsDarkPalette(palette)) sheet += ResourceText(QStringLiteral(":/tavik/help/help-dark.css"));
  return sheet;
}

std::optional<QImage> HelpPicture(const QUrl& name, const QByteArray& stored,
                                  const QPalette& palette) {
  if (!name.fileName().startsWith(QStringLiteral("CONTROL_"))) return std::nullopt;
  return InkedPicture(QImage::fromData(stored, "png"), palette.color(QPalette::Text));
}

}  // namespace tavik
