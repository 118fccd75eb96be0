#include "analysis/curve_description.h"

#include "solver/calculus.h"
#include "core/int_helpers.h"
#include "analysis/critical_points.h"

#include <array>

namespace quadrova {

namespace {

// Letters of the states of f, f', f'': {negative, positive}. n/p for f below or above the axis,
// f/s for falling or rising, r/l for turning right or left.
constexpr std::array<std::array<char, 2>, 3> kZustand = {{{'n', 'p'}, {'f', 's'}, {'r', 'l'}}};

struct Gewicht {
    const char* code;
    int wert;
};

// Each transition that vanishes with a sign change (or touches) adds its weight; the sum names the
// kind of the point.
constexpr std::array<Gewicht, 10> kGewichte = {{{"lr", 1},
                                                {"rl", 1},
                                                {"ss", 2},
                                                {"ff", 2},
                                                {"pn", 4},
                                                {"np", 4},
                                                {"sf", 8},
                                                {"fs", 16},
                                                {"pp", 32},
                                                {"nn", 32}}};

struct Art {
    int summe;
    Punktart art;
};

constexpr std::array<Art, 9> kArten = {{{1, Punktart::Wendepunkt},
                                        {3, Punktart::Sattelpunkt},
                                        {4, Punktart::Nullpunkt},
                                        {5, Punktart::NullUndWendepunkt},
                                        {7, Punktart::NullUndSattelpunkt},
                                        {8, Punktart::Hochpunkt},
                                        {16, Punktart::Tiefpunkt},
                                        {40, Punktart::NullUndHochpunkt},
                                        {48, Punktart::NullUndTiefpunkt}}};

bool Enthaelt(const std::string& s, std::initializer_list<const char*> teile) {
    for (const char* t : teile)
        if (s.find(t) != std::string::npos) return true;
    return false;
}

} // namespace

void SPunkteKlassifizieren(AnalysisState& st) {
    const int n = KritischAnzahl(st);
    st.SPunkt[0] = n + 2;
    st.SPunkt[1] = st.xlinks;
    for (int t = 2; t <= n + 1; ++t) st.SPunkt[t] = st.Kritisch[t - 1];
    st.SPunkt[n + 2] = st.xrechts;
    for (int t = 2; t <= n + 1; ++t) {
        std::string code;
        for (int i = 0; i <= 2; ++i)
            code += IstMarkiert(st, t - 1, i) ? KennzeichenN(st, i, t) : KennzeichenA(st, i, t);
        st.SPunktTyp[t] = code;
    }
}

std::string KennzeichenN(const AnalysisState& st, int i, int t) {
    // No zero of f, f', f'' lies strictly between two special points, so the sign in the middle of
    // each neighbouring stretch is the sign on the whole stretch, even where the neighbour itself is
    // a zero of the same derivative.
    const int links = signum(fn(st, i, (st.SPunkt[t - 1] + st.SPunkt[t]) / 2));
    const int rechts = signum(fn(st, i, (st.SPunkt[t] + st.SPunkt[t + 1]) / 2));
    if (links == 0 || rechts == 0) return "";
    return {kZustand[i][links > 0 ? 1 : 0], kZustand[i][rechts > 0 ? 1 : 0]};
}

std::string KennzeichenA(const AnalysisState& st, int i, int t) {
    const int s = signum(fn(st, i, st.SPunkt[t]));
    if (s == 0) return "";
    return {'*', kZustand[i][s > 0 ? 1 : 0], '*'};
}

namespace {

Punktart ArtDesCodes(const std::string& code) {
    int summe = 0;
    for (const Gewicht& g : kGewichte)
        if (code.find(g.code) != std::string::npos) summe += g.wert;
    for (const Art& a : kArten)
        if (a.summe == summe) return a.art;
    return Punktart::Keine;
}

} // namespace

Beschreibungspunkt InnenpunktErmitteln(const AnalysisState& st, int t) {
    const std::string& s = st.SPunktTyp[t];
    Beschreibungspunkt p;
    p.buchstabe = static_cast<char>(t + 64);
    p.x = st.SPunkt[t];
    // Where the type mark says f or f' vanishes, the value is 0 by what the report knows; the
    // computed value at a computed zero is rounding noise, large on steep curves.
    p.y = IstMarkiert(st, t - 1, 0) ? 0.0 : fn(st, 0, p.x);
    p.steigung = IstMarkiert(st, t - 1, 1) ? 0.0 : fn(st, 1, p.x);
    p.richtung = Enthaelt(s, {"*f*", "ff", "fs"}) ? Richtung::Fallend : Richtung::Steigend;
    p.drehung = Enthaelt(s, {"*r*", "rl", "rr"}) ? Drehung::Rechts : Drehung::Links;
    p.art = ArtDesCodes(s);
    return p;
}

Beschreibungspunkt AnfangErmitteln(const AnalysisState& st) {
    Beschreibungspunkt p;
    p.buchstabe = 'A';
    p.x = st.xlinks;
    p.y = fn(st, 0, p.x);
    p.steigung = fn(st, 1, p.x);
    p.drehung = fn(st, 2, p.x) > 0 ? Drehung::Links : Drehung::Rechts;
    p.richtung = st.VorzInt[1][0] < 0 ? Richtung::Fallend : Richtung::Steigend;
    return p;
}

Beschreibungspunkt EndeErmitteln(const AnalysisState& st) {
    Beschreibungspunkt p;
    p.buchstabe = static_cast<char>(KritischAnzahl(st) + 66);
    p.x = st.xrechts;
    p.y = fn(st, 0, p.x);
    p.steigung = fn(st, 1, p.x);
    p.drehung = fn(st, 2, p.x) > 0 ? Drehung::Links : Drehung::Rechts;
    p.richtung = fn(st, 1, p.x) > 0 ? Richtung::Steigend : Richtung::Fallend;
    return p;
}

Verlaufsbeschreibung VerlaufErmitteln(AnalysisState& st) {
    SPunkteKlassifizieren(st);
    const int n = KritischAnzahl(st);
    Verlaufsbeschreibung v;
    v.xlinks = st.xlinks;
    v.xrechts = st.xrechts;
    v.anfang = AnfangErmitteln(st);
    v.punkte.reserve(static_cast<std::size_t>(n));
    for (int t = 2; t <= n + 1; ++t) v.punkte.push_back(InnenpunktErmitteln(st, t));
    v.ende = EndeErmitteln(st);
    return v;
}

} // namespace quadrova
