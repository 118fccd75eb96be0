// quadrova-document: the typeset formats of quadrova-report (html, pdf), to which quadrova-report
// hands its command line. Runs without a display: it brings up Qt's offscreen platform itself.
//
//   stdout  the document, unless -o names a file (a PDF only when stdout is not a terminal)
//   stderr  each rejected term with its number and the reason
//   exit    0 document written, 1 a term was rejected (the others' document is still written),
//           2 usage or write error

#include "cli/cli_output.h"
#include "cli/options.h"
#include "document/content.h"
#include "document/outputs.h"
#include "analysis/analysis_driver.h"

#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using quadrova::cli::Schreibe;

// stderr belongs to the rejected terms: Qt's notes about the environment (no runtime folder and
// the like) stay out of it; only its critical errors pass.
void QtMeldung(QtMsgType art, const QMessageLogContext& /*ort*/, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) Schreibe(stderr, text.toStdString() + "\n");
}

} // namespace

int main(int argc, char** argv) {
    using quadrova::cli::Format;
    const auto gelesen = quadrova::cli::Lesen(argc, argv);
    if (const auto* abbruch = std::get_if<quadrova::cli::Abbruch>(&gelesen))
        return quadrova::cli::Beenden(*abbruch);
    const auto& aufruf = *std::get_if<quadrova::cli::Aufruf>(&gelesen);
    const bool pdf = aufruf.format == Format::Pdf;
    if (pdf && !aufruf.datei && isatty(STDOUT_FILENO) != 0) {
        Schreibe(stderr, "quadrova-report: ein PDF wird nicht auf das Terminal geschrieben; "
                         "bitte -o DATEI angeben oder die Ausgabe umleiten\n");
        return 2;
    }

    // Each analysis with its working memory, which the sketch figure reads.
    struct Lauf {
        std::unique_ptr<quadrova::AnalysisState> st = std::make_unique<quadrova::AnalysisState>();
        quadrova::Analyseergebnis ergebnis;
    };
    std::vector<Lauf> analysen;
    bool abgelehnt = false;
    for (std::size_t i = 0; i < aufruf.terme.size(); ++i) {
        Lauf a;
        // The document always shows the exact values of the complete scheme.
        a.ergebnis = quadrova::Analysieren(*a.st, aufruf.terme[i], {.extras = aufruf.extras, .exakt = true});
        // The question the window asks is answered by the flag.
        quadrova::Fortsetzen(*a.st, a.ergebnis, aufruf.naeherung);
        if (a.ergebnis.eingelesen) {
            analysen.push_back(std::move(a));
            continue;
        }
        abgelehnt = true;
        std::string grund;
        for (const std::string& m : a.ergebnis.meldungen) grund += m + " ";
        grund += a.ergebnis.ablehnung + " " + std::string(quadrova::kBitteKorrekt);
        Schreibe(stderr, "quadrova-report: Term " + std::to_string(i + 1) + " (\"" + aufruf.terme[i] +
                             "\") übersprungen: " + grund + "\n");
    }
    if (analysen.empty()) return 1;

    // Text rendering needs fonts, which need a platform; no display is needed for files.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtMeldung);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    std::vector<quadrova::doc::Bericht> berichte;
    berichte.reserve(analysen.size());
    for (const auto& a : analysen) berichte.push_back({&a.ergebnis});
    quadrova::doc::Ausgabeoptionen o;
    o.komma = !aufruf.dezimalpunkt;
    o.platz = aufruf.platz;
    const std::string daten = pdf ? quadrova::doc::PdfDokument(berichte, o).toStdString()
                                  : quadrova::doc::HtmlDokument(berichte, o);
    return quadrova::cli::Ausgeben(aufruf, daten, abgelehnt ? 1 : 0);
}
