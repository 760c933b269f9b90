#include "resources/help.h"

namespace tavik {

QUrl HelpStartPage() { return QUrl(QStringLiteral("qrc:/tavik/help/index.html")); }

}  // namespace tavik
