#pragma once
// A modal message box as the program shows it: fixed text, title, icon and
// buttons. The window builds the real dialog; tests answer it themselves.

#include <optional>
#include <string>

namespace tavik {

enum class MessageIcon { Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct Message {
  std::string text;  // lines separated by '\n'
  std::string title;
  MessageIcon icon = MessageIcon::Information;
  MessageButtons buttons = MessageButtons::Ok;
  // The button that Enter presses; none means the first one.
  std::optional<MessageAnswer> defaultAnswer = std::nullopt;
};

}  // namespace tavik
