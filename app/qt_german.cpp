#include "app/qt_german.h"

#include <QLibraryInfo>
#include <QTranslator>

bool qtTexteDeutsch(QCoreApplication& app, const QString& ordner) {
    auto* uebersetzer = new QTranslator(&app);
    const QString pfad = ordner.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ordner;
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), pfad) || !QCoreApplication::installTranslator(uebersetzer)) {
        delete uebersetzer;
        return false;
    }
    return true;
}
