#pragma once
// The command line every Linux program shares: --help and --version print and
// end the program; any other option is an error. The game's own options are
// --listen ADDRESS: a hosted game listens and announces itself on that one
// address of the machine only (TAVIK_LISTEN in the environment does the same
// when the option is not given); and --language CODE: the program speaks
// that language rather than the desktop's.

#include <QString>
#include <QStringList>

#include <optional>

namespace tavik {

// Qt takes its own options (-platform, -display, ...) when the application
// object is made. Before that, an option this program does not know may still
// be one of Qt's, so only after it is one an error.
enum class QtOptions { NotYetTaken, Taken };

// What the game takes from its command line and environment.
struct StartOptions {
  // A numeric address, or "" for every address of the machine.
  QString listenAddress;
};

// The exit status when the command line ends the program: 0 after help or
// the version, 2 for an unknown option or an address that is not a numeric
// one. Nothing when the game should start; `options`, when given, then holds
// what was asked for (`listenFromEnvironment` is TAVIK_LISTEN's value).
std::optional<int> AnswerCommandLine(const QStringList& arguments, QtOptions qtOptions,
                                     StartOptions* options = nullptr,
                                     const QString& listenFromEnvironment = {});

// --language's value among the arguments, before they are read as a whole
// (the language the command line's own texts are answered in), or "".
QString AskedLanguage(const QStringList& arguments);

// The arguments as main() received them, before the application object exists.
QStringList ArgumentList(int argc, char** argv);

}  // namespace tavik
