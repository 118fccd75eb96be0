#pragma once
// Settings of the test run's own: created in main before the QApplication, so that no window test
// reads or writes the user's real settings (the program's, Qt's own such as the file dialog's, or
// anything else found through the standard folders), and every run starts from none.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace quadrova::testing {

class EigeneEinstellungen {
public:
    EigeneEinstellungen() {
        // The XDG base folders (configuration, data, cache, state), read by Qt and by the libraries it loads.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const QString pfad = ordner_.filePath(QString::fromLatin1(name));
            QDir().mkpath(pfad);
            qputenv(name, QFile::encodeName(pfad));
        }
        // (Not Qt's test mode: it keeps its folder in the user's home, shared by every run.)
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            for (const auto bereich : {QSettings::UserScope, QSettings::SystemScope}) {
                QSettings::setPath(format, bereich, ordner_.filePath(QStringLiteral("einstellungen")));
            }
        }
    }

    bool gueltig() const { return ordner_.isValid(); }
    QString pfad() const { return ordner_.path(); }

private:
    QTemporaryDir ordner_;
};

} // namespace quadrova::testing
