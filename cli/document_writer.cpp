/*
 * Builds the typeset output in two passes. DokumentAnalysieren reads each term as a family or as a
 * single function and records every rejection, and DokumentSetzen then builds the HTML, PDF or SVG
 * from what was accepted. The two passes share one Dokumentanalysen value: its folge list keeps
 * the typed order and points into the separate analysen and scharen vectors. Only the second pass
 * needs a QGuiApplication, so a caller can analyse, report rejections and stop before bringing up
 * Qt.
 */
#include "cli/document_writer.h"

#include "document/content.h"
#include "document/outputs.h"
#include "sketch/plot_view.h"
#include "sketch/sketch_export.h"
#include "analysis/analysis_driver.h"

namespace quadrova::werkzeug {

// Each term is tried as a family first; only family terms get the domain and the questions. Each
// folge entry takes the size of its vector before the push_back, which is the index the analysis
// then has. Example: if the first and third of three single functions are accepted, folge holds
// {false, 0} and {false, 1}, and err has one line for term 2.
Dokumentanalysen DokumentAnalysieren(const std::vector<std::string>& terme, const Dokumentwunsch& w) {
    Dokumentanalysen d;
    for (std::size_t i = 0; i < terme.size(); ++i) {
        if (schar::IstSchar(terme[i])) {
            schar::Scharanalyse s = schar::ScharAnalysieren(terme[i], w.bereich, w.bedingungen);
            if (s.ergebnis) {
                d.folge.push_back({true, d.scharen.size()});
                d.scharen.push_back(std::move(s));
                continue;
            }
            d.err += "quadrova-report: Term " + std::to_string(i + 1) + " (\"" + terme[i] + "\") übersprungen: " +
                     s.ablehnung + " " + std::string(kBitteKorrekt) + "\n";
            // Only the first rejection fills fehler and its place in the term; later ones add just
            // their err line.
            if (!d.abgelehnt) {
                d.fehler = {s.ablehnung, std::string(kBitteKorrekt)};
                d.fehlerStelle = s.fehlerStelle;
                d.fehlerLaenge = s.fehlerLaenge;
            }
            d.abgelehnt = true;
            continue;
        }
        // The document always shows the exact values of the complete scheme.
        Analyseergebnis a = Analysieren(terme[i], {.extras = w.extras, .exakt = true});
        // The question the window asks is answered by the wish.
        Fortsetzen(a, w.naeherung);
        if (a.eingelesen) {
            d.folge.push_back({false, d.analysen.size()});
            d.analysen.push_back(std::move(a));
            continue;
        }
        // For err the messages, the rejection and the request line are joined with spaces, while
        // fehler keeps them as separate lines.
        std::string grund;
        for (const std::string& m : a.meldungen) grund += m + " ";
        grund += a.ablehnung + " " + std::string(kBitteKorrekt);
        d.err += "quadrova-report: Term " + std::to_string(i + 1) + " (\"" + terme[i] + "\") übersprungen: " + grund + "\n";
        if (!d.abgelehnt) {
            d.fehler = a.meldungen;
            d.fehler.push_back(a.ablehnung);
            d.fehler.emplace_back(kBitteKorrekt);
            d.fehlerStelle = a.fehlerStelle;
            d.fehlerLaenge = a.fehlerLaenge;
        }
        d.abgelehnt = true;
    }
    return d;
}

// The Berichte hold pointers into a's vectors, in the typed order, and are used only within this
// call.
std::string DokumentSetzen(const Dokumentanalysen& a, const Dokumentwunsch& w) {
    if (w.svg) {
        const Analyseergebnis& r = a.analysen.front();
        // Without the sketch's data (the approximation declined) the picture is only its background.
        SketchView v;
        // A given ansicht wins over the start view computed from the sketch; with neither, v stays
        // default-constructed.
        if (w.ansicht) v = {(*w.ansicht)[0], (*w.ansicht)[1], (*w.ansicht)[2], (*w.ansicht)[3]};
        else if (r.skizze) v = StartAnsicht(*r.skizze);
        return SkizzeSvg(r, v, {}, SketchRenderer::kCanvas).toStdString();
    }
    std::vector<doc::Bericht> berichte;
    berichte.reserve(a.folge.size());
    for (const auto& t : a.folge) {
        if (t.schar) berichte.push_back({nullptr, &a.scharen[t.nummer]});
        else berichte.push_back({&a.analysen[t.nummer], nullptr});
    }
    doc::Ausgabeoptionen o;
    o.komma = w.komma;
    o.platz = w.platz;
    return w.pdf ? doc::PdfDokument(berichte, o).toStdString() : doc::HtmlDokument(berichte, o);
}

} // namespace quadrova::werkzeug
