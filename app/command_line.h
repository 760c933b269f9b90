#pragma once
// The command line every Linux program shares: --help and --version print and
// end the program; any other option is an error. The game takes nothing else
// from its command line.

#include <QStringList>

#include <optional>

namespace tavik {

// Qt takes its own options (-platform, -display, ...) when the application
// object is made. Before that, an option this program does not know may still
// be one of Qt's, so only after it is one an error.
enum class QtOptions { NotYetTaken, Taken };

// The exit status when the command line ends the program: 0 after help or
// the version, 2 for an unknown option. Nothing when the game should start.
std::optional<int> AnswerCommandLine(const QStringList& arguments, QtOptions qtOptions);

// The arguments as main() received them, before the application object exists.
QStringList ArgumentList(int argc, char** argv);

}  // namespace tavik
