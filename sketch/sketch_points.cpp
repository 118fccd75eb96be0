#include "sketch/sketch_points.h"

#include "solver/calculus.h"
#include "core/point_names.h"
#include "sketch/sketch_numbers.h"

#include <algorithm>
#include <cmath>

namespace quadrova {

namespace {

int anzahl(double zaehler, int grenze) {
    if (!std::isfinite(zaehler)) return 0;
    return std::clamp(static_cast<int>(std::floor(zaehler)), 0, grenze);
}

// Whether x is a zero of f^(i) as the analysis found it: a member of row i of Nullstellen, or
// marked by the approximation path; both roads keep a point within 0.0001 of its zero.
bool istNullstelleVon(const AnalysisState& st, int i, double x, const std::string& typ) {
    if ((i == 1 && typ.find('1') != std::string::npos) || (i == 2 && typ.find('2') != std::string::npos))
        return true;
    const auto& zeile = st.Nullstellen[static_cast<std::size_t>(i)];
    const int n = anzahl(zeile[0], 6);
    for (int j = 1; j <= n; ++j)
        if (std::abs(zeile[static_cast<std::size_t>(j)] - x) < 0.0001) return true;
    return false;
}

// Order of the first derivative from the second on that does not vanish at x; rows 2 and 3 are
// the analysis' zero sets, higher derivatives are linear or constant and evaluated.
int ersteNichtNull(const AnalysisState& st, double x, const std::string& typ, double& wert) {
    for (int k = 2; k <= 5; ++k) {
        const double v = fn(st, k, x);
        const bool null = k <= 3 ? istNullstelleVon(st, k, x, typ) : std::abs(v) < 1e-9;
        if (!null) {
            wert = v;
            return k;
        }
    }
    wert = 0;
    return 6;
}

// The kind of a critical point: an extremum or saddle where f' = 0, an inflection point where f''
// changes sign (the first non-vanishing derivative from f'' on has odd order).
char artVon(const AnalysisState& st, double x, const std::string& typ) {
    double wert = 0;
    const int k = ersteNichtNull(st, x, typ, wert);
    if (istNullstelleVon(st, 1, x, typ)) {
        if (k % 2 == 0) return wert < 0 ? 'H' : 'T';
        return 'S';
    }
    if (istNullstelleVon(st, 2, x, typ) && k % 2 == 1) return 'W';
    return 0;
}

} // namespace

std::vector<Sonderpunkt> Sonderpunkte(const AnalysisState& st) {
    std::vector<Sonderpunkt> punkte;
    const int n = anzahl(st.Kritisch[0], 24);
    for (int k = 1; k <= n; ++k) {
        Sonderpunkt p;
        p.x = st.Kritisch[static_cast<std::size_t>(k)];
        if (!std::isfinite(p.x)) continue;
        const std::string& typ = st.KTyp[static_cast<std::size_t>(k)];
        p.nullstelle = istNullstelleVon(st, 0, p.x, typ);
        p.y = p.nullstelle ? 0.0 : fn(st, 0, p.x); // a zero is 0 by knowledge, not rounding noise
        p.art = artVon(st, p.x, typ);
        p.buchstabe = std::string(1, static_cast<char>('A' + k));
        punkte.push_back(p);
    }
    // Zeros and the other kinds are named apart: "H = N₁" is a maximum and the first zero.
    std::vector<std::string> nullen, arten;
    for (const auto& p : punkte) {
        nullen.push_back(p.nullstelle ? "N" : "");
        arten.push_back(p.art != 0 ? std::string(1, p.art) : std::string());
    }
    const std::vector<std::string> n0 = Punktnamen(nullen);
    const std::vector<std::string> a = Punktnamen(arten);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        punkte[i].name = a[i];
        if (!a[i].empty() && !n0[i].empty()) punkte[i].name += " = ";
        punkte[i].name += n0[i];
    }
    return punkte;
}

std::vector<Sonderpunkt> Randpunkte(const AnalysisState& st) {
    const int n = anzahl(st.Kritisch[0], 24);
    std::vector<Sonderpunkt> r(2);
    r[0].x = st.xlinks;
    r[0].buchstabe = "A";
    r[1].x = st.xrechts;
    r[1].buchstabe = std::string(1, static_cast<char>('B' + n));
    for (auto& p : r) {
        p.y = fn(st, 0, p.x);
        p.randpunkt = true;
    }
    return r;
}

std::string MitKoordinaten(const std::string& name, double x, double y) {
    return name + "(" + ZahlText(x, 2) + " | " + ZahlText(y, 2) + ")";
}

} // namespace quadrova
