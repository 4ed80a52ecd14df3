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

int main(int argc, char** argv) {
    // Before the application object, whose font database then finds the layout's screen faces.
    korvel::desktop::prepareScreenFonts();
    QApplication qt(argc, argv);
    korvel::desktop::nameProgram();

    // The program starts no thread (reading the fonts or connecting the session bus beside the start
    // gained nothing), and every way out of it is a return: exit() would tear Qt down under the windows.
    QCommandLineParser options;
    const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
    QCommandLineOption screenshot("screenshot", "Saves a picture of the main window into <file> and ends.",
                                  "file");
    QCommandLineOption choose("choose", "Chooses the menu entry <name> at start (may repeat).", "name");
    options.addOption(help);
    options.addOption(screenshot);
    options.addOption(choose);
    if (!options.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(options.errorText()));
        return 1;
    }
    if (options.isSet(help)) {
        std::fputs(qPrintable(options.helpText()), stdout);
        return 0;
    }

    korvel::app::KorvelApp program(korvel::desktop::desktopServices());
    korvel::desktop::FrontEnd frontEnd(program.forms());
    frontEnd.run([&] { program.start(); });
    if (!frontEnd.frameWindow()) return 1;
    for (const QString& entry : options.values(choose))
        QTimer::singleShot(100, [&frontEnd, name = entry.toStdString()] {
            frontEnd.run([&] { frontEnd.gestures().chooseMenu(name); });
        });

    if (options.isSet(screenshot)) {
        QTimer::singleShot(500, [&] {
            const bool saved = frontEnd.frameWindow()->grab().save(options.value(screenshot));
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return qt.exec();
}
