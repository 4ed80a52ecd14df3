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
#include <cstring>
#include <optional>

namespace {

// Whether the start names a display or a platform of Qt's, in the environment or as Qt's own option
// (one dash or two).
bool displayNamed(int argc, char** argv) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable)) return true;
    for (int i = 1; i < argc; ++i) {
        const char* option = std::strncmp(argv[i], "--", 2) == 0 ? argv[i] + 1 : argv[i];
        if (std::strcmp(option, "-display") == 0 || std::strcmp(option, "-platform") == 0) return true;
    }
    return false;
}

// The program's options.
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
    }

    // Reads the command line Qt has left; the program's exit code when it ends here: 0 after the usage,
    // 1 after a wrong option.
    std::optional<int> read() {
        if (!parser.parse(QCoreApplication::arguments())) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         qPrintable(parser.errorText()));
            return 1;
        }
        if (parser.isSet(help)) {
            std::fputs(qPrintable(parser.helpText()), stdout);
            return 0;
        }
        return std::nullopt;
    }
};

// Qt's screen aborts a program that reaches no display. Without one named, the command line is read by
// an application object that needs none, and a start ends with a word on what it lacks.
int withoutDisplay(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    korvel::desktop::nameProgram();
    Options options;
    if (const std::optional<int> code = options.read()) return *code;
    std::fprintf(stderr,
                 "%s: a graphical display is needed and none is set (DISPLAY); scripts/run.sh provides one\n",
                 qPrintable(QCoreApplication::applicationName()));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (!displayNamed(argc, argv)) return withoutDisplay(argc, argv);
    // Before the application object, whose font database then finds the layout's screen faces.
    korvel::desktop::prepareScreenFonts();
    QApplication qt(argc, argv);
    korvel::desktop::nameProgram();

    // The program starts no thread (reading the fonts or connecting the session bus beside the start
    // gained nothing), and every way out of it is a return: exit() would tear Qt down under the windows.
    Options options;
    if (const std::optional<int> code = options.read()) return *code;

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
