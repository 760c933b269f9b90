#pragma once
// The help pages carried in the program's resources, for a help window that
// follows their links.

#include <QUrl>

namespace tavik {

// The first topic of the help, a qrc: address.
QUrl HelpStartPage();

}  // namespace tavik
