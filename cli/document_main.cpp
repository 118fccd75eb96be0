// quadrova-document: the typeset formats of quadrova-report (html, pdf) and the sketch (svg), to
// which quadrova-report hands its command line. Runs without a display: it brings up Qt's offscreen platform itself.
//
//   stdout  the document, unless -o names a file (a PDF only when stdout is not a terminal)
//   stderr  each rejected term with its number and the reason
//   exit    0 document written, 1 a term was rejected (the others' document is still written),
//           2 usage or write error

#include "cli/cli_output.h"
#include "cli/options.h"
#include "cli/document_writer.h"
#include "analysis/analysis_driver.h"
#include "family/family_analysis.h"
#include "family/family_sketch.h"
#include "sketch/family_sketch.h"
#include "sketch/sketch_renderer.h"

#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using quadrova::cli::Schreibe;

// stderr belongs to the rejected terms: Qt's notes about the environment (no runtime folder and
// the like) stay out of it; only its critical errors pass.
void QtMeldung(QtMsgType art, const QMessageLogContext& /*ort*/, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) Schreibe(stderr, text.toStdString() + "\n");
}

// The sketch of a family: its members for simple values of the parameter and the loci.
int ScharSkizze(const quadrova::cli::Aufruf& aufruf, char** argv) {
    const auto a = quadrova::schar::ScharAnalysieren(aufruf.terme.front(), aufruf.bereich.value_or(""), {});
    if (!a.ergebnis) {
        Schreibe(stderr, a.ablehnung + "\n" + std::string(quadrova::kBitteKorrekt) + "\n");
        return 1;
    }
    const quadrova::schar::Scharskizze s = quadrova::schar::SkizzeBerechnen(*a.ergebnis);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtMeldung);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return quadrova::cli::Ausgeben(aufruf, ScharskizzeSvg(s, SketchRenderer::kCanvas).toStdString(), 0);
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

    const quadrova::werkzeug::Dokumentwunsch w{.pdf = pdf, .svg = aufruf.format == Format::Svg,
                                               .ansicht = aufruf.ansicht, .extras = aufruf.extras, .naeherung = aufruf.naeherung,
                                               .komma = !aufruf.dezimalpunkt, .platz = aufruf.platz,
                                               .bereich = aufruf.bereich.value_or(""), .bedingungen = aufruf.bedingungen};
    if (w.svg && quadrova::schar::IstSchar(aufruf.terme.front())) return ScharSkizze(aufruf, argv);
    const quadrova::werkzeug::Dokumentanalysen analysen = quadrova::werkzeug::DokumentAnalysieren(aufruf.terme, w);
    Schreibe(stderr, analysen.err);
    if (analysen.folge.empty()) return 1;

    // Text rendering needs fonts, which need a platform; no display is needed for files.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtMeldung);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    return quadrova::cli::Ausgeben(aufruf, quadrova::werkzeug::DokumentSetzen(analysen, w), analysen.abgelehnt ? 1 : 0);
}
