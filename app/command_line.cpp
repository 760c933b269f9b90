#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>

#include <cstdio>

namespace tavik {
namespace {

constexpr int kUsageError = 2;

// The options Qt's application objects take for themselves (the window system,
// style and debugging ones), without their leading dash.
const QStringList kQtOptionNames = {
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("reverse"),
    QStringLiteral("session"),
    QStringLiteral("display"),
    QStringLiteral("geometry"),
    QStringLiteral("title"),
    QStringLiteral("icon"),
    QStringLiteral("name"),
    QStringLiteral("visual"),
    QStringLiteral("ncols"),
    QStringLiteral("cmap"),
    QStringLiteral("im"),
    QStringLiteral("nograb"),
    QStringLiteral("dograb"),
    QStringLiteral("sync"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("widgetcount"),
    QStringLiteral("testability"),
};

// Whether Qt may yet take every option the parser did not know. An option
// that is surely no one's is reported at once, even where no display could
// be opened for Qt to look at the rest.
bool QtMayTakeThem(const QCommandLineParser& parser) {
  for (const QString& name : parser.unknownOptionNames())
    if (!kQtOptionNames.contains(name)) return false;
  return true;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments, QtOptions qtOptions,
                                     StartOptions* options, const QString& listenFromEnvironment) {
  QCommandLineParser parser;
  // Qt's options are words after one dash (-platform), not letters run together.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  //: The start of --help's text; Spit is the card game's name. Lines fit a terminal's 80 columns
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine", "Tavik Spit, a game of Spit for two players at one computer or across\n"
                     "two machines. Started without options it opens the card table."));
  // Qt's own help option would also offer --help-all, which only its
  // process() answers; this parser must not end the program for Qt's options.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                //: --help's line for -h, --help
                                QCoreApplication::translate("CommandLine", "Displays this help."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption listen(
      QStringLiteral("listen"),
      //: --help's line of --listen; <address> is the value's name, as --help shows it after
      //: the option
      QCoreApplication::translate(
          "CommandLine",
          "Hosts and announces network games on <address> only (a numeric address of this "
          "machine, such as 127.0.0.1), not on all its networks."),
      //: The value's name of --listen, shown in --help as "--listen <address>"
      QCoreApplication::translate("CommandLine", "address"));
  parser.addOption(listen);
  const QCommandLineOption language(
      QStringLiteral("language"),
      //: --help's line of --language; <code> is the value's name, as --help shows it after the
      //: option
      QCoreApplication::translate(
          "CommandLine", "Speaks <code> (such as de, fr or es) rather than the desktop's language; "
                         "English where there is no translation."),
      //: The value's name of --language, a language's code such as de; shown in --help as
      //: "--language <code>"
      QCoreApplication::translate("CommandLine", "code"));
  parser.addOption(language);
  if (!parser.parse(arguments)) {
    if (qtOptions == QtOptions::NotYetTaken && QtMayTakeThem(parser)) return std::nullopt;
    //: %1: what is wrong with the command line, in Qt's words. tavik-spit is the command's name
    Print(stderr,
          QCoreApplication::translate(
              "CommandLine", "tavik-spit: %1\nTry 'tavik-spit --help' for more information.\n")
              .arg(parser.errorText()));
    return kUsageError;
  }
  if (parser.isSet(help)) {
    // The program by its name, as Linux programs' help says it: not by the
    // path it was started with, nor by Qt's placeholder when no application
    // object names it.
    QString text = parser.helpText();
    const QString started = arguments.value(0);
    const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started);
    if (at >= 0) text.replace(at, started.size(), QStringLiteral("tavik-spit"));
    Print(stdout, text.replace(QStringLiteral("<executable_name>"), QStringLiteral("tavik-spit")));
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("Tavik Spit " TAVIK_VERSION "\n"));
    return 0;
  }
  const QString address = parser.isSet(listen) ? parser.value(listen) : listenFromEnvironment;
  // A host name would be looked up: only a number says which network is meant.
  if (!address.isEmpty() && QHostAddress(address).isNull()) {
    //: %1: the address given to --listen. tavik-spit is the command's name
    Print(stderr, QCoreApplication::translate("CommandLine",
                                              "tavik-spit: '%1' is not a numeric address for "
                                              "--listen\n"
                                              "Try 'tavik-spit --help' for more information.\n")
                      .arg(address));
    return kUsageError;
  }
  if (options != nullptr) options->listenAddress = address;
  return std::nullopt;
}

QString AskedLanguage(const QStringList& arguments) {
  const QString option = QStringLiteral("--language");
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == option && i + 1 < arguments.size()) return arguments[i + 1];
    if (arguments[i].startsWith(option + QLatin1Char('=')))
      return arguments[i].mid(option.size() + 1);
  }
  return {};
}

QStringList ArgumentList(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace tavik
