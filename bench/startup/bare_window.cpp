// The yardstick of the desktop start: a bare Qt main window, built with the same Qt as Korvel, that
// scripts/startup_ratio.sh starts beside the program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare window");
    window.resize(800, 560);
    window.show();
    return app.exec();
}
