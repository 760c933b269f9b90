// Message boxes show the program's text, title, icon and buttons, start on
// their default button, and report the button pressed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "kit/message_boxes.h"

namespace tavik {
namespace {

// Runs `answer` on the box once it is up, then returns what the box reported.
MessageAnswer ShowAndAnswer(const Message& message, std::function<void(QMessageBox&)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    answer(*box);
  });
  return ShowMessageBox(nullptr, message);
}

TEST(MessageBoxesTest, ShowsTextTitleIconAndButtonsAsGiven) {
  const Message message{"There is a game in progress, do you want to save?\n\nClick 'Yes'.",
                        "Save Game?", MessageIcon::Question, MessageButtons::YesNoCancel};
  ShowAndAnswer(message, [](QMessageBox& box) {
    EXPECT_EQ(box.text(), "There is a game in progress, do you want to save?\n\nClick 'Yes'.");
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.windowTitle(), "Save Game?");
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::Yes));
    box.button(QMessageBox::Cancel)->click();
  });
}

// A box that names its default answer gives Enter to that button: a
// question whose Yes destroys something defaults to No.
TEST(MessageBoxesTest, EnterPressesTheNamedDefaultAnswer) {
  Message message{"Clear it?", "Clear", MessageIcon::Question, MessageButtons::YesNo};
  message.defaultAnswer = MessageAnswer::No;
  const MessageAnswer answer = ShowAndAnswer(message, [](QMessageBox& box) {
    EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
    QTest::keyClick(&box, Qt::Key_Return);
  });
  EXPECT_EQ(answer, MessageAnswer::No);
}

struct AnswerCase {
  MessageButtons buttons;
  QMessageBox::StandardButton pressed;  // NoButton: the Escape key
  MessageAnswer expected;
};

TEST(MessageBoxesTest, ReportsTheButtonPressed) {
  const AnswerCase cases[] = {
      {MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
      {MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes},
      {MessageButtons::YesNo, QMessageBox::No, MessageAnswer::No},
      {MessageButtons::YesNoCancel, QMessageBox::No, MessageAnswer::No},
      {MessageButtons::YesNoCancel, QMessageBox::NoButton, MessageAnswer::Cancel},
      {MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
      {MessageButtons::Ok, QMessageBox::NoButton, MessageAnswer::Ok},
  };
  for (const AnswerCase& c : cases) {
    const Message message{"text", "title", MessageIcon::Exclamation, c.buttons};
    const MessageAnswer answer = ShowAndAnswer(message, [&c](QMessageBox& box) {
      if (c.pressed == QMessageBox::NoButton) {
        QTest::keyClick(&box, Qt::Key_Escape);
      } else {
        box.button(c.pressed)->click();
      }
    });
    EXPECT_EQ(answer, c.expected) << static_cast<int>(c.buttons) << " " << c.pressed;
  }
}

TEST(MessageBoxesTest, StartUpRefusalsAreCriticalErrors) {
  const Message running = AlreadyRunningMessage();
  EXPECT_EQ(running.text, "Tavik Spit is already running.");
  const Message size = CardSizeMessage(31, 96);
  EXPECT_EQ(size.text,
            "The card dimensions (31,96) returned by 'Cards32.dll' are invalid (they are too "
            "small).\nTry replacing the card DLL file (Cards32.dll), Sorry :(");
  for (const Message& message : {running, size}) {
    EXPECT_EQ(message.title, "Error");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
  }
  ShowAndAnswer(size, [](QMessageBox& box) {
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.text().count('\n'), 1);
    box.button(QMessageBox::Ok)->click();
  });
}

}  // namespace
}  // namespace tavik
