/*
 * Serialises an analysis result as ordered JSON: schema number, degree and route, derivative
 * coefficients, each derivative's school solutions, the optional approximation, the final zero
 * sets, then the evaluation and exact part when present. Each helper turns one result type into a
 * JSON value, and AlsJson assembles them in report order. FehlerAlsJson wraps error messages,
 * split into lines, as the single member fehler. Both dump compactly and replace invalid UTF-8
 * instead of throwing.
 */
#include "report/analysis_json.h"

#include <nlohmann/json.hpp>

#include <array>

namespace quadrova {

namespace {

// Members keep the order in which they are written: schema first, then the run as the report reads.
using json = nlohmann::ordered_json;

// Version of the output layout, written first as "schema".
constexpr int kSchema = 1;

const char* Name(Berichtsweg w) {
    switch (w) {
    case Berichtsweg::Schulweg:
        return "schulweg";
    case Berichtsweg::SchulwegUnvollstaendig:
        return "schulweg_unvollstaendig";
    case Berichtsweg::Naeherungsweg:
        return "naeherungsweg";
    }
    // Reached only for a value that none of the three cases names; it then yields the empty name.
    return "";
}

const char* Name(Verfahren v) {
    // Indexed by the enumerator's value, so this order must match Verfahren's; at() throws for a
    // value past the 11 names.
    static constexpr std::array<const char*, 11> kNamen = {
        "ausklammern_von_x",        "teilersuche",     "polynomdivision", "lineare_gleichung",
        "pq_formel",                "biquadratische_substitution",        "dritte_binomische_formel",
        "reine_gleichung",          "bisektion",       "teilungsstelle",  "geradenformel"};
    return kNamen.at(static_cast<std::size_t>(v));
}

// Each kind becomes a list of names, so a combined kind such as NullUndHochpunkt lists both
// "nullpunkt" and "hochpunkt".
json Arten(Punktart a) {
    switch (a) {
    case Punktart::Keine:
        return json::array();
    case Punktart::Wendepunkt:
        return {"wendepunkt"};
    case Punktart::Sattelpunkt:
        return {"sattelpunkt"};
    case Punktart::Nullpunkt:
        return {"nullpunkt"};
    case Punktart::NullUndWendepunkt:
        return {"nullpunkt", "wendepunkt"};
    case Punktart::NullUndSattelpunkt:
        return {"nullpunkt", "sattelpunkt"};
    case Punktart::Hochpunkt:
        return {"hochpunkt"};
    case Punktart::Tiefpunkt:
        return {"tiefpunkt"};
    case Punktart::NullUndHochpunkt:
        return {"nullpunkt", "hochpunkt"};
    case Punktart::NullUndTiefpunkt:
        return {"nullpunkt", "tiefpunkt"};
    }
    return json::array();
}

// Ascending powers up to the degree; the zero polynomial is the empty array.
json Koeffizienten(const IntVec& a) {
    std::size_t n = a.size();
    while (n > 0 && a[n - 1] == 0) --n;
    return json(std::vector<std::int64_t>(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n)));
}

json Loesungen(const Nullstellenmenge& m) {
    json l = json::array();
    // Values and ways are paired by index, so wege must be at least as long as werte.
    for (std::size_t k = 0; k < m.werte.size(); ++k) {
        const Fundweg& w = m.wege[k];
        json vorstufen = json::array();
        for (std::size_t s = 0; s < w.vorstufenAnzahl; ++s) vorstufen.push_back(Name(w.vorstufen[s]));
        l.push_back({{"wert", m.werte[k]}, {"verfahren", Name(w.verfahren)}, {"vorstufen", std::move(vorstufen)}});
    }
    return l;
}

// Only the values go here, without the ways that Loesungen adds.
json Menge(const Nullstellenmenge& m, int i) {
    return {{"ableitung", i},
            {"werte", m.werte},
            {"alle_reellen", m.alleReellen},
            {"vollstaendig", m.vollstaendig}};
}

json Intervall(double links, double rechts) {
    return {{"links", links}, {"rechts", rechts}};
}

json Kritisch(const KritischeStellen& k) {
    json stellen = json::array();
    for (const KritischeStelle& s : k.stellen) {
        json null = json::array();
        // Each mark character becomes its digit value, so '2' is written as the number 2.
        for (char c : s.marken) null.push_back(c - '0');
        stellen.push_back({{"x", s.x}, {"nullstelle_von", std::move(null)}, {"arten", Arten(s.art)}});
    }
    return {{"stellen", std::move(stellen)}, {"intervall", Intervall(k.xlinks, k.xrechts)}};
}

json Punkt(const Beschreibungspunkt& p) {
    return {{"buchstabe", std::string(1, p.buchstabe)},
            {"x", p.x},
            {"y", p.y},
            {"steigung", p.steigung},
            {"richtung", p.richtung == Richtung::Steigend ? "steigend" : "fallend"},
            {"drehung", p.drehung == Drehung::Rechts ? "rechts" : "links"},
            {"arten", Arten(p.art)}};
}

json Zusatz(const Zusaetze& z) {
    json tangenten = json::array();
    for (const Tangente& t : z.tangenten)
        tangenten.push_back(
            {{"buchstabe", std::string(1, t.buchstabe)}, {"x", t.x}, {"y", t.y}, {"m", t.m}, {"b", t.b}});
    json stuecke = json::array();
    for (const Flaechenstueck& s : z.flaechen)
        stuecke.push_back({{"von", s.x1}, {"bis", s.x2}, {"oberhalb", s.oberhalb}, {"integral", s.integral}});
    // gesamt is derived here as the sum of the areas above and below.
    json e = {{"tangenten", std::move(tangenten)},
              {"flaechen",
               {{"stuecke", std::move(stuecke)},
                {"oberhalb", z.oberhalb},
                {"unterhalb", z.unterhalb},
                {"gesamt", z.oberhalb + z.unterhalb}}}};
    // The intersection value is written only when present.
    if (z.tangentenschnittQ) e["tangentenschnitt"] = {{"q", *z.tangentenschnittQ}};
    return e;
}

void Auswertungsteil(const Auswertung& a, json& j) {
    j["kritische_stellen"] = Kritisch(a.kritisch);
    static constexpr std::array<const char*, 3> kFunktionen = {"f", "f'", "f''"};
    json zeilen = json::array();
    // One row each for f, f' and f''; the sign arrays are indexed 0 to 2 to match kFunktionen.
    for (std::size_t i = 0; i <= 2; ++i)
        zeilen.push_back({{"funktion", kFunktionen[i]},
                          {"an_stellen", a.vorzeichen.anStellen[i]},
                          {"auf_strecken", a.vorzeichen.aufStrecken[i]}});
    j["vorzeichentabelle"] = {{"spalten", a.vorzeichen.spalten}, {"zeilen", std::move(zeilen)}};
    j["wertetabelle"] = {{"spalten", a.werte.spalten}, {"f", a.werte.f}, {"f_strich", a.werte.fStrich}};
    json punkte = json::array();
    for (const Beschreibungspunkt& p : a.beschreibung.punkte) punkte.push_back(Punkt(p));
    j["beschreibung"] = {{"intervall", Intervall(a.beschreibung.xlinks, a.beschreibung.xrechts)},
                         {"anfangspunkt", Punkt(a.beschreibung.anfang)},
                         {"punkte", std::move(punkte)},
                         {"endpunkt", Punkt(a.beschreibung.ende)}};
    if (a.extras) j["extras"] = Zusatz(*a.extras);
}

} // namespace

std::string AlsJson(const Analyseergebnis& r, const std::optional<nlohmann::ordered_json>& exakt) {
    json j;
    j["schema"] = kSchema;
    j["grad"] = r.grad;
    j["weg"] = Name(r.weg);
    json ableitungen = json::array();
    for (const IntVec& a : r.ableitungen) ableitungen.push_back(Koeffizienten(a));
    j["ableitungen"] = std::move(ableitungen);

    json schulweg = json::array();
    // All four equations, for f through f''', are written, each with its index as "ableitung".
    for (std::size_t i = 0; i <= 3; ++i) {
        const Schulgleichung& g = r.schulweg[i];
        schulweg.push_back({{"ableitung", i},
                            {"loesungen", Loesungen(g.menge)},
                            {"alle_reellen", g.menge.alleReellen},
                            {"vollstaendig", g.menge.vollstaendig},
                            {"saetze", g.saetze}});
    }
    j["schulweg"] = std::move(schulweg);

    // The approximation part is written only when the result has one, with the zeros found for
    // each of the four derivatives.
    if (r.naeherung) {
        json nullstellen = json::array();
        for (std::size_t i = 0; i <= 3; ++i)
            nullstellen.push_back({{"ableitung", i}, {"loesungen", Loesungen(r.naeherung->nullstellen[i])}});
        j["naeherung"] = {{"erkannt", Kritisch(r.naeherung->erkannt)}, {"nullstellen", std::move(nullstellen)}};
    }

    json mengen = json::array();
    // Each final zero set is taken from Endmenge for derivative i and written with its index.
    for (int i = 0; i <= 3; ++i) mengen.push_back(Menge(Endmenge(r, i), i));
    j["nullstellenmengen"] = std::move(mengen);

    if (r.auswertung) Auswertungsteil(*r.auswertung, j);
    // An exact part supplied by the caller is copied in as given, as the last member.
    if (exakt) j["exakt"] = *exakt;
    // No indentation and no ASCII escaping; invalid UTF-8 is replaced rather than raising an
    // exception.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string FehlerAlsJson(const std::vector<std::string>& meldungen) {
    json zeilen = json::array();
    for (const std::string& m : meldungen) {
        std::size_t anfang = 0;
        for (;;) {
            // Messages are split at line feeds and form feeds, so "a\nb" yields two entries. A
            // message with neither stays one entry, and an empty message gives one empty entry.
            const std::size_t ende = m.find_first_of("\n\f", anfang);
            zeilen.push_back(m.substr(anfang, ende - anfang));
            if (ende == std::string::npos) break;
            anfang = ende + 1;
        }
    }
    return json{{"fehler", std::move(zeilen)}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace quadrova
