/*
 * Asks the save dialog for a path, writes the text as UTF-8 with a final line break, and shows the
 * failure's reason in a message box.
 */
#include "widgets/text_file.h"

#include "widgets/dialog_hook.h"
#include "widgets/save_file.h"

#include <QString>

void textSpeichern(QWidget* eltern, const QString& text, const QString& vorschlag) {
    const QString pfad = DialogHook::speicherDatei(eltern, vorschlag);
    // An empty path means the dialog was cancelled.
    if (pfad.isEmpty()) return;
    const QString grund = atomarSpeichern(pfad, text.toUtf8() + '\n');
    if (!grund.isEmpty())
        DialogHook::meldung(eltern, QStringLiteral("Die Datei konnte nicht gespeichert werden: ") + grund);
}
