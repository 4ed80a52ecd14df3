#include "desktop/window_titles.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The tests run without a display unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korvel::desktop::nameProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
