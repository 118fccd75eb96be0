#include "analysis/value_table.h"

#include "solver/calculus.h"
#include "analysis/critical_points.h"

namespace quadrova {

Wertetafel WerteErmitteln(const AnalysisState& st) {
    const int n = KritischAnzahl(st);
    Wertetafel w;
    const auto spalten = static_cast<std::size_t>(n) + 2;
    w.spalten.reserve(spalten);
    w.f.reserve(spalten);
    w.fStrich.reserve(spalten);
    w.fZweiStrich.reserve(spalten);
    // Where the type mark says f or f' vanishes, the value is 0 by what the report knows; the
    // computed value at a computed zero is rounding noise, large on steep curves.
    const auto spalte = [&](double x, bool fNull, bool fStrichNull, bool fZweiStrichNull) {
        w.spalten.push_back(x);
        w.f.push_back(fNull ? 0.0 : fn(st, 0, x));
        w.fStrich.push_back(fStrichNull ? 0.0 : fn(st, 1, x));
        w.fZweiStrich.push_back(fZweiStrichNull ? 0.0 : fn(st, 2, x));
    };
    spalte(st.xlinks, false, false, false);
    for (int k = 1; k <= n; ++k)
        spalte(st.Kritisch[k], IstMarkiert(st, k, 0), IstMarkiert(st, k, 1), IstMarkiert(st, k, 2));
    spalte(st.xrechts, false, false, false);
    return w;
}


} // namespace quadrova
