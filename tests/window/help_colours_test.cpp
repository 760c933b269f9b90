// The help's colours on a light and on a dark desktop: every piece of text
// of every page, and the line drawings of who plays, stand out from what is
// behind them by at least 4.5:1.

#include <gtest/gtest.h>

#include <QDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <string>
#include <vector>

#include "tests/persist/memory_store.h"
#include "tests/support/palettes.h"
#include "window/help_window.h"

namespace tavik::testing {
namespace {

constexpr double kLeastContrast = 4.5;

// What is drawn behind the text at `position`: its own background, else its
// paragraph's, else its table cell's, else the page's.
QColor GroundAt(QTextDocument& document, const QTextBlock& block, const QTextFragment& fragment,
                const QPalette& palette) {
  if (fragment.charFormat().background().style() != Qt::NoBrush)
    return fragment.charFormat().background().color();
  if (block.blockFormat().background().style() != Qt::NoBrush)
    return block.blockFormat().background().color();
  QTextCursor cursor(&document);
  cursor.setPosition(fragment.position());
  if (QTextTable* table = cursor.currentTable()) {
    const QBrush cell = table->cellAt(cursor).format().background();
    if (cell.style() != Qt::NoBrush) return cell.color();
  }
  return palette.color(QPalette::Base);
}

// The pieces of the shown page whose contrast is too low, as "text: ratio".
std::vector<std::string> FaintTexts(QTextBrowser& browser) {
  QTextDocument& document = *browser.document();
  const QPalette& palette = browser.palette();
  std::vector<std::string> faint;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (format.isImageFormat()) {
        // A line drawing of who plays: each of its pixels against the
        // ground. The other pictures are in colour, on a ground of their own.
        const QString name = format.toImageFormat().name();
        if (!name.contains(QStringLiteral("CONTROL_"))) continue;
        const QImage picture =
            document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        const QColor ground = GroundAt(document, block, fragment, palette);
        for (int y = 0; y < picture.height(); ++y)
          for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255 &&
                Contrast(QColor(picture.pixel(x, y)), ground) < kLeastContrast) {
              faint.push_back(format.toImageFormat().name().toStdString());
              y = picture.height();
              break;
            }
        continue;
      }
      if (fragment.text().trimmed().isEmpty()) continue;
      const QColor ink = format.foreground().style() != Qt::NoBrush ? format.foreground().color()
                                                                    : palette.color(QPalette::Text);
      const double contrast = Contrast(ink, GroundAt(document, block, fragment, palette));
      if (contrast < kLeastContrast)
        faint.push_back(fragment.text().left(30).toStdString() + ": " + std::to_string(contrast));
    }
  }
  return faint;
}

class HelpColours : public ::testing::TestWithParam<bool> {};

TEST_P(HelpColours, EveryPageReadsWithThePalette) {
  const PaletteInUse palette(GetParam() ? DarkPalette() : LightPalette());
  MemoryStore store;
  HelpWindow help(store);
  QStringList pages;
  for (const QString& folder :
       {QString(), QStringLiteral("de/"), QStringLiteral("fr/"), QStringLiteral("es/")})
    for (const QString& page : QDir(QStringLiteral(":/tavik/help/") + folder).entryList({"*.html"}))
      pages << folder + page;
  ASSERT_GE(pages.size(), 32);
  for (const QString& page : pages) {
    SCOPED_TRACE(page.toStdString());
    help.Browser().setSource(QUrl(QStringLiteral("qrc:/tavik/help/") + page));
    EXPECT_EQ(FaintTexts(help.Browser()), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, HelpColours, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace tavik::testing
