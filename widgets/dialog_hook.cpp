/*
 * Supplies the real dialogs behind DialogHook's replaceable function objects: message boxes,
 * questions, save dialogs, printing, opening addresses, keyboard-state queries and quitting. Each
 * static member starts out pointing at one of the file-local functions below, and standard()
 * assigns that same set again after a test has swapped them out. The space-bar query answers false
 * until tastenBeobachten() has installed the application-wide event filter that feeds it.
 */
#include "widgets/dialog_hook.h"

#include "widgets/file_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Remembers whether the space bar is down: the platform offers no query for a single key, so
// every key press and release of the application passes by here.
class Leertastenwaechter : public QObject {
public:
    bool gedrueckt = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* taste = static_cast<QKeyEvent*>(event);
            // Auto-repeat events are skipped, so only the physical press and the final release
            // change the flag while the key is held.
            if (taste->key() == Qt::Key_Space && !taste->isAutoRepeat())
                gedrueckt = event->type() == QEvent::KeyPress;
        } else if (event->type() == QEvent::ApplicationDeactivate) {
            gedrueckt = false; // the release may happen in another program
        }
        // The base class result is passed on, so the filter only watches and never swallows a key.
        return QObject::eventFilter(watched, event);
    }
};

// The QPointer becomes null once the watcher is destroyed together with the application, so the
// checks against nullptr in leertasteUnten and tastenBeobachten never meet a dangling pointer.
QPointer<Leertastenwaechter> waechter;

void zeigeMeldung(QWidget* parent, const QString& text) {
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Quadrova"));
    // Without a form feed indexOf gives -1, and left(-1) returns the whole string, so the whole
    // text becomes the main text; with "A", form feed, "B" the main text is "A" and the
    // informative text "B".
    const qsizetype trenner = text.indexOf(QChar(12));
    box.setText(text.left(trenner));
    if (trenner >= 0) box.setInformativeText(text.mid(trenner + 1));
    box.exec();
}

// The form feed of the message separates the statement (main text) from the question.
bool stelleFrage(QWidget* parent, const QString& message, const QString& action, const QString& cancel) {
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Quadrova"));
    box.setIcon(QMessageBox::Question);
    const qsizetype trenner = message.indexOf(QChar(12));
    if (trenner < 0) {
        box.setText(message);
    } else {
        box.setText(message.left(trenner));
        // Unlike zeigeMeldung, the question part is trimmed, so line breaks or blanks after the
        // form feed are not shown.
        box.setInformativeText(message.mid(trenner + 1).trimmed());
    }
    QPushButton* ja = box.addButton(action, QMessageBox::AcceptRole);
    QPushButton* nein = box.addButton(cancel, QMessageBox::RejectRole);
    // Enter triggers the action button; Escape or closing the window counts as the cancel button,
    // so the result is false.
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

// A save dialog for one kind of file (its filter, then "Alle Dateien"); empty when cancelled.
QString waehleSpeicherort(QWidget* parent, const QString& titel, const QString& filter, const QString& endung,
                          const QString& vorschlag) {
    QFileDialog dialog(parent, titel);
    dateiDialogEinrichten(dialog); // first: a new file list forgets the choices made before
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({filter, QStringLiteral("Alle Dateien (*)")});
    // A name typed without an extension gets this one appended, e.g. "Aufgabe" is saved as
    // "Aufgabe.txt".
    dialog.setDefaultSuffix(endung);
    dialog.selectFile(vorschlag);
    // Cancelling returns an empty string, which the hook's callers take to mean that nothing is
    // saved.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString waehleDatei(QWidget* parent, const QString& vorschlag) {
    return waehleSpeicherort(parent, QStringLiteral("Beschreibung Speichern"),
                             QStringLiteral("Textdatei (*.txt)"), QStringLiteral("txt"), vorschlag);
}

QString waehleDokumentDatei(QWidget* parent, const QString& vorschlag, const QString& art) {
    // Any art other than "pdf" gets the HTML dialog, and art itself becomes the default suffix.
    if (art == QStringLiteral("pdf"))
        return waehleSpeicherort(parent, QStringLiteral("Als PDF speichern"),
                                 QStringLiteral("PDF-Dokument (*.pdf)"), art, vorschlag);
    return waehleSpeicherort(parent, QStringLiteral("Als HTML speichern"),
                             QStringLiteral("HTML-Seite (*.html *.htm)"), art, vorschlag);
}

void druckeMitDialog(QWidget* parent, QPrinter& drucker, bool vorschau, const std::function<void(QPrinter*)>& malen) {
    if (vorschau) {
        QPrintPreviewDialog dialog(&drucker, parent);
        dialog.setWindowTitle(QStringLiteral("Druckvorschau"));
        // The preview emits paintRequested whenever it needs the pages again; capturing malen by
        // reference holds up because exec() blocks until the dialog closes.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&malen](QPrinter* p) { malen(p); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&drucker, parent);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    // Pages are painted only after the dialog is accepted; cancelling prints nothing.
    if (dialog.exec() == QDialog::Accepted) malen(&drucker);
}

void oeffne(const QUrl& url) {
    // The failure goes through DialogHook::meldung rather than zeigeMeldung, so a test's
    // replacement records it instead of a box appearing.
    if (!QDesktopServices::openUrl(url))
        DialogHook::meldung(QApplication::activeWindow(),
                            QStringLiteral("Die Adresse konnte nicht geöffnet werden: ") + url.toString());
}

Qt::KeyboardModifiers aktuelleModifikatoren() {
    return QGuiApplication::queryKeyboardModifiers();
}

bool leertasteUnten() {
    return waechter != nullptr && waechter->gedrueckt;
}

void beende() {
    QCoreApplication::quit();
}

} // namespace

std::function<void(QWidget*, const QString&)> DialogHook::meldung = zeigeMeldung;
std::function<bool(QWidget*, const QString&, const QString&, const QString&)> DialogHook::frage = stelleFrage;
std::function<QString(QWidget*, const QString&)> DialogHook::speicherDatei = waehleDatei;
std::function<QString(QWidget*, const QString&, const QString&)> DialogHook::dokumentDatei = waehleDokumentDatei;
std::function<void(QWidget*, QPrinter&, bool, const std::function<void(QPrinter*)>&)> DialogHook::drucken =
    druckeMitDialog;
std::function<void(const QUrl&)> DialogHook::oeffneUrl = oeffne;
std::function<Qt::KeyboardModifiers()> DialogHook::modifikatoren = aktuelleModifikatoren;
std::function<bool()> DialogHook::leertasteGedrueckt = leertasteUnten;
std::function<void()> DialogHook::programmEnde = beende;

void DialogHook::tastenBeobachten() {
    // Returns early when a watcher already exists, so no second filter is installed, or when no
    // application exists yet, in which case it must be called again later.
    if (waechter != nullptr || qApp == nullptr) return;
    waechter = new Leertastenwaechter;
    // Parented to the application, so it is deleted with it.
    waechter->setParent(qApp);
    qApp->installEventFilter(waechter);
}

void DialogHook::standard() {
    meldung = zeigeMeldung;
    frage = stelleFrage;
    speicherDatei = waehleDatei;
    dokumentDatei = waehleDokumentDatei;
    drucken = druckeMitDialog;
    oeffneUrl = oeffne;
    modifikatoren = aktuelleModifikatoren;
    leertasteGedrueckt = leertasteUnten;
    programmEnde = beende;
}
