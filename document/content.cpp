/*
 * Turns one curve analysis into a document of HTML snippets. Analysieren runs the analysis on a
 * RecordingSurface and keeps the state, the report text and the messages, and Aufbauen needs that
 * state and report together. The derivatives come from Pnom. The symmetry, limit, zero, point,
 * monotony and curvature sections come from the complete scheme of Poly. The solver's reasoning,
 * the curve description, the tangents and the areas are cut out of the report at its head lines.
 * Sections after monotony and curvature appear only when SkizzeBereit is set.
 */
#include "document/content.h"

#include "core/calculus.h"
#include "core/number_text.h"
#include "core/recording_surface.h"
#include "core/set_format.h"
#include "document/formula_html.h"
#include "document/sign_rows.h"
#include "report/analysis_driver.h"
#include "scheme/complete_scheme.h"
#include "scheme/scheme_text.h"

#include <cmath>

namespace quadrova::doc {

namespace {

// Prime marks by derivative order 0 to 3; F therefore takes only i in that range.
constexpr const char* kStriche[] = {"", "\u2032", "\u2033", "\u2034"};

std::string F(int i) {
    return std::string("<i>f</i>") + kStriche[i] + "(<i>x</i>)";
}

// Row i of Pnom (columns 0 to 6 of its 8), rounded to integers for TermHtml; rows 1 to 3 are shown
// as f', f'' and f'''.
IntVec Zeile(const AnalysisState& st, int i) {
    IntVec c{};
    for (int j = 0; j <= 6; ++j) c[static_cast<std::size_t>(j)] = RundeGanz(st.Pnom[i][j]);
    return c;
}

// Splits at newlines and keeps empty inner lines: "a\n\nb" gives "a", "", "b". A trailing newline
// adds no empty last line, and an empty text gives no lines.
std::vector<std::string> Zeilen(std::string_view s) {
    std::vector<std::string> r;
    while (!s.empty()) {
        const std::size_t e = s.find('\n');
        r.emplace_back(s.substr(0, e));
        if (e == std::string_view::npos) break;
        s.remove_prefix(e + 1);
    }
    return r;
}

// The text of the report from the line that starts with kopf up to the next blank line (or
// the end), without the head line itself; empty when the head is not there.
std::string_view Stueck(std::string_view bericht, std::string_view kopf, bool vonHinten = false) {
    // vonHinten takes the last occurrence of kopf instead of the first.
    const std::size_t a = vonHinten ? bericht.rfind(kopf) : bericht.find(kopf);
    if (a == std::string_view::npos) return {};
    std::string_view rest = bericht.substr(a + kopf.size());
    const std::size_t zeilenende = rest.find('\n');
    // When the head is the last line, nothing follows and the piece is empty. Leading blank lines
    // are skipped so that the blank-line search does not end the piece at once.
    rest = zeilenende == std::string_view::npos ? std::string_view{} : rest.substr(zeilenende + 1);
    while (rest.starts_with('\n')) rest.remove_prefix(1);
    return rest.substr(0, rest.find("\n\n"));
}

// The solver's reasoning for f^(i) = 0: the lines after the i-th "Bestimmung der Nullstellen:".
std::vector<std::string> Begruendung(std::string_view bericht, int i, Zahlformat z) {
    std::size_t a = 0;
    // Stops at the (i+1)-th heading, so i = 0 is f's. Each search starts one character past the
    // previous match, which leaves that heading at a - 1. Fewer headings give no lines.
    for (int k = 0; k <= i; ++k) {
        a = bericht.find("Bestimmung der Nullstellen:", a);
        if (a == std::string_view::npos) return {};
        a += 1;
    }
    std::vector<std::string> r;
    for (const std::string& zeile : Zeilen(Stueck(bericht.substr(a - 1), "Bestimmung der Nullstellen:")))
        r.push_back(SatzHtml(zeile, z));
    return r;
}

Block Absatz(std::vector<std::string> zeilen) {
    Block b;
    b.zeilen = std::move(zeilen);
    return b;
}

Block Liste(std::vector<std::string> punkte) {
    Block b;
    b.art = Block::Art::Liste;
    b.zeilen = std::move(punkte);
    return b;
}

// The classic turning words become the curvature words of school books.
std::string Kruemmungsworte(std::string s) {
    const std::pair<std::string_view, std::string_view> ersatz[] = {
        {"linkksdrehend", "linksgekrümmt"}, {"linksdrehend", "linksgekrümmt"}, {"rechtsdrehend", "rechtsgekrümmt"}};
    // Each search resumes after the inserted word, so replaced text is not scanned again.
    for (const auto& [alt, neu] : ersatz)
        for (std::size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size()))
            s.replace(p, alt.size(), neu);
    return s;
}

// "A_oberhalb" -> A with subscript, "Int(f,a,b)" -> the integral sign with its bounds.
std::string Flaechenzeile(std::string zeile, Zahlformat z) {
    // Each Int(f,a,b) becomes its bounds between the control bytes 1, 2 and 3 before SatzHtml, and
    // the markup replaces those bytes afterwards. Int(f,-1,2) thus ends as the integral sign with
    // -1 below and 2 above, then f(x) dx. A missing comma or bracket stops the loop.
    for (std::size_t p = zeile.find("Int(f,"); p != std::string::npos; p = zeile.find("Int(f,")) {
        const std::size_t k1 = zeile.find(',', p + 6), k2 = zeile.find(')', p);
        if (k1 == std::string::npos || k2 == std::string::npos) break;
        zeile.replace(p, k2 + 1 - p,
                      "\x01" + zeile.substr(p + 6, k1 - p - 6) + "\x02" + zeile.substr(k1 + 1, k2 - k1 - 1) + "\x03");
    }
    std::string h = SatzHtml(zeile, z);
    const std::pair<std::string_view, std::string_view> ersatz[] = {
        {"A_oberhalb", "<i>A</i><sub>oberhalb</sub>"}, {"A_unterhalb", "<i>A</i><sub>unterhalb</sub>"},
        {"Gesamtinhalt=", "Gesamtinhalt ="}, {"\x01", "\u222B<sub>"}, {"\x02", "</sub><sup>"},
        {"\x03", "</sup> <i>f</i>(<i>x</i>) d<i>x</i>"}};
    for (const auto& [alt, neu] : ersatz)
        for (std::size_t p = h.find(alt); p != std::string::npos; p = h.find(alt, p + neu.size()))
            h.replace(p, alt.size(), neu);
    return h;
}

void Ableitungen(Dokument& d, const AnalysisState& st) {
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 3; ++i) zeilen.push_back(F(i) + " = " + TermHtml(Zeile(st, i)));
    d.abschnitte.push_back({kAbschnitte[0], {Liste(zeilen)}});
}

// The lines of one section of the complete scheme (exact values, German school wording) as HTML.
std::vector<std::string> SchemaZeilen(const std::string& text, Zahlformat z) {
    std::vector<std::string> r;
    for (const std::string& zeile : Zeilen(text)) r.push_back(SchemaHtml(zeile, z));
    return r;
}

} // namespace

// Every modal question of the run is answered with naeherung, and ExtrasAktiviert is set before
// Start runs.
Analyse Analysieren(const std::string& term, bool extras, bool naeherung) {
    Analyse a;
    RecordingSurface ui;
    ui.eingabe = term;
    ui.antwort = naeherung;
    a.st->ExtrasAktiviert = extras;
    Start(*a.st, ui);
    a.bericht = ui.ausgabe;
    a.meldungen = ui.meldungen;
    // Each rejection adds its reason followed by kBitteKorrekt, the two texts of eingabeAblehnen's
    // box.
    for (const std::string& grund : ui.ablehnungen) {
        a.meldungen.push_back(grund);
        a.meldungen.emplace_back(kBitteKorrekt);
    }
    return a;
}

Dokument Aufbauen(const AnalysisState& st, const std::string& bericht, Zahlformat z) {
    Dokument d;
    d.funktion = F(0) + " = " + TermHtml(st.Poly);
    Ableitungen(d, st);
    const schema::KomplettesSchema schema = schema::BerechneSchema(st.Poly);
    d.abschnitte.push_back({kAbschnitte[1], {Absatz(SchemaZeilen(schema::SymmetrieText(schema), z))}});
    d.abschnitte.push_back({kAbschnitte[2], {Absatz(SchemaZeilen(schema::GrenzwertText(schema), z))}});
    d.abschnitte.push_back({kAbschnitte[3], {Absatz(SchemaZeilen(schema::YAchsenText(schema), z))}});

    // Without the approximation methods the school road ends after the zero sets.
    const bool vollstaendig = st.SkizzeBereit;
    // Approximate solution sets appear only when schulfern and SkizzeBereit are both set. Each
    // prints row i of Nullstellen, whose element 0 is the count.
    const bool genaehert = st.schulfern && vollstaendig;
    auto naeherung = [&](int i) {
        return SatzHtml("Mit Näherungsverfahren berechnete Lösungsmenge: " +
                            Feld2Menge(std::span<const double>(st.Nullstellen[static_cast<std::size_t>(i)])),
                        z);
    };

    Abschnitt nullstellen{kAbschnitte[4], {Absatz(Begruendung(bericht, 0, z))}};
    if (genaehert) nullstellen.bloecke.push_back(Absatz({naeherung(0)}));
    // The exact zeros hold whichever road the report took.
    nullstellen.bloecke.push_back(Absatz({"<b>Nullstellen mit Vielfachheit:</b>"}));
    nullstellen.bloecke.push_back(Liste(SchemaZeilen(schema::NullstellenText(schema), z)));
    d.abschnitte.push_back(std::move(nullstellen));

    Abschnitt punkte{kAbschnitte[5], {}};
    // Derivative i takes its reasoning from the (i+1)-th zero heading of the report, the one after
    // f's.
    for (int i = 1; i <= 3; ++i) {
        std::vector<std::string> zeilen{"<b>Nullstellen von " + F(i) + ":</b>"};
        for (std::string& s : Begruendung(bericht, i, z)) zeilen.push_back(std::move(s));
        if (genaehert) zeilen.push_back(naeherung(i));
        punkte.bloecke.push_back(Absatz(zeilen));
    }
    punkte.bloecke.push_back(Absatz({"<b>Extrem-, Wende- und Sattelpunkte mit exakten Koordinaten:</b>"}));
    punkte.bloecke.push_back(Liste(SchemaZeilen(schema::PunkteText(schema), z)));
    d.abschnitte.push_back(std::move(punkte));
    d.abschnitte.push_back({kAbschnitte[6], {Absatz(SchemaZeilen(schema::MonotonieText(schema), z)),
                                             Absatz(SchemaZeilen(schema::KruemmungText(schema), z))}});
    // An incomplete run ends the document after monotony and curvature with a note, so no tables,
    // description, sketch or extras follow.
    if (!vollstaendig) {
        d.abschnitte.back().bloecke.push_back(Absatz({SatzHtml(
            "Wegen der Unvollständigkeit der Ergebnisse erfolgt keine Beschreibung des Kurvenverlaufs.", z)}));
        return d;
    }
    // One sign determination feeds both the sign table and the value table.
    const Vorzeichen v = VorzeichenBestimmen(st);
    Block vt;
    vt.art = Block::Art::Tabelle;
    vt.tabelle = VorzeichenTabelle(v, z);
    d.abschnitte.push_back({kAbschnitte[7],
                            {vt, Absatz({"↗ steigend, ↘ fallend, ∪ linksgekrümmt, ∩ rechtsgekrümmt; "
                                         "H Hochpunkt, T Tiefpunkt, W Wendepunkt, S Sattelpunkt"})}});
    Block wt;
    wt.art = Block::Art::Tabelle;
    wt.tabelle = WerteTabelle(st, v, z);
    d.abschnitte.push_back({kAbschnitte[8], {wt}});

    const std::string_view kopf = "Der auf das abgeschlossene Intervall";
    // The curve description is the last block that starts with kopf. Its first line becomes a
    // paragraph and each further line a list item, with leading blanks and dashes stripped and the
    // turning words replaced.
    const std::size_t b = std::string_view(bericht).rfind(kopf);
    if (b != std::string::npos) {
        std::string_view beschreibung = std::string_view(bericht).substr(b);
        const std::vector<std::string> zeilen = Zeilen(beschreibung.substr(0, beschreibung.find("\n\n")));
        std::vector<std::string> punkte;
        for (std::size_t k = 1; k < zeilen.size(); ++k) {
            std::string_view s = zeilen[k];
            while (s.starts_with(' ') || s.starts_with('-')) s.remove_prefix(1);
            punkte.push_back(SatzHtml(Kruemmungsworte(std::string(s)), z));
        }
        d.abschnitte.push_back({kAbschnitte[9], {Absatz({SatzHtml(zeilen.empty() ? "" : zeilen[0], z)}), Liste(punkte)}});
    }

    Block skizze;
    skizze.art = Block::Art::Skizze;
    d.abschnitte.push_back({kAbschnitte[10], {skizze}});
    d.skizze = true;

    // The extras are in the document exactly when the report has them (the approximation path
    // starts its state afresh, so the switch itself is not a witness).
    const std::string_view tangenten =
        Stueck(bericht, "Gleichungen der in den kritischen Punkten angelegten Tangenten", true);
    if (!tangenten.empty()) {
        Abschnitt t{kAbschnitte[11], {}};
        std::vector<std::string> gleichungen;
        for (const std::string& zeile : Zeilen(tangenten)) gleichungen.push_back(SatzHtml(zeile, z));
        t.bloecke.push_back(Liste(gleichungen));
        const std::string_view schnitt = "Die im Punkte P(z, f(z))";
        // Only the first line of the intersection sentence is kept.
        const std::size_t p = bericht.rfind(schnitt);
        if (p != std::string::npos) {
            const std::string_view s = std::string_view(bericht).substr(p);
            t.bloecke.push_back(Absatz({SatzHtml(s.substr(0, s.find('\n')), z)}));
        }
        d.abschnitte.push_back(std::move(t));
    }
    const std::string_view flaechen =
        Stueck(bericht, "Inhalt der zwischen Kurve und x-Achse eingeschlossenen Fläche", true);
    if (!flaechen.empty()) {
        std::vector<std::string> zeilen;
        for (const std::string& zeile : Zeilen(flaechen)) zeilen.push_back(Flaechenzeile(zeile, z));
        d.abschnitte.push_back({kAbschnitte[12],
                                {Absatz({"Inhalt der zwischen Kurve und <i>x</i>-Achse eingeschlossenen Fläche:"}),
                                 Liste(zeilen)}});
    }
    return d;
}

} // namespace quadrova::doc
