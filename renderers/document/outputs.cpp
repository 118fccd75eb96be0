/*
 * Builds the three outputs from one shared pass over the reports. Aufbauen turns each Bericht into
 * a Dokument and records its sketch source; for the typesetting it also records the formula terms.
 * It then writes either one discussion or a worksheet. The HTML file uses the single joined body,
 * while the PDF, the typesetting template and the printer use the parts together with the sketches
 * and formulas whose indices the markup refers to.
 */
#include "document/outputs.h"

#include "core/exact/formula_mathml.h"
#include "document/content.h"
#include "document/family_content.h"
#include "document/formula_object.h"
#include "document/html_writer.h"
#include "document/sketch_figure.h"
#include "document/typesetter.h"

#include <QDateTime>
#include <QPagedPaintDevice>
#include <QTimeZone>

namespace quadrova::doc {

namespace {

enum class Ziel { Browser, Schriftsatz };

struct Koerper {
    std::vector<std::string> teile; // each starts on a new page
    std::string html;               // all parts in one (the browser page)
    std::string titel;
    std::vector<Skizzenquelle> skizzen;
    std::vector<const exact::Term*> formeln; // the typesetting's formula objects
};

// One report is a discussion; several are a worksheet.
Koerper Aufbauen(const std::vector<Bericht>& b, const Ausgabeoptionen& o, Ziel ziel) {
    Koerper k;
    const Zahlformat z{o.komma};
    // Browsers typeset MathML themselves; Qt's layout gets a formula object per closed form.
    const FormelHtml formel = [&](const exact::Term& t) -> std::string {
        if (ziel == Ziel::Browser) return exact::MathMl(t);
        k.formeln.push_back(&t);
        return FormelObjekt::Html(k.formeln.size() - 1);
    };
    std::vector<Dokument> docs;
    for (const Bericht& r : b) {
        // A family computes its own sketch here and is built without formel, so it adds no formula
        // objects.
        if (r.schar != nullptr) {
            docs.push_back(ScharAufbauen(*r.schar, z));
            k.skizzen.push_back({nullptr, std::make_shared<const schar::Scharskizze>(schar::SkizzeBerechnen(*r.schar->ergebnis))});
            continue;
        }
        docs.push_back(doc::Aufbauen(*r.ergebnis, z, formel));
        k.skizzen.push_back({r.ergebnis, nullptr});
    }
    // Sketch n is k.skizzen[n], pushed in report order, so the document index passed by the writer
    // picks its own report's sketch.
    const SkizzenHtml skizze = [&](int n) -> std::string {
        const Skizzenquelle& q = k.skizzen[static_cast<std::size_t>(n)];
        if (ziel == Ziel::Schriftsatz) return Schriftsatz::SkizzenPlatzhalter(q, n, o.komma);
        return "<figure>\n" + SkizzeSvg(q, "Skizze") + "\n<figcaption><p class=\"massstab\">" +
               MassstabText(SkizzenGroesse(q), z) + "</p></figcaption>\n</figure>\n";
    };
    Kopf kopf;
    kopf.datum = o.datum.empty() ? Datum() : o.datum;
    // With one report, teile holds the one body for both targets. With several, the typesetting
    // fills only teile and the browser fills only html.
    if (docs.size() == 1) {
        k.html = DokumentKoerper(docs[0], kopf, 0, skizze);
        k.teile = {k.html};
        k.titel = "Kurvendiskussion";
    } else {
        kopf.titel = "Arbeitsblatt Kurvendiskussion";
        if (ziel == Ziel::Schriftsatz) k.teile = ArbeitsblattTeile(docs, kopf, o.platz, skizze);
        else k.html = ArbeitsblattKoerper(docs, kopf, o.platz, skizze);
        k.titel = kopf.titel;
    }
    return k;
}

} // namespace

std::string HtmlDokument(const std::vector<Bericht>& b, const Ausgabeoptionen& o) {
    const Koerper k = Aufbauen(b, o, Ziel::Browser);
    return HtmlDatei(k.titel, k.html);
}

QByteArray PdfDokument(const std::vector<Bericht>& b, const Ausgabeoptionen& o) {
    Koerper k = Aufbauen(b, o, Ziel::Schriftsatz);
    return PdfErzeugen(k.teile, std::move(k.skizzen), std::move(k.formeln), QString::fromStdString(k.titel));
}

Satzvorlage SatzVorlage(const std::vector<Bericht>& b, const Ausgabeoptionen& o) {
    Koerper k = Aufbauen(b, o, Ziel::Schriftsatz);
    return {std::move(k.teile), std::move(k.skizzen), std::move(k.formeln)};
}

void DokumentMalen(const std::vector<Bericht>& b, const Ausgabeoptionen& o, QPagedPaintDevice& geraet) {
    Koerper k = Aufbauen(b, o, Ziel::Schriftsatz);
    const Schriftsatz satz(k.teile, std::move(k.skizzen), std::move(k.formeln));
    satz.malen(geraet);
}

std::string Datum() {
    QDateTime jetzt = QDateTime::currentDateTime();
    bool ok = false;
    // An unset or unreadable variable leaves ok false and keeps today's local date; a set one
    // gives the date of that instant in UTC.
    const qint64 fest = qgetenv("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (ok) jetzt = QDateTime::fromSecsSinceEpoch(fest, QTimeZone::utc());
    return jetzt.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

} // namespace quadrova::doc
