/*
 * Builds the optional extras of a report from the analysis state: a tangent line at each critical
 * point, for degree 3 the ratio Poly[2]/Poly[3], and the signed area pieces between neighbouring
 * zeros of f. ZusaetzeErmitteln calls these steps in that order. The area step calls Aufleiten
 * first so that Integral has the antiderivative. It then adds pieces above the axis into oberhalb
 * and subtracts pieces below into unterhalb.
 */
#include "analysis/extras.h"

#include "solver/calculus.h"
#include "core/int_helpers.h"
#include "analysis/critical_points.h"

#include <cmath>

namespace quadrova {

namespace {

std::vector<Tangente> TangentenErmitteln(const AnalysisState& st) {
    const int n = KritischAnzahl(st);
    std::vector<Tangente> t;
    t.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        // y = m x + b with m = f'(x0) and b = f(x0) - x0 m.
        Tangente g;
        // 65 is ASCII 'A', so the letters begin at 'B' for k = 1.
        g.buchstabe = static_cast<char>(65 + k);
        g.x = st.Kritisch[k];
        g.y = fn(st, 0, g.x);
        g.m = fn(st, 1, g.x);
        g.b = g.y - g.x * g.m;
        t.push_back(g);
    }
    return t;
}

double SchnittQ(const AnalysisState& st) {
    return static_cast<double>(st.Poly[2]) / static_cast<double>(st.Poly[3]);
}

// Between two neighbouring zeros f keeps its sign; the value at the midpoint tells which.
void FlaechenErmitteln(AnalysisState& st, Zusaetze& z) {
    Aufleiten(st);
    const SolArray& nst = st.Nullstellen[0];
    const int g = static_cast<int>(Anzahl(nst));
    // The zeros are 1-based, so g zeros give g − 1 stretches; with fewer than two zeros no area is
    // recorded.
    for (int j = 1; j <= g - 1; ++j) {
        Flaechenstueck s;
        s.x1 = nst[j];
        s.x2 = nst[j + 1];
        s.oberhalb = fn(st, 0, (s.x1 + s.x2) / 2) > 0;
        s.integral = Integral(st, s.x1, s.x2);
        if (s.oberhalb) {
            z.oberhalb = z.oberhalb + s.integral;
        } else {
            z.unterhalb = z.unterhalb - s.integral;
        }
        z.flaechen.push_back(s);
    }
}

} // namespace

Zusaetze ZusaetzeErmitteln(AnalysisState& st) {
    Zusaetze z;
    z.tangenten = TangentenErmitteln(st);
    if (st.PGrad == 3) z.tangentenschnittQ = SchnittQ(st);
    FlaechenErmitteln(st, z);
    return z;
}

} // namespace quadrova
