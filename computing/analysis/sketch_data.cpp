/*
 * Turns a finished report into sketch data. Derivative coefficients become doubles, the term is
 * printed, and the interval and ranges are copied from the working state. Then the boundary points
 * are added, and one point per critical point is taken from the description with its kind, its
 * letter and, with extras, its tangent slope. SchulnamenGeben runs last and names each point from
 * its kind.
 */
#include "analysis/sketch_data.h"

#include "core/point_names.h"
#include "core/term_printing.h"

#include <cmath>

namespace quadrova {

namespace {

Skizzenpunkt Randpunkt(const Beschreibungspunkt& b) {
    Skizzenpunkt p;
    p.x = b.x;
    p.y = b.y;
    p.buchstabe = b.buchstabe;
    return p;
}

} // namespace

void SchulnamenGeben(std::vector<Skizzenpunkt>& punkte) {
    // Zeros and the other kinds are counted apart: "H = N₁" is a maximum and the first zero.
    std::vector<std::string> nullen, arten;
    for (const auto& p : punkte) {
        nullen.push_back(IstNullpunkt(p.art) ? "N" : "");
        const char c = Artbuchstabe(p.art);
        arten.push_back(c != 0 ? std::string(1, c) : std::string());
    }
    // The loop below indexes both name lists by i, so each list holds one entry per point, empty
    // where the point lacks that kind.
    const std::vector<std::string> n0 = Punktnamen(nullen);
    const std::vector<std::string> n1 = Punktnamen(arten);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        std::string& name = punkte[i].name;
        name = n1[i];
        // The separator appears only when both names exist: "H" and "N₁" give "H = N₁", while a
        // point that is only a zero gets "N₁".
        if (!n1[i].empty() && !n0[i].empty()) name += " = ";
        name += n0[i];
    }
}

Skizzendaten SkizzendatenErmitteln(const AnalysisState& st, const Analyseergebnis& r) {
    Skizzendaten d;
    for (std::size_t i = 0; i < d.ableitungen.size(); ++i)
        for (const std::int64_t c : r.ableitungen[i]) d.ableitungen[i].push_back(static_cast<double>(c));
    d.funktion = Koeff2Term(r.f);
    d.xlinks = st.xlinks;
    d.xrechts = st.xrechts;
    d.xmin = st.xmin;
    d.xmax = st.xmax;
    d.minf = st.minf;
    d.maxf = st.maxf;
    d.erwminf = st.erwminf;
    d.erwmaxf = st.erwmaxf;
    // Without an evaluation the sketch keeps only the term and the ranges, with no points and no
    // areas.
    if (!r.auswertung) return d;
    const Auswertung& a = *r.auswertung;
    const Verlaufsbeschreibung& v = a.beschreibung;
    d.anfang = Randpunkt(v.anfang);
    d.ende = Randpunkt(v.ende);
    // Critical point k is inner point k of the description, which knows its kind, value and letter.
    for (std::size_t k = 0; k < a.kritisch.stellen.size() && k < v.punkte.size(); ++k) {
        const Beschreibungspunkt& b = v.punkte[k];
        // A point with a non-finite x is skipped, so d.punkte can be shorter than the critical
        // point list, while the tangent lookup still uses k.
        if (!std::isfinite(b.x)) continue;
        Skizzenpunkt p;
        p.x = b.x;
        p.y = b.y;
        p.art = a.kritisch.stellen[k].art;
        p.buchstabe = b.buchstabe;
        if (a.extras && k < a.extras->tangenten.size()) p.steigung = a.extras->tangenten[k].m;
        d.punkte.push_back(p);
    }
    d.extras = a.extras.has_value();
    if (a.extras) d.flaechen = a.extras->flaechen;
    SchulnamenGeben(d.punkte);
    return d;
}

} // namespace quadrova
