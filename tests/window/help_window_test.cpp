// The help window: browser keys and buttons, Escape, its size kept in the
// settings store from one run to the next, and the page as a screen reader
// reads it: line by line with a caret, the links one by one with Tab.

#include "window/help_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/persist/memory_store.h"

namespace tavik {
namespace {

struct OpeningSizeCase {
  const char* what;
  std::optional<HelpWindowSize> stored;  // form units
  QSize available;
  QSize expected;
};

class HelpOpeningSizeTest : public ::testing::TestWithParam<OpeningSizeCase> {};

TEST_P(HelpOpeningSizeTest, StoredSizeWithinLimits) {
  EXPECT_EQ(HelpOpeningSize(GetParam().stored, GetParam().available), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HelpOpeningSizeTest,
    ::testing::Values(
        OpeningSizeCase{"NothingStored", std::nullopt, {1280, 776}, {640, 560}},
        OpeningSizeCase{"Stored", HelpWindowSize{12000, 9000}, {1280, 776}, {800, 600}},
        OpeningSizeCase{"TheSmallestWindow", HelpWindowSize{4800, 3600}, {1280, 776}, {320, 240}},
        OpeningSizeCase{"TooNarrow", HelpWindowSize{4785, 9000}, {1280, 776}, {640, 560}},
        OpeningSizeCase{"TooLow", HelpWindowSize{12000, 3585}, {1280, 776}, {640, 560}},
        OpeningSizeCase{
            "LargerThanTheScreen", HelpWindowSize{30000, 22500}, {1280, 776}, {1280, 776}},
        OpeningSizeCase{"DefaultOnATinyScreen", std::nullopt, {512, 384}, {512, 384}}),
    [](const auto& info) { return std::string(info.param.what); });

class HelpWindowTest : public ::testing::Test {
 protected:
  HelpWindow& Open() {
    help_ = std::make_unique<HelpWindow>(store_);
    help_->Open();
    EXPECT_TRUE(QTest::qWaitForWindowActive(help_.get()));
    return *help_;
  }
  QString Page() { return help_->Browser().source().fileName(); }
  QToolButton* Button(const char* name) { return help_->findChild<QToolButton*>(name); }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&help_->Browser(), key, modifiers);
  }

  MemoryStore store_;
  std::unique_ptr<HelpWindow> help_;
};

TEST_F(HelpWindowTest, ButtonsAreNamedForScreenReaders) {
  Open();
  for (const char* name : {"Back", "Forward", "Home"}) {
    QToolButton* button = Button(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->accessibleName(), name);
    EXPECT_TRUE(button->isVisible()) << name;
  }
  EXPECT_EQ(help_->windowTitle(), "Tavik Spit Help");
  EXPECT_EQ(Page(), "index.html");
}

TEST_F(HelpWindowTest, BackForwardAndHomeByKeysAndButtons) {
  Open();
  EXPECT_FALSE(Button("Back")->isEnabled());
  EXPECT_FALSE(Button("Forward")->isEnabled());
  help_->Browser().setSource(QUrl("qrc:/tavik/help/playing.html"));
  help_->Browser().setSource(QUrl("qrc:/tavik/help/controls.html"));
  EXPECT_TRUE(Button("Back")->isEnabled());

  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Page(), "playing.html");
  EXPECT_TRUE(Button("Forward")->isEnabled());
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Page(), "index.html");
  EXPECT_FALSE(Button("Back")->isEnabled());
  Press(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Page(), "playing.html");
  QTest::mouseClick(Button("Forward"), Qt::LeftButton);
  EXPECT_EQ(Page(), "controls.html");
  EXPECT_FALSE(Button("Forward")->isEnabled());
  Press(Qt::Key_Home, Qt::AltModifier);
  EXPECT_EQ(Page(), "index.html");
  QTest::mouseClick(Button("Back"), Qt::LeftButton);
  EXPECT_EQ(Page(), "controls.html");
  QTest::mouseClick(Button("Home"), Qt::LeftButton);
  EXPECT_EQ(Page(), "index.html");
}

TEST_F(HelpWindowTest, EscapeClosesItAndItsSizeIsKept) {
  Open();
  EXPECT_EQ(help_->size(), QSize(640, 560));
  help_->resize(800, 600);
  Press(Qt::Key_Escape);
  EXPECT_FALSE(help_->isVisible());
  EXPECT_EQ(store_.Read("Window", "HelpWidth", "(none)"), "12000");
  EXPECT_EQ(store_.Read("Window", "HelpHeight", "(none)"), "9000");
  EXPECT_EQ(store_.changes.size(), 1u);

  // The next run opens it at that size; closed unchanged, nothing is written.
  Open();
  EXPECT_EQ(help_->size(), QSize(800, 600));
  help_->close();
  EXPECT_EQ(store_.changes.size(), 1u);
}

TEST_F(HelpWindowTest, DamagedSizeGivesTheDefaultAndIsRepairedAtClose) {
  store_.values[{"Window", "HelpWidth"}] = "wide";
  store_.values[{"Window", "HelpHeight"}] = "9000";
  Open();
  EXPECT_EQ(help_->size(), QSize(640, 560));
  help_->close();
  EXPECT_EQ(store_.Read("Window", "HelpWidth", "(none)"), "9600");
  EXPECT_EQ(store_.Read("Window", "HelpHeight", "(none)"), "8400");
}

// Nobody asked for the write: the help closes without a word.
TEST_F(HelpWindowTest, SizeThatCannotBeStoredIsLostQuietly) {
  Open();
  help_->resize(700, 500);
  store_.failWrites = true;
  Press(Qt::Key_Escape);
  EXPECT_FALSE(help_->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(store_.values.empty());
}

// Open again after a close starts at the first topic; open while shown keeps
// the page.
TEST_F(HelpWindowTest, OpenKeepsThePageWhileShown) {
  Open();
  help_->Browser().setSource(QUrl("qrc:/tavik/help/options.html"));
  help_->Open();
  EXPECT_EQ(Page(), "options.html");
  help_->close();
  help_->Open();
  EXPECT_EQ(Page(), "index.html");
}

// ---- the page for a screen reader ----------------------------------------------

// The first line of index.html, its links' row.
const QString kLinksLine =
    "Contents | How to play | Controls | Menus | Options | Hall of Fame | Saving and loading";

class HelpPageReadingTest : public HelpWindowTest {
 protected:
  // The page as a screen reader finds it: walking down from the help window.
  QAccessibleInterface* PageInTree() {
    std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(help_.get())};
    while (!open.empty()) {
      QAccessibleInterface* node = open.back();
      open.pop_back();
      if (node->object() == &help_->Browser()) return node;
      for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) open.push_back(child);
    }
    return nullptr;
  }
  QAccessibleTextInterface& Text() {
    QAccessibleInterface* page = PageInTree();
    EXPECT_NE(page, nullptr);
    EXPECT_NE(page->textInterface(), nullptr);
    return *page->textInterface();
  }
  QString Line(int offset, int* start, int* end) {
    return Text().textAtOffset(offset, QAccessible::LineBoundary, start, end);
  }
  QString Selected() {
    if (Text().selectionCount() != 1) return "(no selection)";
    int start = -1, end = -1;
    Text().selection(0, &start, &end);
    return Text().text(start, end);
  }
};

TEST_F(HelpPageReadingTest, ThePageIsAReadOnlyTextWithTheFocusAndTheCaretAtTheTop) {
  Open();
  QAccessibleInterface* page = PageInTree();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->role(), QAccessible::EditableText);
  EXPECT_EQ(page->text(QAccessible::Name), "Help page");
  const QAccessible::State state = page->state();
  EXPECT_TRUE(state.readOnly);
  EXPECT_FALSE(state.editable);
  EXPECT_TRUE(state.multiLine);
  EXPECT_TRUE(state.focusable);
  EXPECT_TRUE(state.focused);
  EXPECT_EQ(QApplication::focusWidget(), &help_->Browser());
  ASSERT_NE(page->textInterface(), nullptr);
  EXPECT_EQ(page->interface_cast(QAccessible::EditableTextInterface), nullptr);
  EXPECT_EQ(Text().cursorPosition(), 0);
  EXPECT_EQ(Text().selectionCount(), 0);
}

// The whole page, paragraph by paragraph, the menu's shortcuts filled in.
TEST_F(HelpPageReadingTest, TheTextIsThePagesText) {
  Open();
  const QString text = Text().text(0, Text().characterCount());
  EXPECT_EQ(text, help_->Browser().toPlainText());
  EXPECT_TRUE(text.startsWith(kLinksLine + "\n")) << text.left(100).toStdString();
  EXPECT_TRUE(text.contains("\nTavik Spit is a fast card game for two players at one computer. "
                            "There are no turns: both players play at the same time"));
  EXPECT_TRUE(text.contains("\nChoose New Game from the Game menu, or press F2. The cards are "
                            "shuffled and dealt.\n"));
  EXPECT_TRUE(text.trimmed().endsWith("the table read aloud by a screen reader, the "
                                      "announcements, and the keys that say the table."))
      << text.right(100).toStdString();
  EXPECT_FALSE(text.contains("{{"));
  // Out of range asks give what is there.
  EXPECT_EQ(Text().text(-5, 8), "Contents");
  EXPECT_EQ(Text().text(Text().characterCount() - 7, Text().characterCount() + 10), "table. ");
}

TEST_F(HelpPageReadingTest, DownAndUpMoveTheCaretLineByLine) {
  Open();
  int start = -1, end = -1;
  EXPECT_EQ(Line(0, &start, &end), kLinksLine);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 87);

  // The heading's line: its picture, then its words.
  Press(Qt::Key_Down);
  EXPECT_EQ(Text().cursorPosition(), 88);
  EXPECT_EQ(Line(88, &start, &end).trimmed(),
            QString(QChar::ObjectReplacementCharacter) + " Tavik Spit");
  EXPECT_EQ(start, 88);

  // The first paragraph, wrapped: one line of it at a time.
  Press(Qt::Key_Down);
  EXPECT_EQ(Text().cursorPosition(), 102);
  int secondStart = -1, secondEnd = -1;
  const QString first = Line(102, &start, &end);
  EXPECT_EQ(start, 102);
  EXPECT_TRUE(first.startsWith("Tavik Spit is a fast card game for two players"))
      << first.toStdString();
  EXPECT_FALSE(first.contains("altogether")) << first.toStdString();
  Press(Qt::Key_Down);
  // The next line starts after the space where the first one broke.
  EXPECT_EQ(Text().cursorPosition(), end + 1);
  const QString second = Line(Text().cursorPosition(), &secondStart, &secondEnd);
  EXPECT_EQ(secondStart, end + 1);
  EXPECT_GT(secondEnd, secondStart);
  EXPECT_EQ(Text().text(start, secondEnd), first + " " + second);

  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  EXPECT_EQ(Text().cursorPosition(), 88);
  Press(Qt::Key_Up);
  EXPECT_EQ(Text().cursorPosition(), 0);
}

TEST_F(HelpPageReadingTest, TheLinesBeforeAndAfterALine) {
  Open();
  int start = -1, end = -1;
  EXPECT_EQ(Text().textBeforeOffset(95, QAccessible::LineBoundary, &start, &end), kLinksLine);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 87);
  const QString after = Text().textAfterOffset(95, QAccessible::LineBoundary, &start, &end);
  EXPECT_EQ(start, 102);
  EXPECT_TRUE(after.startsWith("Tavik Spit is a fast card game")) << after.toStdString();
  // Nothing before the first line.
  EXPECT_EQ(Text().textBeforeOffset(40, QAccessible::LineBoundary, &start, &end), "");
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
  // Words too.
  EXPECT_EQ(Text().textAtOffset(19, QAccessible::WordBoundary, &start, &end), "play");
  EXPECT_EQ(start, 18);
  EXPECT_EQ(end, 22);
}

// A screen reader that puts the caret somewhere (its own review, a search)
// moves the page's caret there.
TEST_F(HelpPageReadingTest, AScreenReaderCanPlaceTheCaret) {
  Open();
  Text().setCursorPosition(102);
  EXPECT_EQ(help_->Browser().textCursor().position(), 102);
  Press(Qt::Key_Up);
  EXPECT_EQ(Text().cursorPosition(), 88);
  Text().setSelection(0, 11, 22);
  EXPECT_EQ(Selected(), "How to play");
}

// Where a character is on the screen and which one is at a point: a screen
// reader shows what it reads, and reads what the mouse points at.
TEST_F(HelpPageReadingTest, CharactersAndTheirPlacesOnTheScreen) {
  Open();
  const QRect page(help_->Browser().viewport()->mapToGlobal(QPoint(0, 0)),
                   help_->Browser().viewport()->size());
  const QRect letter = Text().characterRect(11);  // the H of "How to play"
  EXPECT_TRUE(page.contains(letter)) << letter.x() << "," << letter.y();
  EXPECT_GT(letter.width(), 1);
  EXPECT_GT(letter.height(), 5);
  EXPECT_GT(Text().characterRect(12).left(), letter.left());
  EXPECT_EQ(Text().offsetAtPoint(letter.center()), 11);
  EXPECT_EQ(Text().offsetAtPoint(Text().characterRect(102).center()), 102);
  EXPECT_EQ(Text().offsetAtPoint(page.bottomRight() + QPoint(10, 10)), -1);
}

// A screen reader that reads on below the window's edge brings the text into
// view.
TEST_F(HelpPageReadingTest, TextFarDownIsScrolledIntoView) {
  Open();
  help_->Browser().setSource(QUrl("qrc:/tavik/help/controls.html"));
  const QString text = Text().text(0, Text().characterCount());
  const int keys = static_cast<int>(text.indexOf("These are the keys each player starts with"));
  ASSERT_GT(keys, 0);
  const QRect page(help_->Browser().viewport()->mapToGlobal(QPoint(0, 0)),
                   help_->Browser().viewport()->size());
  ASSERT_FALSE(page.contains(Text().characterRect(keys)));
  Text().scrollToSubstring(keys, keys + 10);
  EXPECT_GT(help_->Browser().verticalScrollBar()->value(), 0);
  EXPECT_TRUE(page.contains(Text().characterRect(keys)));
  // The caret stays where it was.
  EXPECT_EQ(Text().cursorPosition(), 0);
}

TEST_F(HelpPageReadingTest, TabReachesTheLinksAndEnterFollowsOne) {
  Open();
  Press(Qt::Key_Tab);
  EXPECT_EQ(Selected(), "Contents");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Selected(), "How to play");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Selected(), "Controls");
  int start = -1, end = -1;
  Text().selection(0, &start, &end);
  EXPECT_EQ(start, 25);
  EXPECT_EQ(end, 33);
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), "How to play");
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &help_->Browser());

  Press(Qt::Key_Return);
  EXPECT_EQ(Page(), "controls.html");
  // The new page is read from its top.
  EXPECT_EQ(QApplication::focusWidget(), &help_->Browser());
  EXPECT_EQ(Text().cursorPosition(), 0);
  EXPECT_EQ(Text().selectionCount(), 0);
  EXPECT_EQ(Line(0, &start, &end), kLinksLine);
  EXPECT_TRUE(Text().text(0, Text().characterCount()).contains(" Playing with the mouse\n"));
  Press(Qt::Key_Down);
  EXPECT_EQ(Line(Text().cursorPosition(), &start, &end), "Controls ");
}

// The links further down the page, in the contents list, are reached too.
TEST_F(HelpPageReadingTest, TabGoesOnDownThePage) {
  Open();
  for (int i = 0; i < 8; ++i) Press(Qt::Key_Tab);
  EXPECT_EQ(Selected(), "How to play");
  int start = -1, end = -1;
  Text().selection(0, &start, &end);
  EXPECT_GT(start, 1000);
  Press(Qt::Key_Enter);
  EXPECT_EQ(Page(), "playing.html");
}

// Back, Forward, Home and Escape with the caret inside the page and a link
// chosen.
TEST_F(HelpPageReadingTest, TheWindowsKeysWorkWithTheCaretInThePage) {
  Open();
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Return);
  ASSERT_EQ(Page(), "playing.html");
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Page(), "index.html");
  Press(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Page(), "playing.html");
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Page(), "index.html");
  Press(Qt::Key_Tab);
  Press(Qt::Key_Down);
  Press(Qt::Key_Home, Qt::AltModifier);
  EXPECT_EQ(Page(), "index.html");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Text().selectionCount(), 1);
  Press(Qt::Key_Escape);
  EXPECT_FALSE(help_->isVisible());
}

// Opened again, the help starts at the top with the caret, whatever page
// and place it was left at.
TEST_F(HelpPageReadingTest, OpenedAgainTheCaretIsAtTheTop) {
  Open();
  for (int i = 0; i < 3; ++i) Press(Qt::Key_Down);
  ASSERT_GT(Text().cursorPosition(), 100);
  help_->close();
  help_->Open();
  EXPECT_TRUE(QTest::qWaitForWindowActive(help_.get()));
  EXPECT_EQ(Page(), "index.html");
  EXPECT_EQ(Text().cursorPosition(), 0);
  EXPECT_EQ(QApplication::focusWidget(), &help_->Browser());

  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  ASSERT_EQ(Text().selectionCount(), 1);
  help_->close();
  help_->Open();
  EXPECT_EQ(Text().cursorPosition(), 0);
  EXPECT_EQ(Text().selectionCount(), 0);
  Press(Qt::Key_Tab);
  EXPECT_EQ(Selected(), "Contents");
}

}  // namespace
}  // namespace tavik
