// The window tests run with settings of their own (tests/support/private_settings.h): whatever a
// window remembers goes to the run's temporary folder, never to the user's.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(EigeneEinstellungen, EveryRememberedValueStaysInTheRunsOwnFolder) {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(xdg.isEmpty());
    const QString lauf = QFileInfo(xdg).absolutePath(); // the run's temporary folder
    const QString benutzer = QDir::homePath() + QStringLiteral("/.config/");
    const QString orte[] = {
        QSettings(QStringLiteral("Quadrova"), QStringLiteral("Quadrova")).fileName(),
        QSettings().fileName(),
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
    };
    for (const QString& ort : orte) {
        SCOPED_TRACE(ort.toStdString());
        EXPECT_TRUE(ort.startsWith(lauf + QLatin1Char('/')));
        EXPECT_FALSE(ort.startsWith(benutzer));
    }
}
