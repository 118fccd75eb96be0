/*
 * Serialises an analysis result into one JSON object through a streaming JsonSchreiber, so members
 * appear in the order of the calls. The helpers write one value at the writer's current position,
 * and callers first name the member with Schluessel. AlsJson writes the schema, degree, road,
 * polynomial and derivatives, the four school-road equations, the optional approximation, the
 * final zero sets, the evaluation and the exact block. A result carrying a textbook term goes
 * through LehrbuchAlsJson instead. FehlerAlsJson writes the message lines and, when given, the
 * position in the input.
 */
#include "report/analysis_json.h"

#include "core/json_writer.h"
#include "report/textbook_json.h"
#include "core/number_text.h"
#include "scheme/exact_json.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quadrova {

namespace {

// Members are written in the order the report reads: schema first, then the run.

constexpr int kSchema = 1;

// Room for the text of a long run (a quintic on the approximation road with extras: about 12 kB).
constexpr std::size_t kPlatz = std::size_t{16} * 1024;

// Turns the report road into its JSON word. A value outside the enum writes an empty string.
JsonWort Name(Berichtsweg w) {
    switch (w) {
    case Berichtsweg::Schulweg:
        return "schulweg";
    case Berichtsweg::SchulwegUnvollstaendig:
        return "schulweg_unvollstaendig";
    case Berichtsweg::Naeherungsweg:
        return "naeherungsweg";
    }
    return "";
}

JsonWort Name(Verfahren v) {
    static constexpr std::array<JsonWort, 11> kNamen = {
        "ausklammern_von_x",        "teilersuche",     "polynomdivision", "lineare_gleichung",
        "pq_formel",                "biquadratische_substitution",        "dritte_binomische_formel",
        "reine_gleichung",          "bisektion",       "teilungsstelle",  "geradenformel"};
    // Indexed by the enum's numeric value, so the order of these eleven words must follow the
    // enum. at() throws std::out_of_range for any value from 11 upward.
    return kNamen.at(static_cast<std::size_t>(v));
}

// A point kind becomes an array of zero to two words, with "nullpunkt" always first when present.
void Arten(JsonSchreiber& w, Punktart a) {
    static constexpr JsonWort kNull = "nullpunkt";
    const auto liste = [&w](std::initializer_list<JsonWort> arten) { w.Werte(arten); };
    switch (a) {
    case Punktart::Keine:
        return liste({});
    case Punktart::Wendepunkt:
        return liste({"wendepunkt"});
    case Punktart::Sattelpunkt:
        return liste({"sattelpunkt"});
    case Punktart::Nullpunkt:
        return liste({kNull});
    case Punktart::NullUndWendepunkt:
        return liste({kNull, "wendepunkt"});
    case Punktart::NullUndSattelpunkt:
        return liste({kNull, "sattelpunkt"});
    case Punktart::Hochpunkt:
        return liste({"hochpunkt"});
    case Punktart::Tiefpunkt:
        return liste({"tiefpunkt"});
    case Punktart::NullUndHochpunkt:
        return liste({kNull, "hochpunkt"});
    case Punktart::NullUndTiefpunkt:
        return liste({kNull, "tiefpunkt"});
    }
    // A value outside the enum still gets an empty array, so the member never lacks a value.
    liste({});
}

// Ascending powers up to the degree; the zero polynomial is the empty array.
void Koeffizienten(JsonSchreiber& w, const IntVec& a) {
    std::size_t n = a.size();
    while (n > 0 && a[n - 1] == 0) --n;
    w.ArrayAnfang();
    for (std::size_t k = 0; k < n; ++k) w.Wert(static_cast<std::int64_t>(a[k]));
    w.ArrayEnde();
}

void Loesungen(JsonSchreiber& w, const Nullstellenmenge& m) {
    w.ArrayAnfang();
    for (std::size_t k = 0; k < m.werte.size(); ++k) {
        // wege runs parallel to werte by index. The preliminary steps sit in a fixed array with
        // vorstufenAnzahl valid entries.
        const Fundweg& weg = m.wege[k];
        w.ObjektAnfang();
        w.Feld("wert", m.werte[k]);
        w.Feld("verfahren", Name(weg.verfahren));
        w.Schluessel("vorstufen").ArrayAnfang();
        for (std::size_t s = 0; s < weg.vorstufenAnzahl; ++s) w.Wert(Name(weg.vorstufen[s]));
        w.ArrayEnde();
        w.ObjektEnde();
    }
    w.ArrayEnde();
}

void Menge(JsonSchreiber& w, const Nullstellenmenge& m, int i) {
    w.ObjektAnfang();
    w.Feld("ableitung", i);
    w.Schluessel("werte").Werte(m.werte);
    w.Feld("alle_reellen", m.alleReellen);
    w.Feld("vollstaendig", m.vollstaendig);
    w.ObjektEnde();
}

void Intervall(JsonSchreiber& w, double links, double rechts) {
    w.ObjektAnfang();
    w.Feld("links", links);
    w.Feld("rechts", rechts);
    w.ObjektEnde();
}

void Kritisch(JsonSchreiber& w, const KritischeStellen& k) {
    w.ObjektAnfang();
    w.Schluessel("stellen").ArrayAnfang();
    for (const KritischeStelle& s : k.stellen) {
        w.ObjektAnfang();
        w.Feld("x", s.x);
        w.Schluessel("nullstelle_von").ArrayAnfang();
        // Each mark is a digit character naming a derivative, so marks "02" become [0, 2].
        for (char c : s.marken) w.Wert(c - '0');
        w.ArrayEnde();
        Arten(w.Schluessel("arten"), s.art);
        w.ObjektEnde();
    }
    w.ArrayEnde();
    Intervall(w.Schluessel("intervall"), k.xlinks, k.xrechts);
    w.ObjektEnde();
}

void Punkt(JsonSchreiber& w, const Beschreibungspunkt& p) {
    w.ObjektAnfang();
    // The letter is a one-character view of the char member, which must outlive the Feld call.
    w.Feld("buchstabe", std::string_view(&p.buchstabe, 1));
    w.Feld("x", p.x);
    w.Feld("y", p.y);
    w.Feld("steigung", p.steigung);
    // Both fields are two-valued here: anything other than Steigend is written as "fallend", and
    // anything other than Rechts as "links".
    w.Feld("richtung", p.richtung == Richtung::Steigend ? JsonWort("steigend") : JsonWort("fallend"));
    w.Feld("drehung", p.drehung == Drehung::Rechts ? JsonWort("rechts") : JsonWort("links"));
    Arten(w.Schluessel("arten"), p.art);
    w.ObjektEnde();
}

void Zusatz(JsonSchreiber& w, const Zusaetze& z) {
    w.ObjektAnfang();
    w.Schluessel("tangenten").ArrayAnfang();
    for (const Tangente& t : z.tangenten) {
        w.ObjektAnfang();
        w.Feld("buchstabe", std::string_view(&t.buchstabe, 1));
        w.Feld("x", t.x);
        w.Feld("y", t.y);
        w.Feld("m", t.m);
        w.Feld("b", t.b);
        w.ObjektEnde();
    }
    w.ArrayEnde();
    w.Schluessel("flaechen").ObjektAnfang();
    w.Schluessel("stuecke").ArrayAnfang();
    for (const Flaechenstueck& s : z.flaechen) {
        w.ObjektAnfang();
        w.Feld("von", s.x1);
        w.Feld("bis", s.x2);
        w.Feld("oberhalb", s.oberhalb);
        w.Feld("integral", s.integral);
        w.ObjektEnde();
    }
    w.ArrayEnde();
    w.Feld("oberhalb", z.oberhalb);
    w.Feld("unterhalb", z.unterhalb);
    // gesamt is the sum of the two stored area totals, written out so readers need not add them.
    w.Feld("gesamt", z.oberhalb + z.unterhalb);
    w.ObjektEnde();
    // The tangent intersection is written only when q is present.
    if (z.tangentenschnittQ) {
        w.Schluessel("tangentenschnitt").ObjektAnfang();
        w.Feld("q", *z.tangentenschnittQ);
        w.ObjektEnde();
    }
    w.ObjektEnde();
}

// Writes its members straight into the enclosing object; it opens no object of its own.
void Auswertungsteil(JsonSchreiber& w, const Auswertung& a) {
    Kritisch(w.Schluessel("kritische_stellen"), a.kritisch);
    static constexpr std::array<JsonWort, 3> kFunktionen = {"f", "f'", "f''"};
    w.Schluessel("vorzeichentabelle").ObjektAnfang();
    w.Schluessel("spalten").Werte(a.vorzeichen.spalten);
    w.Schluessel("zeilen").ArrayAnfang();
    // Always three rows, for f, f' and f'', matching the three sign lists.
    for (std::size_t i = 0; i <= 2; ++i) {
        w.ObjektAnfang();
        w.Feld("funktion", kFunktionen[i]);
        w.Schluessel("an_stellen").Werte(a.vorzeichen.anStellen[i]);
        w.Schluessel("auf_strecken").Werte(a.vorzeichen.aufStrecken[i]);
        w.ObjektEnde();
    }
    w.ArrayEnde();
    w.ObjektEnde();
    w.Schluessel("wertetabelle").ObjektAnfang();
    w.Schluessel("spalten").Werte(a.werte.spalten);
    w.Schluessel("f").Werte(a.werte.f);
    w.Schluessel("f_strich").Werte(a.werte.fStrich);
    w.ObjektEnde();
    w.Schluessel("beschreibung").ObjektAnfang();
    Intervall(w.Schluessel("intervall"), a.beschreibung.xlinks, a.beschreibung.xrechts);
    Punkt(w.Schluessel("anfangspunkt"), a.beschreibung.anfang);
    w.Schluessel("punkte").ArrayAnfang();
    for (const Beschreibungspunkt& p : a.beschreibung.punkte) Punkt(w, p);
    w.ArrayEnde();
    Punkt(w.Schluessel("endpunkt"), a.beschreibung.ende);
    w.ObjektEnde();
    if (a.extras) Zusatz(w.Schluessel("extras"), *a.extras);
}

// A textbook term: its polynomial, the discussion and the exact values.
std::string LehrbuchAlsJson(const Analyseergebnis& r) {
    JsonSchreiber w(kPlatz);
    w.ObjektAnfang();
    w.Feld("schema", kSchema);
    w.Feld("grad", r.grad);
    w.Feld("weg", JsonWort("lehrbuch"));
    w.Feld("ausmultipliziert", r.ausmultipliziert);
    w.Schluessel("polynom").ObjektAnfang();
    // The coefficients come from the textbook's derivative 0 as exact rationals. This path is
    // taken only when r.lehrbuch is set.
    RationaleKoeffizienten(w.Schluessel("koeffizienten"), r.lehrbuch->ableitungen[0]);
    w.ObjektEnde();
    LehrbuchJson(w.Schluessel("lehrbuch"), *r.lehrbuch);
    if (r.schema) schema::ExaktJson(w.Schluessel("exakt"), *r.schema);
    w.ObjektEnde();
    return w.Fertig();
}

} // namespace

std::string AlsJson(const Analyseergebnis& r) {
    if (r.lehrbuch) return LehrbuchAlsJson(r);
    JsonSchreiber w(kPlatz);
    w.ObjektAnfang();
    w.Feld("schema", kSchema);
    w.Feld("grad", r.grad);
    w.Feld("weg", Name(r.weg));
    w.Feld("ausmultipliziert", r.ausmultipliziert);
    // The polynomial of the term as read: exact rationals as texts, lowest power first.
    w.Schluessel("polynom").ObjektAnfang();
    w.Schluessel("koeffizienten").ArrayAnfang();
    // r.f must hold at least grad + 1 entries. Each rational is written as text so its exact value
    // survives.
    for (int k = 0; k <= r.grad; ++k) w.Wert(Str(r.f[static_cast<std::size_t>(k)]));
    w.ArrayEnde();
    w.ObjektEnde();
    w.Schluessel("ableitungen").ArrayAnfang();
    for (const IntVec& a : r.ableitungen) Koeffizienten(w, a);
    w.ArrayEnde();

    w.Schluessel("schulweg").ArrayAnfang();
    // Always four equations, for f through f'''.
    for (std::size_t i = 0; i <= 3; ++i) {
        const Schulgleichung& g = r.schulweg[i];
        w.ObjektAnfang();
        w.Feld("ableitung", i);
        Loesungen(w.Schluessel("loesungen"), g.menge);
        w.Feld("alle_reellen", g.menge.alleReellen);
        w.Feld("vollstaendig", g.menge.vollstaendig);
        w.Schluessel("saetze").Werte(SatzTexte(g.saetze));
        w.ObjektEnde();
    }
    w.ArrayEnde();

    if (r.naeherung) {
        w.Schluessel("naeherung").ObjektAnfang();
        if (r.naeherung->erkannt) Kritisch(w.Schluessel("erkannt"), *r.naeherung->erkannt);
        w.Schluessel("nullstellen").ArrayAnfang();
        for (std::size_t i = 0; i <= 3; ++i) {
            w.ObjektAnfang();
            w.Feld("ableitung", i);
            Loesungen(w.Schluessel("loesungen"), r.naeherung->nullstellen[i]);
            w.ObjektEnde();
        }
        w.ArrayEnde();
        w.ObjektEnde();
    }

    w.Schluessel("nullstellenmengen").ArrayAnfang();
    // Endmenge picks the final zero set for each derivative.
    for (int i = 0; i <= 3; ++i) Menge(w, Endmenge(r, i), i);
    w.ArrayEnde();

    if (r.auswertung) Auswertungsteil(w, *r.auswertung);
    if (r.schema) schema::ExaktJson(w.Schluessel("exakt"), *r.schema);
    w.ObjektEnde();
    return w.Fertig();
}

std::string FehlerAlsJson(const std::vector<std::string>& meldungen, std::size_t stelle, std::size_t laenge) {
    JsonSchreiber w;
    w.ObjektAnfang();
    w.Schluessel("fehler").ArrayAnfang();
    for (const std::string& m : meldungen) {
        std::size_t anfang = 0;
        for (;;) {
            // Each message is split at line feeds and form feeds into separate entries, so "a\nb"
            // gives ["a", "b"]. On the last piece find returns npos, and substr with that length
            // takes the rest. An empty message yields one "" entry, and a trailing line feed
            // yields a trailing "".
            const std::size_t ende = m.find_first_of("\n\f", anfang);
            w.Wert(std::string_view(m).substr(anfang, ende - anfang));
            if (ende == std::string::npos) break;
            anfang = ende + 1;
        }
    }
    w.ArrayEnde();
    // A position of 0 means none, and the length is then omitted as well.
    if (stelle > 0) {
        w.Feld("stelle", static_cast<std::uint64_t>(stelle));
        w.Feld("laenge", static_cast<std::uint64_t>(laenge));
    }
    w.ObjektEnde();
    return w.Fertig();
}

} // namespace quadrova
