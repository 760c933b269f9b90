#pragma once
// The help pages carried in the program's resources, for a help window that
// follows their links.

#include <QUrl>

namespace tavik {

// The first topic of the help in `language` ("de"), a qrc: address; the
// English one for "" or a language the help has no pages in.
QUrl HelpStartPage(const QString& language = {});

}  // namespace tavik
