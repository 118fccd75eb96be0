// The report as a document from the File menu: enabled with a report, PDF and HTML written
// whole or not at all, print preview and print painting real pages.
#include "widgets/dialog_hook.h"
#include "app/main_window.h"
#include "app/family_fields.h"
#include "app/menus.h"
#include "document/outputs.h"
#include "tests/widgets/dialog_fixture.h"
#include "tests/support/document_run.h"
#include "tests/support/file_size_limit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// An unreadable file gives "<fehlt>" instead of an empty array, so a missing document cannot match
// an expected empty or prefix check by accident.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

class DokumentTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        ASSERT_TRUE(ordner.isValid());
        // Replaces the save dialog. It records each proposed name and returns "bericht.<art>" in
        // the temporary folder, so every PDF or HTML command writes to a known file without
        // blocking.
        DialogHook::dokumentDatei = [this](QWidget*, const QString& vorschlag, const QString& art) {
            vorschlaege << vorschlag;
            return ordner.filePath(QStringLiteral("bericht.") + art);
        };
        // ASSERT_NE stops SetUp when the window's menu bar is not a MenuBar1, so the tests never
        // use a null m.
        m = qobject_cast<MenuBar1*>(w.menuBar());
        ASSERT_NE(m, nullptr);
    }
    // The four commands that must be enabled exactly while a report exists.
    std::vector<QAction*> befehle() const { return {m->FilePdf, m->FileHtml, m->FileVorschau, m->FileDrucken}; }

    // Declared before w, so the folder exists before the window and is removed only after it.
    QTemporaryDir ordner;
    HauptFenster w;
    MenuBar1* m = nullptr;
};

TEST_F(DokumentTest, BefehleNurMitBericht) {
    for (QAction* a : befehle()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    w.BeispileKnopf(2)->click();
    for (QAction* a : befehle()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    w.NeuKnopf()->click();
    for (QAction* a : befehle()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(DokumentTest, PdfUndHtmlMitSkizzeUndDezimalzeichen) {
    antwort = true; // no school road: the approximation methods find the zeros
    w.EingabeF()->setText(QStringLiteral("x^3-3x+1"));
    w.Startknopf()->click();
    m->FilePdf->trigger();
    m->FileHtml->trigger();
    // One proposal per trigger, in trigger order, and no other calls to the dialog.
    EXPECT_EQ(vorschlaege, (QStringList{QStringLiteral("Kurvendiskussion.pdf"), QStringLiteral("Kurvendiskussion.html")}));
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_TRUE(lies(ordner.filePath(QStringLiteral("bericht.pdf"))).startsWith("%PDF-"));
    const QByteArray html = lies(ordner.filePath(QStringLiteral("bericht.html")));
    EXPECT_TRUE(html.contains("<svg"));
    EXPECT_TRUE(html.contains("1,532089")); // a zero of x³ − 3x + 1, German style
    // The second HTML export overwrites the same path. It must switch every number to the decimal
    // point and leave no comma form behind.
    m->FileDezimalpunkt->setChecked(true);
    m->FileHtml->trigger();
    const QByteArray punkt = lies(ordner.filePath(QStringLiteral("bericht.html")));
    EXPECT_TRUE(punkt.contains("1.532089"));
    EXPECT_FALSE(punkt.contains("1,532089"));
}

// The document is that of the last run (its result as data), with the exact values shown or not.
TEST_F(DokumentTest, DokumentDesLetztenLaufs) {
    antwort = true;
    w.EingabeF()->setText(QStringLiteral("x^3-3x+1"));
    w.Startknopf()->click();
    // A second run replaces the first. The export must equal the document built directly from
    // example 6's term with the window's current extras setting.
    w.BeispileKnopf(6)->click();
    const std::string term = w.EingabeF()->text().toStdString();
    m->FileHtml->trigger();
    const auto a = quadrova::testing::DokumentAnalyse(term, w.extrasAktiviert(), true);
    EXPECT_EQ(lies(ordner.filePath(QStringLiteral("bericht.html"))).toStdString(),
              quadrova::doc::HtmlDokument({a.bericht()}, {}));

    // After a family: its document, with its domain and the answer to its condition.
    w.EingabeF()->setText(QStringLiteral("x^3 - t x^2"));
    w.ScharF()->BereichF()->setText(QStringLiteral("t > 0"));
    w.ScharF()->BedingungF()->setText(QStringLiteral("P(3|0)"));
    w.Startknopf()->click();
    m->FileHtml->trigger();
    // The expected family document is built from the family result alone, with nullptr in place of
    // a single analysis.
    const auto s = quadrova::schar::ScharAnalysieren("x^3 - t x^2", "t > 0", {"P(3|0)"});
    ASSERT_TRUE(s.ergebnis);
    EXPECT_EQ(lies(ordner.filePath(QStringLiteral("bericht.html"))).toStdString(),
              quadrova::doc::HtmlDokument({{nullptr, &s}}, {}));
}

// A full disk, imitated by a file size limit that holds even for the administrator.
TEST_F(DokumentTest, FehlgeschlagenesSpeichernLaesstDieAlteDatei) {
    w.BeispileKnopf(2)->click();
    const QString pfad = ordner.filePath(QStringLiteral("bericht.pdf"));
    {
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alter Inhalt");
    }
    {
        // The limit applies only inside this block. 1000 bytes is too small for the PDF, so the
        // write fails there.
        const quadrova::testing::Dateigroessengrenze grenze(1000);
        ASSERT_TRUE(grenze.gesetzt());
        m->FilePdf->trigger();
    }
    ASSERT_EQ(meldungen.size(), 1);
    const QString anfang = QStringLiteral("Die Datei konnte nicht gespeichert werden: ");
    EXPECT_TRUE(meldungen[0].startsWith(anfang));
    EXPECT_GT(meldungen[0].size(), anfang.size());
    // The old content must survive unchanged, and no temporary or partial file may remain next to
    // it.
    EXPECT_EQ(lies(pfad), QByteArray("alter Inhalt"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("bericht.pdf")});
}

TEST_F(DokumentTest, VorschauUndDruckMalenSeiten) {
    std::vector<bool> aufrufe;
    const QString ziel = ordner.filePath(QStringLiteral("druck.pdf"));
    // Stands in for the print dialog. It records whether preview was asked for, redirects the
    // printer to a PDF file and calls the painting callback on it.
    DialogHook::drucken = [&](QWidget*, QPrinter& drucker, bool vorschau, const std::function<void(QPrinter*)>& malen) {
        aufrufe.push_back(vorschau);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ziel);
        malen(&drucker);
    };
    w.BeispileKnopf(2)->click();
    m->FileVorschau->trigger();
    m->FileDrucken->trigger();
    EXPECT_EQ(aufrufe, (std::vector<bool>{true, false}));
    const QByteArray pdf = lies(ziel);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // "/Type /Page" followed by a newline or a space excludes "/Type /Pages", so the sum counts
    // only actual pages, and more than one is required.
    EXPECT_GT(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
}

} // namespace
