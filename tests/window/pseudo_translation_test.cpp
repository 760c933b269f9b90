// The main window, its menus and status bar, every dialog and a message box
// under a pseudo-translation of every text (scripts/pseudo-translation.py):
// any English word still shown, or given to a screen reader, did not go
// through tr().
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>

#include <set>

#include "tests/window/frm_main_fixture.h"
#include "window/status_panel.h"

namespace tavik {
namespace {

// Words that are no text of the program's: its name, the players' names of
// the settings, and the keys' names Qt gives shortcuts with its own
// translations, which the pseudo-translation does not cover.
const std::set<QString> kNotTexts = {
    QStringLiteral("Tavik"), QStringLiteral("Spit"),  QStringLiteral("Ann"), QStringLiteral("Ctrl"),
    QStringLiteral("Alt"),   QStringLiteral("Shift"), QStringLiteral("Esc"), QStringLiteral("Del"),
    QStringLiteral("Home"),  QStringLiteral("End"),   QStringLiteral("Ins"), QStringLiteral("Num"),
};

// The English words of a text once the pseudo-translated parts, bracketed
// and perhaps nested, are taken out.
QStringList EnglishWords(QString text) {
  static const QRegularExpression pseudo(QStringLiteral("\\[[^\\[\\]]*\\]"));
  for (QString before; before != text;) {
    before = text;
    text.remove(pseudo);
  }
  QStringList words;
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
  for (const auto& match : word.globalMatch(text)) {
    const QString found = match.captured(0);
    if (kNotTexts.count(found) == 0) words << found;
  }
  return words;
}

class PseudoTranslationTest : public FrmMainTest {
 protected:
  void SetUp() override {
    FrmMainTest::SetUp();
    ASSERT_TRUE(pseudo_.load(QStringLiteral(TAVIK_PSEUDO_QM)));
    QCoreApplication::installTranslator(&pseudo_);
    Write("Network", "PlayerName", "Ann");
  }
  void TearDown() override { QCoreApplication::removeTranslator(&pseudo_); }

  // Every text of `window` a person sees or hears, with where it is.
  void Look(QWidget& window, const QString& where) {
    const auto note = [&](const QObject& at, const QString& text) {
      const QStringList english = EnglishWords(text);
      if (!english.isEmpty())
        found_.insert(QStringLiteral("%1 / %2: \"%3\" in \"%4\"")
                          .arg(where, at.objectName(), english.front(), text)
                          .toStdString());
    };
    note(window, window.windowTitle());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(&window) && qobject_cast<QMenu*>(widget) == nullptr) continue;
      note(*widget, widget->accessibleName());
      note(*widget, widget->accessibleDescription());
      note(*widget, widget->toolTip());
      if (auto* label = qobject_cast<QLabel*>(widget)) note(*widget, label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) note(*widget, button->text());
      if (auto* box = qobject_cast<QGroupBox*>(widget)) note(*widget, box->title());
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) note(*widget, edit->placeholderText());
      if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i) note(*widget, combo->itemText(i));
      if (auto* list = qobject_cast<QListWidget*>(widget))
        for (int i = 0; i < list->count(); ++i) note(*widget, list->item(i)->text());
      if (auto* menu = qobject_cast<QMenu*>(widget)) {
        note(*widget, menu->title());
        for (const QAction* action : menu->actions()) note(*widget, action->text());
      }
    }
  }

  // What a screen reader hears of the table: each pile's name and text.
  void Listen(QWidget& table) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(reader, nullptr);
    for (int i = 0; i < reader->childCount(); ++i) {
      const QAccessibleInterface* pile = reader->child(i);
      for (const QString& text :
           {pile->text(QAccessible::Name), pile->text(QAccessible::Description)})
        if (const QStringList english = EnglishWords(text); !english.isEmpty())
          found_.insert(QStringLiteral("table / pile %1: \"%2\" in \"%3\"")
                            .arg(i)
                            .arg(english.front(), text)
                            .toStdString());
    }
  }

  // Runs the command of the menu item, looks at each modal window it opens
  // and closes it.
  void LookAtModals(const char* item) {
    QTimer look;
    look.setInterval(20);
    int seen = 0;
    QObject::connect(&look, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      QTest::qWait(50);  // filled in after it is shown, as some are
      Look(*modal, QString::fromLatin1(item));
      ++seen;
      testing::ForceClose(modal);
    });
    look.start();
    window_->findChild<QAction*>(item)->trigger();
    QTest::qWait(100);
    EXPECT_GT(seen, 0) << item << " opened no window";
  }

  QTranslator pseudo_;
  std::set<std::string> found_;
};

TEST_F(PseudoTranslationTest, NoEnglishTextIsLeftOnScreen) {
  FrmMain& window = Open();
  Look(window, QStringLiteral("main window"));
  window.findChild<QAction*>("mnuFileNew")->trigger();
  QTest::qWait(50);
  Look(window, QStringLiteral("main window in a game"));
  Listen(window.Table());
  for (const char* item :
       {"mnuFileNewChoose", "mnuFileOptions", "mnuFileKeys", "mnuFileDeck", "mnuFileHalloffame",
        "mnuFileSave", "mnuFileLoad", "mnuHelpAbout", "mnuNetworkHost", "mnuNetworkJoin",
        "mnuNetworkHostInternet", "mnuNetworkJoinCode"})
    LookAtModals(item);
  for (const std::string& english : found_) ADD_FAILURE() << english;
}

}  // namespace
}  // namespace tavik
