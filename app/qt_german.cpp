#include "app/qt_german.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool qtTexteDeutsch(QCoreApplication& app, const QString& ordner) {
    // Qt's own dates, sizes and names of days and months; the program's numbers never pass
    // through the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzer = new QTranslator(&app);
    const QString pfad = ordner.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ordner;
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), pfad) || !QCoreApplication::installTranslator(uebersetzer)) {
        delete uebersetzer;
        return false;
    }
    return true;
}
