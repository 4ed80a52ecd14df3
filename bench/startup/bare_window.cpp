// The yardsticks of the desktop start, built with the same Qt as Korvel, that scripts/startup_ratio.sh
// starts beside the program: a bare Qt main window, and with --text the same window showing one line
// of text, which is what any window with words in it pays for (the font system, and the accessibility
// bridge that a window's first child wakes and that looks for a session bus before the window shows).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare window");
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) window.setCentralWidget(new QLabel("Korvel"));
    window.resize(800, 560);
    window.show();
    return app.exec();
}
