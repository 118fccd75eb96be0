#include "widgets/save_file.h"

#include <QSaveFile>

QString atomarSpeichern(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return datei.errorString();
    // Unbuffered, so that a short write (disk full) shows up here and not as a silently
    // shortened file at commit; writing the rest again makes the system state its reason.
    qint64 geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const qint64 n = datei.write(inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (n <= 0) break;
        geschrieben += n;
    }
    if (geschrieben < inhalt.size()) {
        QString grund = datei.errorString();
        datei.cancelWriting();
        datei.commit(); // only removes the temporary file
        return grund;
    }
    if (!datei.commit()) return datei.errorString();
    return {};
}
