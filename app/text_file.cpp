#include "app/text_file.h"

#include "app/dialog_hook.h"

#include <QSaveFile>
#include <QString>

void textSpeichern(QWidget* eltern, const QString& text, const QString& vorschlag) {
    const QString pfad = DialogHook::speicherDatei(eltern, vorschlag);
    if (pfad.isEmpty()) return;
    // QSaveFile writes beside the target and renames only after a complete write, so a failure
    // never leaves a half-written or emptied file behind.
    QSaveFile datei(pfad);
    QString grund;
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        grund = datei.errorString();
    } else {
        // Unbuffered, so that a short write (disk full) shows up here and not as a silently
        // shortened file at commit; writing the rest again makes the system state its reason.
        const QByteArray inhalt = text.toUtf8() + '\n';
        qint64 geschrieben = 0;
        while (geschrieben < inhalt.size()) {
            const qint64 n = datei.write(inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
            if (n <= 0) break;
            geschrieben += n;
        }
        if (geschrieben < inhalt.size()) {
            grund = datei.errorString();
            datei.cancelWriting();
            datei.commit(); // only removes the temporary file
        } else if (!datei.commit()) {
            grund = datei.errorString();
        }
    }
    if (!grund.isEmpty())
        DialogHook::meldung(eltern, QStringLiteral("Die Datei konnte nicht gespeichert werden: ") + grund);
}
