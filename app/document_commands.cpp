/*
 * Connects the main window's File menu to the report builders in quadrova::doc: save as PDF or
 * HTML, print preview and print. Each command reads the report and the output options only when it
 * fires, so a later analysis or a switched decimal-point item is picked up. A hook on the output
 * area's text enables all four commands only while that area holds text. The window is the context
 * object of every connection.
 */
#include "app/document_commands.h"

#include "widgets/dialog_hook.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "widgets/save_file.h"
#include "document/outputs.h"

#include <QAction>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>

namespace {

// The decimal comma is the default; only a checked FileDezimalpunkt switches to a point.
quadrova::doc::Ausgabeoptionen optionen(const MenuBar1& m) {
    quadrova::doc::Ausgabeoptionen o;
    o.komma = !m.FileDezimalpunkt->isChecked();
    return o;
}

// The family shown, or the single function.
std::vector<quadrova::doc::Bericht> bericht(HauptFenster& f) {
    // A family analysis takes precedence; each Bericht carries exactly one of its two pointers.
    if (const auto* s = f.scharAnalyse()) return {{nullptr, s}};
    // ergebnisMitSchema adds the scheme on first request, so the document has it even when exact
    // values were never ticked.
    return {{&f.ergebnisMitSchema(), nullptr}};
}

void speichern(HauptFenster& f, const MenuBar1& m, const QString& art) {
    // The suggested name is the extension appended, e.g. "Kurvendiskussion.pdf"; an empty path
    // writes nothing.
    const QString pfad = DialogHook::dokumentDatei(&f, QStringLiteral("Kurvendiskussion.") + art, art);
    if (pfad.isEmpty()) return;
    const QByteArray inhalt = art == QStringLiteral("pdf")
                                  ? quadrova::doc::PdfDokument(bericht(f), optionen(m))
                                  : QByteArray::fromStdString(quadrova::doc::HtmlDokument(bericht(f), optionen(m)));
    // An empty reason means success; any other text follows the German message.
    const QString grund = atomarSpeichern(pfad, inhalt);
    if (!grund.isEmpty())
        DialogHook::meldung(&f, QStringLiteral("Die Datei konnte nicht gespeichert werden: ") + grund);
}

void drucken(HauptFenster& f, const MenuBar1& m, bool vorschau) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    drucker.setFullPage(true); // the document sets its own margins
    drucker.setDocName(QStringLiteral("Kurvendiskussion"));
    // The report and options are read when the callback runs, not when the printer is set up.
    DialogHook::drucken(&f, drucker, vorschau, [&f, &m](QPrinter* p) {
        quadrova::doc::DokumentMalen(bericht(f), optionen(m), *p);
    });
}

} // namespace

void dokumentBefehleAnlegen(HauptFenster& fenster, MenuBar1& menues) {
    HauptFenster* f = &fenster;
    const MenuBar1* m = &menues;
    QObject::connect(menues.FilePdf, &QAction::triggered, f, [f, m] { speichern(*f, *m, QStringLiteral("pdf")); });
    QObject::connect(menues.FileHtml, &QAction::triggered, f, [f, m] { speichern(*f, *m, QStringLiteral("html")); });
    QObject::connect(menues.FileVorschau, &QAction::triggered, f, [f, m] { drucken(*f, *m, true); });
    QObject::connect(menues.FileDrucken, &QAction::triggered, f, [f, m] { drucken(*f, *m, false); });
    QObject::connect(fenster.AusgabeF(), &QPlainTextEdit::textChanged, f, [f, m] {
        // After "Neu" empties the area, all four commands are disabled again.
        const bool bericht = !f->AusgabeF()->document()->isEmpty();
        for (QAction* a : {m->FilePdf, m->FileHtml, m->FileVorschau, m->FileDrucken}) a->setEnabled(bericht);
    });
}
