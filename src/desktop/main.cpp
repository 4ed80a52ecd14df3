// The desktop program: reads its command line, then shows the frame window and runs until it is closed.
#include "app/top/korvel_app.h"
#include "desktop/conversions.h"
#include "desktop/dialogs.h"
#include "desktop/front_end.h"
#include "desktop/window_titles.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The program's options, read before anything graphical starts, so that the usage and a wrong option never
// need a display. Qt's own start options are known too, and left to the application object.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{{"?", "h", "help", "help-all"}, "Displays help on commandline options."};
    QCommandLineOption screenshot{"screenshot", "Saves a picture of the main window into <file> and ends.",
                                  "file"};
    QCommandLineOption choose{"choose", "Chooses the menu entry <name> at start (may repeat).", "name"};

    Options() {
        // A word after one dash is one option, as Qt's own are ("-style"), not a row of letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(screenshot);
        parser.addOption(choose);
        // Those Qt's application objects and its X11 screen take, with a value or alone; a platform that
        // does not read one ignores it.
        for (const char* name : {"qmljsdebugger", "platform", "platformpluginpath", "platformtheme", "plugin",
                                 "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon",
                                 "icon", "session", "style", "stylesheet", "display", "name", "visual"})
            addQtOption(name, "value");
        for (const char* name :
             {"reverse", "testability", "widgetcount", "qdevel", "qdebug", "nograb", "dograb"})
            addQtOption(name, "");
    }

    void addQtOption(const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Reads the command line as given; the program's exit code when it ends here: 0 after the usage, 1
    // after a wrong option.
    std::optional<int> read(int argc, char** argv) {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (!parser.parse(arguments)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         qPrintable(parser.errorText()));
            return 1;
        }
        if (parser.isSet(help)) {
            // The usage names the program as started, which only an application object tells.
            QCoreApplication core(argc, argv);
            std::fputs(qPrintable(parser.helpText()), stdout);
            return 0;
        }
        return std::nullopt;
    }

    // Whether the start names a display or a platform of Qt's, in the environment or as Qt's own option.
    bool displayNamed() const {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            if (!qEnvironmentVariableIsEmpty(variable)) return true;
        return parser.isSet("display") || parser.isSet("platform");
    }
};

QtMessageHandler qtMessages = nullptr;

// Qt ends a start whose screen it cannot reach (a display named where no server runs) with a fatal message,
// which aborts with a core. After Qt's own words the start ends as the failure it is: nothing is shown
// yet, and _Exit runs no destructor or exit handler, so nothing is torn down under Qt.
void endFailedStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    qtMessages(type, context, message);
    if (type == QtFatalMsg) std::_Exit(1);
}

} // namespace

int main(int argc, char** argv) {
    // The name goes into the words said before any application object; the icon comes with the screen's.
    korvel::desktop::nameProgram();
    Options options;
    if (const std::optional<int> code = options.read(argc, argv)) return *code;
    if (!options.displayNamed()) {
        std::fprintf(
            stderr,
            "%s: a graphical display is needed and none is set (DISPLAY); scripts/run.sh provides one\n",
            qPrintable(QCoreApplication::applicationName()));
        return 1;
    }
    // Before the application object, whose font database then finds the layout's screen faces.
    korvel::desktop::prepareScreenFonts();
    qtMessages = qInstallMessageHandler(endFailedStart);
    QApplication qt(argc, argv);
    qInstallMessageHandler(qtMessages);
    korvel::desktop::nameProgram();

    // The program starts no thread (reading the fonts or connecting the session bus beside the start
    // gained nothing), and every way out of it is a return: exit() would tear Qt down under the windows.
    korvel::app::KorvelApp program(korvel::desktop::desktopServices());
    korvel::desktop::FrontEnd frontEnd(program.forms());
    frontEnd.run([&] { program.start(); });
    if (!frontEnd.frameWindow()) return 1;
    for (const QString& entry : options.parser.values(options.choose))
        QTimer::singleShot(100, [&frontEnd, name = entry.toStdString()] {
            frontEnd.run([&] { frontEnd.gestures().chooseMenu(name); });
        });

    if (options.parser.isSet(options.screenshot)) {
        QTimer::singleShot(500, [&] {
            const bool saved = frontEnd.frameWindow()->grab().save(options.parser.value(options.screenshot));
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return qt.exec();
}
