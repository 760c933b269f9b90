#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

#include "resources/help.h"

namespace tavik {
namespace {

QString ResourcePath(const QUrl& url) { return QStringLiteral(":") + url.path(); }

QString ReadPage(const QUrl& url) {
  QFile file(ResourcePath(url));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

QStringList Attributes(const QString& html, const QString& attribute) {
  QStringList values;
  const QRegularExpression pattern(attribute + QStringLiteral("=\"([^\"]*)\""));
  for (const QRegularExpressionMatch& match : pattern.globalMatch(html))
    values << match.captured(1);
  return values;
}

TEST(Help, StartPageOpensInAHelpWindow) {
  const QUrl start = HelpStartPage();
  EXPECT_EQ(start.scheme(), QStringLiteral("qrc"));
  QTextBrowser browser;
  browser.setSource(start);
  EXPECT_EQ(browser.documentTitle(), QStringLiteral("Tavik Spit Help"));
  EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("How to play")));
  // The page's picture and style sheet come out of the resources too.
  const QVariant icon = browser.loadResource(QTextDocument::ImageResource,
                                             start.resolved(QUrl("../pictures/tavik-spit-48.png")));
  EXPECT_FALSE(QImage::fromData(icon.toByteArray()).isNull());
  EXPECT_FALSE(
      browser.loadResource(QTextDocument::StyleSheetResource, start.resolved(QUrl("help.css")))
          .toString()
          .isEmpty());
}

// Follows every link from the start page of the help in `language`: each
// must lead to a page, picture or style sheet in the resources, and each
// #anchor to a name on its page; every page of the language's folder is
// reached, and it has every page the English help has.
void FollowEveryLink(const QString& language) {
  SCOPED_TRACE(language.isEmpty() ? std::string("English") : language.toStdString());
  const QString folder =
      QStringLiteral("/tavik/help/") + (language.isEmpty() ? QString() : language + '/');
  ASSERT_EQ(HelpStartPage(language).path(), folder + QStringLiteral("index.html"));
  QList<QUrl> toVisit{HelpStartPage(language)};
  QSet<QString> visitedPages;
  while (!toVisit.isEmpty()) {
    const QUrl page = toVisit.takeFirst();
    if (visitedPages.contains(page.path())) continue;
    visitedPages.insert(page.path());
    const QString html = ReadPage(page);
    ASSERT_FALSE(html.isEmpty()) << page.toString().toStdString();

    QTextBrowser browser;
    browser.setSource(page);
    EXPECT_FALSE(browser.documentTitle().isEmpty()) << page.toString().toStdString();

    for (const QString& link :
         Attributes(html, QStringLiteral("href")) + Attributes(html, QStringLiteral("src"))) {
      const QUrl target = page.resolved(QUrl(link));
      SCOPED_TRACE((page.fileName() + QStringLiteral(" -> ") + link).toStdString());
      ASSERT_EQ(target.scheme(), QStringLiteral("qrc")) << "help links stay inside the help";
      ASSERT_TRUE(QFile::exists(ResourcePath(target)));
      if (target.path().endsWith(QStringLiteral(".png"))) {
        EXPECT_FALSE(QImage(ResourcePath(target)).isNull());
      }
      if (target.hasFragment()) {
        EXPECT_TRUE(
            Attributes(ReadPage(target), QStringLiteral("name")).contains(target.fragment()));
      }
      if (target.path().endsWith(QStringLiteral(".html"))) {
        toVisit << target.adjusted(QUrl::RemoveFragment);
      }
    }
  }
  const QStringList pages =
      QDir(QStringLiteral(":/tavik/help")).entryList({QStringLiteral("*.html")});
  for (const QString& file : pages)
    EXPECT_TRUE(visitedPages.contains(folder + file)) << file.toStdString();
  EXPECT_EQ(QDir(QLatin1Char(':') + folder).entryList({QStringLiteral("*.html")}), pages);
  EXPECT_GE(visitedPages.size(), 5);
}

TEST(Help, EveryLinkResolvesAndEveryPageIsReachable) {
  for (const QString& language :
       {QString(), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")})
    FollowEveryLink(language);
  // A language the help has no pages in gets the English ones.
  EXPECT_EQ(HelpStartPage(QStringLiteral("pt")), HelpStartPage());
}

}  // namespace
}  // namespace tavik
