// Test runner for the window tests: one QApplication for the whole program, on Qt's offscreen
// platform unless the environment chooses another. The program's settings go to a folder of the
// run's own, never to the user's.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir einstellungen;
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (auto bereich : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, bereich, einstellungen.path());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quadrova-Test"));
    return RUN_ALL_TESTS();
}
