#include "app/top/korvel_app.h"
#include "desktop/conversions.h"
#include "desktop/dialogs.h"
#include "desktop/front_end.h"
#include "desktop/pictures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QIcon>
#include <QMainWindow>
#include <QTimer>

#include <thread>

int main(int argc, char** argv) {
    // The font configuration is read while Qt connects to the display, which spends its time waiting;
    // the windows' texts need it before the first window shows.
    std::thread fonts(korvel::desktop::prepareScreenFonts);
    QApplication qt(argc, argv);
    // The accessibility bridge asks for the session bus while the first window is built, and waits for
    // it (where there is none, for a launcher to fail): connected beside the building instead.
    std::thread bus([] { QDBusConnection::sessionBus(); });
    fonts.join();
    QApplication::setApplicationName("Korvel");
    QApplication::setApplicationDisplayName("Korvel");
    QApplication::setWindowIcon(QIcon(korvel::desktop::programIcon(64)));

    QCommandLineParser options;
    options.addHelpOption();
    QCommandLineOption screenshot("screenshot", "Saves a picture of the main window into <file> and ends.",
                                  "file");
    QCommandLineOption choose("choose", "Chooses the menu entry <name> at start (may repeat).", "name");
    options.addOption(screenshot);
    options.addOption(choose);
    options.process(qt);

    korvel::app::KorvelApp program(korvel::desktop::desktopServices());
    korvel::desktop::FrontEnd frontEnd(program.forms());
    frontEnd.run([&] { program.start(); });
    bus.join();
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
