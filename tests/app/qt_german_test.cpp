#include "app/qt_german.h"

#include <QApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

void uebersetzerEntfernen() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Qt's own texts in the file dialog, on the standard buttons and in the system's error reasons.
TEST(QtTexteDeutsch, DialogeKnoepfeUndSystemgruende) {
    ASSERT_TRUE(qtTexteDeutsch(*qApp));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Speichern"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QIODevice", "Permission denied"), QStringLiteral("Zugriff verweigert"));
    uebersetzerEntfernen();
}

// Without the translation file Qt's texts stay English and nothing else happens.
TEST(QtTexteDeutsch, FehlendeDateiHaeltNichtsAuf) {
    EXPECT_FALSE(qtTexteDeutsch(*qApp, QStringLiteral("/gibt/es/nicht")));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Save"));
}

} // namespace
