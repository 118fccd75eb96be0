// Test runner for the window tests: one QApplication for the whole program, on Qt's offscreen
// platform unless the environment chooses another. The program's settings go to a folder of the
// run's own, never to the user's.
#include "tests/support/private_settings.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    const quadrova::testing::EigeneEinstellungen einstellungen;
    if (!einstellungen.gueltig()) return 2;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quadrova-Test"));
    return RUN_ALL_TESTS();
}
