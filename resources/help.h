#pragma once
// The help pages carried in the program's resources, for a help window that
// follows their links, in the colours of the desktop's palette.

#include <QByteArray>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QUrl>
#include <optional>

namespace tavik {

// The first topic of the help in `language` ("de"), a qrc: address; the
// English one for "" or a language the help has no pages in.
QUrl HelpStartPage(const QString& language = {});

// A palette whose text is lighter than its ground: the desktop is dark.
bool IsDarkPalette(const QPalette& palette);

// The pages' style sheet for `palette`: help.css, and on a dark desktop
// help-dark.css after it, which gives the same pages light colours on dark.
QString HelpStyleSheet(const QPalette& palette);

// A picture of a page as the help shows it with `palette`, from the file's
// bytes: the black line drawings of who plays ("CONTROL_0" ..) in the
// palette's text colour. None for every other picture, shown as stored.
std::optional<QImage> HelpPicture(const QUrl& name, const QByteArray& stored,
                                  const QPalette& palette);

}  // namespace tavik
