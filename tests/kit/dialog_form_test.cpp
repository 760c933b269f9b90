// The fixed-dialog rules and the check that finds cut texts.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include "kit/dialog_form.h"
#include "tests/support/text_fit.h"

namespace tavik {
namespace {

TEST(DialogFormTest, AFixedDialogHasItsClientSizeFontAndNoMinimizeOrMaximize) {
  QDialog dialog;
  SetUpFixedDialog(dialog, QStringLiteral("About Tavik Spit"), 393, 340);
  EXPECT_EQ(dialog.windowTitle(), "About Tavik Spit");
  EXPECT_EQ(dialog.size(), QSize(393, 340));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  // The font is installed by the set-up; a fallback would change every
  // measurement the dialogs were checked with.
  EXPECT_EQ(QFontInfo(dialog.font()).family(), "Liberation Sans");
  EXPECT_DOUBLE_EQ(dialog.font().pointSizeF(), 8.0);
  EXPECT_TRUE(HeaderFont().bold());
}

TEST(DialogFormTest, CutTextsNamesExactlyTheControlsTooSmallForTheirText) {
  QDialog dialog;
  SetUpFixedDialog(dialog, QStringLiteral("Test"), 300, 200);
  Place(new QLabel(QStringLiteral("Round"), &dialog), 8, 8, 49, 17)->setObjectName("fits");
  Place(new QLabel(QStringLiteral("Computer Player and more"), &dialog), 8, 30, 40, 17)
      ->setObjectName("tooNarrow");
  Place(new QLabel(QStringLiteral("Round"), &dialog), 8, 50, 49, 4)->setObjectName("tooLow");
  Place(new QPushButton(QStringLiteral("&Cancel"), &dialog), 8, 60, 97, 33)
      ->setObjectName("button");
  Place(new QPushButton(QStringLiteral("&Set to Default"), &dialog), 8, 100, 30, 33)
      ->setObjectName("narrowButton");
  auto* wrapped =
      Place(new QLabel(QStringLiteral("one two three four five six"), &dialog), 120, 8, 60, 80);
  wrapped->setWordWrap(true);
  wrapped->setObjectName("wrapped");
  EXPECT_EQ(testing::CutTexts(dialog),
            (std::vector<std::string>{"tooNarrow", "tooLow", "narrowButton"}));
}

TEST(DialogFormTest, FormUnitsAreFifteenToAPixel) {
  EXPECT_EQ(FormPixels(6975), 465);
  EXPECT_EQ(FormPixels(120), 8);
}

}  // namespace
}  // namespace tavik
