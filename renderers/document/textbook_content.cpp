/*
 * Builds the typeset document of a textbook discussion as the school scheme's sections in their
 * fixed order, each a list of HTML paragraphs and lists. The discussion's own texts (derivatives,
 * equations, vertex, sign and value lines, tangents, areas) go line by line through SatzHtml. The
 * scheme's texts arrive already written in the document's notation and are kept as they are.
 * Sections for the sketch, the tangents and the areas are appended only when the result holds
 * them.
 */
#include "document/textbook_content.h"

#include "analysis/expanded_term.h"
#include "core/school_term_text.h"
#include "document/formula_html.h"
#include "report/textbook_text.h"
#include "scheme/scheme_text.h"

namespace quadrova::doc {

namespace {

// The lines of a text, each written by `zeile`.
template <class Zeile>
std::vector<std::string> ZeilenMit(std::string_view s, Zeile zeile) {
    std::vector<std::string> r;
    // Splits at each newline: "a\nb\n" gives two lines, "a\n\nb" gives three with an empty middle
    // one, and an empty text gives none.
    while (!s.empty()) {
        const std::size_t e = s.find('\n');
        r.push_back(zeile(s.substr(0, e)));
        // Without a further newline, substr with npos took the whole rest as the last line.
        if (e == std::string_view::npos) break;
        s.remove_prefix(e + 1);
    }
    return r;
}

// The discussion's own sentences.
std::vector<std::string> Zeilen(const std::string& text, Zahlformat z) {
    return ZeilenMit(text, [z](std::string_view zeile) { return SatzHtml(zeile, z); });
}

// The scheme's sections, already written in the document's notation.
std::vector<std::string> Zeilen(const std::string& text) {
    return ZeilenMit(text, [](std::string_view zeile) { return std::string(zeile); });
}

std::vector<std::string> Saetze(const Lehrbuchgleichung& g, Zahlformat z) {
    std::vector<std::string> r;
    for (const std::string& s : g.saetze) r.push_back(SatzHtml(s, z));
    return r;
}

} // namespace

std::string AusmultipliziertHtml(const Analyseergebnis& r, Zahlformat z) {
    // A textbook discussion writes its own heading line; otherwise the classic result's expanded
    // line is used.
    return SatzHtml(r.lehrbuch ? LehrbuchKopf(*r.lehrbuch) : AusmultipliziertZeile(r), z);
}

Dokument LehrbuchAufbauen(const Analyseergebnis& r, Zahlformat z, const FormelHtml& formel) {
    schema::Schreibweise w = DokumentSchreibweise(z, formel);
    // A number without closed form with its enclosure, as in the report.
    w.grenze = [komma = z.komma](std::string_view t) {
        // The scheme's decimal notation with only the decimal sign taken from z; the lambda copies
        // the flag, so it outlives this call's z.
        Zahlschreibweise d = schema::kDezimal;
        d.komma = komma;
        return Zeichensetzung(t, d);
    };
    // Both are dereferenced without a check, so the header's precondition must hold.
    const Lehrbuchdiskussion& l = *r.lehrbuch;
    const schema::KomplettesSchema& s = *r.schema;
    Dokument d;
    // Entry 0 of the derivatives is f itself, written as a school polynomial.
    d.funktion = SatzHtml("f(x) = " + SchulPolynom(l.ableitungen[0]), z);
    d.abschnitte.push_back({kAbschnitte[0], {Absatz({AusmultipliziertHtml(r, z)}), Liste(Zeilen(AbleitungenText(l), z))}});
    d.abschnitte.push_back({kAbschnitte[1], {Absatz(Zeilen(schema::SymmetrieText(s, w)))}});
    d.abschnitte.push_back({kAbschnitte[2], {Absatz(Zeilen(schema::GrenzwertText(s, w)))}});
    d.abschnitte.push_back({kAbschnitte[3], {Absatz(Zeilen(schema::YAchsenText(s, w)))}});
    // The zero equation's reasoning comes first, then the scheme's zeros with their multiplicities
    // as a list.
    d.abschnitte.push_back({kAbschnitte[4],
                            {Absatz(Saetze(l.gleichungen[0], z)), Absatz({"<b>Nullstellen mit Vielfachheit:</b>"}),
                             Liste(Zeilen(schema::NullstellenText(s, w)))}});
    Abschnitt punkte{kAbschnitte[5],
                     {Absatz({"<b>Notwendige Bedingung für Extrem- und Sattelpunkte:</b>"}),
                      Absatz(Saetze(l.gleichungen[1], z)), Absatz({"<b>Notwendige Bedingung für Wendepunkte:</b>"}),
                      Absatz(Saetze(l.gleichungen[2], z)),
                      Absatz({"<b>Extrem-, Wende- und Sattelpunkte mit exakten Koordinaten:</b>"}),
                      Liste(Zeilen(schema::PunkteText(s, w)))}};
    // The vertex text joins the points section only when the discussion has one.
    if (l.scheitel) punkte.bloecke.push_back(Absatz(Zeilen(ScheitelText(*l.scheitel), z)));
    d.abschnitte.push_back(std::move(punkte));
    d.abschnitte.push_back({kAbschnitte[6], {Absatz(Zeilen(schema::MonotonieText(s, w))),
                                             Absatz(Zeilen(schema::KruemmungText(s, w)))}});
    d.abschnitte.push_back({kAbschnitte[7], {Liste(Zeilen(LehrbuchVorzeichenText(l), z))}});
    d.abschnitte.push_back({kAbschnitte[8], {Liste(Zeilen(LehrbuchWerteText(l), z))}});
    // The sketch block holds only its kind; d.skizze tells the document that a sketch is present.
    if (r.skizze) {
        Block skizze;
        skizze.art = Block::Art::Skizze;
        d.abschnitte.push_back({kAbschnitte[10], {skizze}});
        d.skizze = true;
    }
    if (l.tangenten) d.abschnitte.push_back({kAbschnitte[11], {Liste(Zeilen(LehrbuchTangentenText(*l.tangenten), z))}});
    if (l.flaechen) d.abschnitte.push_back({kAbschnitte[12], {Liste(Zeilen(LehrbuchFlaechenText(*l.flaechen), z))}});
    return d;
}

} // namespace quadrova::doc
