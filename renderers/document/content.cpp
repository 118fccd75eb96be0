/*
 * Turns an Analyseergebnis into a Dokument of sections in kAbschnitte order. Textbook results are
 * handed to LehrbuchAufbauen. Otherwise the sections are derivatives, symmetry, limits, y-axis,
 * zeros, special points, and monotony with curvature. The sign table, value table, description and
 * sketch follow only when an evaluation exists, and tangents and areas only when it carries
 * extras. The complete scheme is required; the approximation lines appear only on the
 * approximation road with an evaluation.
 */
#include "document/content.h"

#include "core/int_helpers.h"
#include "document/formula_html.h"
#include "document/sign_rows.h"
#include "document/textbook_content.h"
#include "report/classic_text.h"
#include "scheme/scheme_text.h"

#include <stdexcept>

namespace quadrova::doc {

namespace {

// The index is the derivative order 0 to 3; F(2) gives f″(x). A larger index reads past the table.
constexpr const char* kStriche[] = {"", "\u2032", "\u2033", "\u2034"};

std::string F(int i) {
    return std::string("<i>f</i>") + kStriche[i] + "(<i>x</i>)";
}

// A trailing newline adds no empty last line, "a\n\nb" gives "a", "", "b", and an empty text gives
// no lines.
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

// The solver's reasoning for f^(i) = 0.
std::vector<std::string> Begruendung(const Analyseergebnis& r, int i, Zahlformat z) {
    std::vector<std::string> zeilen;
    for (const Satz& satz : r.schulweg[static_cast<std::size_t>(i)].saetze) zeilen.push_back(SatzHtml(satz, z));
    return zeilen;
}

// The curvature words of school books instead of the report's turning words.
constexpr Drehworte kKruemmungsworte{"rechtsgekrümmt", "linksgekrümmt", "linksgekrümmt"};

// The area lines of the result's pieces: the labels with their subscripts, each piece as an
// integral with its bounds, a piece below the axis counted with its minus.
std::vector<std::string> Flaechenzeilen(const Zusaetze& e, Zahlformat z) {
    const auto integral = [&](const Flaechenstueck& s) {
        return "\u222B<sub>" + Zahl(s.x1, z) + "</sub><sup>" + Zahl(s.x2, z) + "</sup> <i>f</i>(<i>x</i>) d<i>x</i>";
    };
    const auto name = [](std::string_view wo) { return "<i>A</i><sub>" + std::string(wo) + "</sub> ="; };
    std::string oben = name(kFlaechenworte.oberhalb), unten = name(kFlaechenworte.unterhalb);
    const char* plus = " ";
    for (const Flaechenstueck& s : e.flaechen) {
        if (s.oberhalb) {
            oben += plus + integral(s);
            plus = " + ";
        } else {
            unten += " \u2212 " + integral(s);
        }
    }
    if (!IstNull(e.oberhalb)) oben += " =";
    if (!IstNull(e.unterhalb)) unten += " =";
    return {oben + " " + Zahl(e.oberhalb, z), unten + " " + Zahl(e.unterhalb, z),
            std::string(kFlaechenworte.gesamt) + " = " + Zahl(e.oberhalb + e.unterhalb, z)};
}

// r.ableitungen is indexed by order. Entry 0 is f itself and is written in d.funktion instead.
void Ableitungen(Dokument& d, const Analyseergebnis& r) {
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 3; ++i) zeilen.push_back(F(i) + " = " + TermHtml(r.ableitungen[static_cast<std::size_t>(i)]));
    d.abschnitte.push_back({kAbschnitte[0], {Liste(zeilen)}});
}


} // namespace

Dokument Aufbauen(const Analyseergebnis& r, Zahlformat z, const FormelHtml& formel) {
    if (r.lehrbuch) return LehrbuchAufbauen(r, z, formel);
    // The scheme's sections in the document's notation, one line each.
    const schema::Schreibweise w = DokumentSchreibweise(z, formel);
    Dokument d;
    d.funktion = F(0) + " = " + TermHtml(r.f);
    Ableitungen(d, r);
    // Ableitungen just pushed the derivative section, so back() is that section. The expanded form
    // goes in front of the derivative list.
    if (r.ausmultipliziert)
        d.abschnitte.back().bloecke.insert(d.abschnitte.back().bloecke.begin(), Absatz({AusmultipliziertHtml(r, z)}));
    // Checked before any scheme text is built, so no partial document is returned.
    if (!r.schema) throw std::logic_error("Dokument ohne das vollständige Schema");
    const schema::KomplettesSchema& schema = *r.schema;
    d.abschnitte.push_back({kAbschnitte[1], {Absatz(Zeilen(schema::SymmetrieText(schema, w)))}});
    d.abschnitte.push_back({kAbschnitte[2], {Absatz(Zeilen(schema::GrenzwertText(schema, w)))}});
    d.abschnitte.push_back({kAbschnitte[3], {Absatz(Zeilen(schema::YAchsenText(schema, w)))}});

    // Without the approximation methods the school road ends after the zero sets.
    const bool vollstaendig = r.auswertung.has_value();
    // On the approximation road without an evaluation, only the exact sets are shown.
    const bool genaehert = r.weg == Berichtsweg::Naeherungsweg && vollstaendig;
    auto naeherung = [&](int i) {
        return SatzHtml(Satz{} << "Mit Näherungsverfahren berechnete Lösungsmenge: " << Nullstellenteil(Endmenge(r, i)), z);
    };

    Abschnitt nullstellen{kAbschnitte[4], {Absatz(Begruendung(r, 0, z))}};
    if (genaehert) nullstellen.bloecke.push_back(Absatz({naeherung(0)}));
    // The exact zeros hold whichever road the report took.
    nullstellen.bloecke.push_back(Absatz({"<b>Nullstellen mit Vielfachheit:</b>"}));
    nullstellen.bloecke.push_back(Liste(Zeilen(schema::NullstellenText(schema, w))));
    d.abschnitte.push_back(std::move(nullstellen));

    // Each derivative order 1 to 3 gets one paragraph: its heading, its reasoning, and the
    // approximation line when there is one.
    Abschnitt punkte{kAbschnitte[5], {}};
    for (int i = 1; i <= 3; ++i) {
        std::vector<std::string> zeilen{"<b>Nullstellen von " + F(i) + ":</b>"};
        for (std::string& s : Begruendung(r, i, z)) zeilen.push_back(std::move(s));
        if (genaehert) zeilen.push_back(naeherung(i));
        punkte.bloecke.push_back(Absatz(zeilen));
    }
    punkte.bloecke.push_back(Absatz({"<b>Extrem-, Wende- und Sattelpunkte mit exakten Koordinaten:</b>"}));
    punkte.bloecke.push_back(Liste(Zeilen(schema::PunkteText(schema, w))));
    d.abschnitte.push_back(std::move(punkte));
    d.abschnitte.push_back({kAbschnitte[6], {Absatz(Zeilen(schema::MonotonieText(schema, w))),
                                             Absatz(Zeilen(schema::KruemmungText(schema, w)))}});
    if (!r.auswertung) {
        // Without an evaluation, the document ends after the monotony section, with
        // kKeineBeschreibung appended to it.
        d.abschnitte.back().bloecke.push_back(Absatz({SatzHtml(Satz{} << kKeineBeschreibung, z)}));
        return d;
    }
    const Auswertung& auswertung = *r.auswertung;
    Block vt;
    vt.art = Block::Art::Tabelle;
    vt.tabelle = VorzeichenTabelle(auswertung, z);
    d.abschnitte.push_back({kAbschnitte[7],
                            {vt, Absatz({"↗ steigend, ↘ fallend, ∪ linksgekrümmt, ∩ rechtsgekrümmt; "
                                         "H Hochpunkt, T Tiefpunkt, W Wendepunkt, S Sattelpunkt"})}});
    Block wt;
    wt.art = Block::Art::Tabelle;
    wt.tabelle = WerteTabelle(auswertung.werte, z);
    d.abschnitte.push_back({kAbschnitte[8], {wt}});

    const Verlaufsbeschreibung& b = auswertung.beschreibung;
    // The start point, each inner point in order, then the end point, all worded with the
    // curvature words.
    std::vector<std::string> verlauf{SatzHtml(AnfangspunktSatz(b.anfang, kKruemmungsworte), z)};
    for (const Beschreibungspunkt& p : b.punkte) verlauf.push_back(SatzHtml(InnenpunktSatz(p, kKruemmungsworte), z));
    verlauf.push_back(SatzHtml(EndpunktSatz(b.ende, kKruemmungsworte), z));
    d.abschnitte.push_back({kAbschnitte[9], {Absatz({SatzHtml(BeschreibungKopf(b), z)}), Liste(verlauf)}});

    // The sketch block carries no content itself; d.skizze marks that a sketch belongs in this
    // place.
    Block skizze;
    skizze.art = Block::Art::Skizze;
    d.abschnitte.push_back({kAbschnitte[10], {skizze}});
    d.skizze = true;

    if (!auswertung.extras) return d;
    const Zusaetze& extras = *auswertung.extras;
    Abschnitt t{kAbschnitte[11], {}};
    std::vector<std::string> gleichungen;
    for (const Tangente& g : extras.tangenten) gleichungen.push_back(SatzHtml(TangentenZeile(g), z));
    t.bloecke.push_back(Liste(gleichungen));
    // The intersection sentence appears only when the extras hold one.
    if (extras.tangentenschnittQ) t.bloecke.push_back(Absatz({SatzHtml(TangentenschnittSatz(*extras.tangentenschnittQ), z)}));
    d.abschnitte.push_back(std::move(t));
    d.abschnitte.push_back({kAbschnitte[12],
                            {Absatz({SatzHtml(FlaechenKopf() << ":", z)}), Liste(Flaechenzeilen(extras, z))}});
    return d;
}

} // namespace quadrova::doc
