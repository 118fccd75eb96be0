/*
 * Turns a parsed task into an HTTP answer by running the same writers as the command-line tools:
 * reports in text or JSON directly, solving, Steckbrief and interpolation tasks as JSON. Documents
 * (HTML, PDF, SVG) and family sketches are analysed in the calling thread, then painted by a job
 * on the main queue; the calling thread waits on a promise that the job fulfils or fails. Rejected
 * input becomes 422 with the error object, malformed parameters 400, and anything thrown 500.
 */
#include "server/answers.h"

#include "cli/document_writer.h"
#include "cli/interpolation_writer.h"
#include "cli/report_writer.h"
#include "cli/solve_writer.h"
#include "cli/steckbrief_writer.h"
#include "analysis/analysis_driver.h"
#include "family/family_analysis.h"
#include "family/family_sketch.h"
#include "sketch/family_sketch.h"
#include "sketch/sketch_renderer.h"
#include "report/analysis_json.h"
#include "sketch/plot_view.h"

#include <charconv>
#include <future>
#include <memory>

namespace quadrova::server {

namespace {

constexpr std::string_view kJson = "application/json";

Antwort Json(int status, std::string inhalt) {
    return {status, std::string(kJson), std::move(inhalt), {}};
}

Antwort Intern() {
    return Json(500, FehlerJson("Interner Fehler bei der Berechnung."));
}

// The part of the plane the sketch shows, "LINKS RECHTS UNTEN OBEN" (shortest round-trip
// numbers): the page reads it to zoom and to read off coordinates when it left the view to the
// server. Empty without the sketch's data.
std::string AnsichtText(const werkzeug::Dokumentanalysen& a, const std::optional<std::array<double, 4>>& gewuenscht) {
    // With a requested view its four bounds are echoed; otherwise the start view of the first
    // analysis's sketch is used.
    std::array<double, 4> v{};
    if (gewuenscht) {
        v = *gewuenscht;
    } else {
        const auto& skizze = a.analysen.front().skizze;
        if (!skizze) return {};
        const SketchView s = StartAnsicht(*skizze);
        v = {s.left, s.right, s.bottom, s.top};
    }
    std::string t;
    for (const double x : v) {
        std::array<char, 32> puffer{};
        // to_chars without a format gives the shortest text that reads back to the same double,
        // e.g. 0.1 prints as 0.1.
        const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), x).ptr;
        if (!t.empty()) t += ' ';
        t.append(puffer.data(), ende);
    }
    return t;
}

// The sketch of a family, painted in the GUI thread as quadrova-document paints it.
Antwort ScharSkizze(const Berichtsauftrag& b, Hauptschlange& haupt) {
    const auto a = schar::ScharAnalysieren(b.term, b.bereich, {});
    if (!a.ergebnis) {
        if (a.intern) return Intern();
        return Json(422, FehlerAlsJson({a.ablehnung, std::string(kBitteKorrekt)}, a.fehlerStelle, a.fehlerLaenge) + "\n");
    }
    auto skizze = std::make_shared<schar::Scharskizze>(schar::SkizzeBerechnen(*a.ergebnis));
    // Sketch and promise are shared so they stay alive inside the queued job; get() below blocks
    // until the main thread has set the SVG or the exception, which get() then rethrows into
    // Ausfuehren.
    auto fertig = std::make_shared<std::promise<std::string>>();
    std::future<std::string> bild = fertig->get_future();
    haupt.Einreihen([skizze, fertig] {
        try {
            fertig->set_value(ScharskizzeSvg(*skizze, SketchRenderer::kCanvas).toStdString());
        } catch (...) {
            fertig->set_exception(std::current_exception());
        }
    });
    return {200, "image/svg+xml", bild.get(), {}};
}

Antwort Bericht(const Berichtsauftrag& b, Hauptschlange& haupt) {
    using werkzeug::Berichtswunsch;
    const bool schar = schar::IstSchar(b.term);
    // Range and condition only apply to a family; for a plain term they are a client error, 400.
    if (!schar && (!b.bereich.empty() || !b.bedingungen.empty()))
        return Json(400, FehlerJson("»bereich« und »bedingung« gelten nur für eine Funktionenschar (einen Term mit Parameter)."));
    if (b.format == Berichtsformat::Text || b.format == Berichtsformat::Json) {
        const bool json = b.format == Berichtsformat::Json;
        Berichtswunsch w{.json = json, .extras = b.extras, .vollstaendig = b.vollstaendig,
                         .bereich = b.bereich, .bedingungen = b.bedingungen};
        werkzeug::Ausgabe a = werkzeug::BerichtSchreiben(b.term, w);
        // Exit code 0 is success; the body is the tool's stdout.
        if (a.code == 0) return {200, json ? std::string(kJson) : "text/plain; charset=utf-8", std::move(a.out), {}};
        // A rejected term answers with the object of --json in every format.
        w.json = true;
        // In JSON format a already holds the JSON rejection; in text format the report is written
        // again to obtain it. Code 1 with output is a rejection (422); anything else counts as
        // internal.
        if (!json) a = werkzeug::BerichtSchreiben(b.term, w);
        if (a.code == 1 && !a.out.empty()) return Json(422, std::move(a.out));
        return Intern();
    }
    // A family's SVG takes its own path through the family sketch; every other document format
    // goes through the document writer.
    if (schar && b.format == Berichtsformat::Svg) return ScharSkizze(b, haupt);
    const bool pdf = b.format == Berichtsformat::Pdf;
    const bool svg = b.format == Berichtsformat::Svg;
    const werkzeug::Dokumentwunsch w{.pdf = pdf, .svg = svg, .ansicht = b.ansicht, .extras = b.extras,
                                     .bereich = b.bereich, .bedingungen = b.bedingungen};
    // Shared so the analyses outlive this frame inside the queued job; w is copied into the job.
    auto analysen = std::make_shared<werkzeug::Dokumentanalysen>(werkzeug::DokumentAnalysieren({b.term}, w));
    if (analysen->abgelehnt) return Json(422, FehlerAlsJson(analysen->fehler, analysen->fehlerStelle, analysen->fehlerLaenge) + "\n");
    auto fertig = std::make_shared<std::promise<std::string>>();
    std::future<std::string> dokument = fertig->get_future();
    haupt.Einreihen([analysen, fertig, w] {
        try {
            fertig->set_value(werkzeug::DokumentSetzen(*analysen, w));
        } catch (...) {
            fertig->set_exception(std::current_exception());
        }
    });
    // Neither pdf nor svg means the HTML document.
    Antwort a{200, pdf ? "application/pdf" : svg ? "image/svg+xml" : "text/html; charset=utf-8", dokument.get(), {}};
    // The typeset document has its own styles and no script: only those may run.
    if (!pdf && !svg) a.kopf.emplace_back("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; img-src data:");
    if (pdf) a.kopf.emplace_back("Content-Disposition", "inline; filename=\"kurvendiskussion.pdf\"");
    // Only an SVG carries the view header, and only when a view is known.
    if (svg)
        if (std::string v = AnsichtText(*analysen, b.ansicht); !v.empty()) a.kopf.emplace_back("X-Skizze-Ansicht", std::move(v));
    return a;
}

Antwort Loesen(const Loesungsauftrag& l) {
    werkzeug::Ausgabe a = werkzeug::GleichungLoesen(l.felder, true);
    // Code 2 means malformed fields (400 with the error text); any other non-zero code is a
    // rejected input (422 with the tool's output).
    if (a.code == 2) return Json(400, FehlerJson(a.err));
    return Json(a.code == 0 ? 200 : 422, std::move(a.out));
}

Antwort Steckbrief(const Steckbriefauftrag& s) {
    werkzeug::Ausgabe a = werkzeug::SteckbriefSchreiben(s.grad, s.bedingungen, true);
    // Every non-zero code is answered as 422 here; there is no 400 case.
    return Json(a.code == 0 ? 200 : 422, std::move(a.out));
}

Antwort Interpolation(const Interpolationsauftrag& i) {
    werkzeug::Ausgabe a = werkzeug::InterpolationSchreiben({i.punkte, i.stellen, i.strecken, true});
    if (a.code == 2) return Json(400, FehlerJson(a.err));
    return Json(a.code == 0 ? 200 : 422, std::move(a.out));
}

} // namespace

Antwort Abgelehnt(const Ablehnung& a) {
    return Json(a.status, FehlerJson(a.meldung));
}

// Dispatches on the variant's alternative, the last one taken by get; any exception, from the
// writers or from a waited-on future, becomes a 500.
Antwort Ausfuehren(const Auftrag& auftrag, Hauptschlange& haupt) {
    try {
        if (const auto* b = std::get_if<Berichtsauftrag>(&auftrag)) return Bericht(*b, haupt);
        if (const auto* l = std::get_if<Loesungsauftrag>(&auftrag)) return Loesen(*l);
        if (const auto* s = std::get_if<Steckbriefauftrag>(&auftrag)) return Steckbrief(*s);
        return Interpolation(std::get<Interpolationsauftrag>(auftrag));
    } catch (...) {
        return Intern();
    }
}

} // namespace quadrova::server
