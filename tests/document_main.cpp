// Test runner for the typeset report: one QGuiApplication (fonts for the layout) on Qt's
// offscreen platform unless the environment chooses another, with settings of the run's own.
#include "tests/support/private_settings.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    const quadrova::testing::EigeneEinstellungen einstellungen;
    if (!einstellungen.gueltig()) return 2;
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
