// The about box: its texts and fonts where the form puts them, the credits
// block's shape, the portrait's message, the etched rule, and the ways out.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "dialogs/frm_about.h"
#include "tests/support/text_fit.h"

namespace tavik {
namespace {

// Each test gets a dialog of its own that is built but not shown; the tests that need it on screen
// call show() themselves.
class FrmAboutTest : public ::testing::Test {
 protected:
  // Finds a child by object name, as a QLabel unless another type is given. A missing name is
  // recorded as a failure but null is still returned, so a loop that goes on to use the result
  // asserts first.
  template <typename Widget = QLabel>
  Widget* Control(const char* name) {
    auto* widget = about_.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  FrmAbout about_;
};

TEST_F(FrmAboutTest, ShowsCaptionVersionCopyrightAndCreditsInTheirPlacesAndFonts) {
  EXPECT_EQ(about_.windowTitle(), "About Tavik Spit");
  EXPECT_EQ(about_.size(), QSize(393, 340));
  // The version the build gives the project, as major.minor.revision.
  EXPECT_EQ(Control("lblVersion")->text(), TAVIK_PROJECT_VERSION);
  // Only the two ends are compared, so the text between them can change without breaking the test.
  EXPECT_TRUE(Control("lblCopyright")->text().startsWith(QStringLiteral("Copyright \u00A9 ")));
  EXPECT_TRUE(Control("lblCopyright")->text().endsWith(QStringLiteral(" Tavik Software")));

  struct Expected {
    const char* name;
    const char* text;  // nullptr: checked elsewhere
    QRect geometry;
    double points;
    bool bold;
  };
  // Headers stand at x 144 and their texts 16 further right and 16 lower, as in 8 and 24, 40 and
  // 56, 72 and 88.
  const Expected controls[] = {
      {"lblVersionHeader", "Version", {144, 8, 235, 21}, 9.0, true},
      {"lblVersion", nullptr, {160, 24, 219, 21}, 9.0, false},
      {"lblCopyrightHeader", "Legal Copyright", {144, 40, 235, 21}, 8.25, true},
      {"lblCopyright", nullptr, {160, 56, 219, 21}, 9.0, false},
      {"lblCreditsHeader", "Credits", {144, 72, 235, 21}, 9.0, true},
      {"lblCredits", nullptr, {160, 88, 219, 214}, 9.0, false},
  };
  for (const Expected& c : controls) {
    SCOPED_TRACE(c.name);
    QLabel* label = Control(c.name);
    ASSERT_NE(label, nullptr);
    if (c.text != nullptr) {
      EXPECT_EQ(label->text(), c.text);
    }
    EXPECT_EQ(label->geometry(), c.geometry);
    // QFontInfo reports the font really used, while font() only repeats what was asked for, so a
    // substituted family shows up here.
    EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.points);
    EXPECT_EQ(label->font().bold(), c.bold);
    // The labels overlap: lblVersionHeader covers rows 8 to 28 and lblVersion begins at row 24. A
    // filled background could paint over part of its neighbour.
    EXPECT_FALSE(label->autoFillBackground()) << "labels are transparent";
  }
  EXPECT_EQ(Control("lblCredits")->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(Control("picPortrait")->geometry(), QRect(8, 6, 129, 329));
  EXPECT_EQ(Control("imgPortrait")->geometry(), QRect(8, 8, 113, 313));
  EXPECT_EQ(Control<QPushButton>("cmdOK")->geometry(), QRect(304, 312, 84, 23));
}

TEST_F(FrmAboutTest, CreditsAreFiveEntriesOfRoleAndIndentedName) {
  const QString credits = Control("lblCredits")->text();
  EXPECT_EQ(credits, CreditsText());
  EXPECT_FALSE(credits.endsWith('\n'));
  const QStringList lines = credits.split('\n');
  ASSERT_EQ(lines.size(), 14);
  const char* roles[] = {"Idea (to design computer program):", "Cool picture of me:", "Motivation:",
                         nullptr, "All the boring stuff:"};
  for (int entry = 0; entry < 5; ++entry) {
    SCOPED_TRACE(entry);
    const QString& role = lines[3 * entry];
    const QString& name = lines[3 * entry + 1];
    if (roles[entry] != nullptr) {
      EXPECT_EQ(role, roles[entry]);
    }
    EXPECT_FALSE(role.startsWith(' '));
    EXPECT_TRUE(name.startsWith(QStringLiteral("        "))) << name.toStdString();
    EXPECT_NE(name.at(8), ' ') << "indented by exactly eight spaces";
    if (entry < 4) {
      EXPECT_TRUE(lines[3 * entry + 2].isEmpty());
    }
  }
  EXPECT_TRUE(lines[9].contains("computer")) << "the fourth role thanks for the computer";
  EXPECT_EQ(lines[13], "        Tavik Software");
  // An ampersand in the credits is shown as itself, never as a shortcut mark.
  EXPECT_TRUE(credits.contains('&'));
  EXPECT_EQ(Control("lblCredits")->textFormat(), Qt::PlainText);
  // A QLabel takes an ampersand for a shortcut mark only when it has a buddy, so setting one would
  // change how the credits are drawn.
  EXPECT_EQ(Control("lblCredits")->buddy(), nullptr);
}

TEST_F(FrmAboutTest, NoTextIsCut) {
  about_.show();
  EXPECT_TRUE(testing::CutTexts(about_).empty());
}

TEST_F(FrmAboutTest, ThePortraitAndOkHaveNamesAScreenReaderReads) {
  about_.show();
  for (const char* name : {"picPortrait", "imgPortrait", "cmdOK"}) {
    SCOPED_TRACE(name);
    QAccessibleInterface* control =
        QAccessible::queryAccessibleInterface(about_.findChild<QWidget*>(name));
    ASSERT_NE(control, nullptr);
    // Trimmed first, because a name made of blanks would tell a listener nothing.
    EXPECT_FALSE(control->text(QAccessible::Name).trimmed().isEmpty());
  }
}

// The portrait speaks when clicked on its picture or on the white frame
// around it, but not when a press is dragged off before it is released.
TEST_F(FrmAboutTest, ClickingThePortraitShowsItsMessage) {
  about_.show();
  struct Click {
    const char* control;
    QPoint press;
    QPoint release;
    bool speaks;
  };
  // Points are relative to the named control. The picture is 113 wide, so a release at x 200 is
  // off it; x 4 on picPortrait lies in the frame, left of where the picture begins at 8.
  const Click clicks[] = {
      {"imgPortrait", {56, 150}, {56, 150}, true},
      {"picPortrait", {4, 320}, {4, 320}, true},
      {"imgPortrait", {56, 150}, {200, 150}, false},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.control);
    QWidget* target = about_.findChild<QWidget*>(c.control);
    ASSERT_NE(target, nullptr);
    bool shown = false;
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // No box is open after the dragged press, so shown stays false, which is what that case
      // expects.
      if (box == nullptr) return;
      shown = true;
      EXPECT_EQ(box->windowTitle(), "Tavik Spit");
      EXPECT_EQ(box->icon(), QMessageBox::Warning);
      EXPECT_EQ(box->text(), "Whoooo, I'm talking to you from beyond the grave!\n\n"
                             "Sorry, didn't mean to scare you. :)");
      EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
      box->button(QMessageBox::Ok)->click();
    });
    // Started before the press, because an open modal box holds up the calling code until it is
    // answered. The timer then fires inside the box's own event loop and closes it.
    answer.start(0);
    QTest::mousePress(target, Qt::LeftButton, {}, c.press);
    QTest::mouseRelease(target, Qt::LeftButton, {}, c.release);
    // When no box opened, nothing has run the timer yet. It fires here, so the check below rests
    // on a real look for a box.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, c.speaks);
  }
}

TEST_F(FrmAboutTest, TheRuleIsEtchedGreyOverTwoWhiteRows) {
  about_.show();
  for (qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    // The image is sized in device pixels and told its ratio, so the dialog still draws in its own
    // units. At ratio 2 the point (152, 304) is read from pixel (304, 608).
    QImage shot(about_.size() * ratio, QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    // Red is neither of the rule's colours, so a spot the dialog leaves unpainted cannot pass for
    // grey or white.
    shot.fill(Qt::red);
    about_.render(&shot);
    const auto at = [&](int x, int y) {
      return QColor(shot.pixel(qRound(x * ratio), qRound(y * ratio)));
    };
    for (int x : {152, 260, 387}) {
      EXPECT_EQ(at(x, 304), QColor(128, 128, 128)) << x;
      EXPECT_EQ(at(x, 305), QColor(Qt::white)) << x;
      EXPECT_EQ(at(x, 306), QColor(Qt::white)) << x;
    }
    EXPECT_NE(at(151, 304), QColor(128, 128, 128)) << "the rule starts at 152";
    EXPECT_NE(at(260, 307), QColor(Qt::white)) << "the white line is two pixels";
  }
}

TEST_F(FrmAboutTest, OkEnterAndEscapeCloseIt) {
  const std::function<void(FrmAbout&)> ways[] = {
      [](FrmAbout& about) { about.findChild<QPushButton*>("cmdOK")->click(); },
      [](FrmAbout& about) { QTest::keyClick(&about, Qt::Key_Return); },
      [](FrmAbout& about) { QTest::keyClick(&about, Qt::Key_Escape); },
  };
  for (const auto& close : ways) {
    FrmAbout about;
    bool stuck = false;
    // exec() does not return until the dialog closes, so the closing step has to be queued
    // beforehand and run from the dialog's event loop.
    QTimer::singleShot(0, &about, [&about, &close] { close(about); });
    // If the way out does nothing, this ends exec() after two seconds and the test fails instead
    // of hanging. With the dialog as context the timer dies with it, so it cannot fire in a later
    // round on variables that are gone.
    QTimer::singleShot(2000, &about, [&about, &stuck] {
      stuck = true;
      about.reject();
    });
    about.exec();
    EXPECT_FALSE(stuck);
    EXPECT_FALSE(about.isVisible());
  }
}

}  // namespace
}  // namespace tavik
