#include "analysis/sign_table.h"

#include "solver/calculus.h"
#include "core/int_helpers.h"
#include "analysis/critical_points.h"

namespace quadrova {

Vorzeichentafel VorzeichenErmitteln(const AnalysisState& st) {
    const int n = KritischAnzahl(st);
    Vorzeichentafel v;
    v.spalten.reserve(static_cast<std::size_t>(n) + 2);
    v.spalten.push_back(st.xlinks);
    for (int k = 1; k <= n; ++k) v.spalten.push_back(st.Kritisch[k]);
    v.spalten.push_back(st.xrechts);
    const std::size_t letzte = v.spalten.size() - 1;
    for (int i = 0; i <= 2; ++i) {
        auto& stellen = v.anStellen[static_cast<std::size_t>(i)];
        auto& strecken = v.aufStrecken[static_cast<std::size_t>(i)];
        stellen.resize(v.spalten.size());
        // A known zero gives the zero cell without evaluating: the computed value of an irrational
        // zero is only near 0, and its sign means nothing.
        for (std::size_t c = 0; c <= letzte; ++c) {
            const bool innen = c > 0 && c < letzte;
            stellen[c] = innen && IstMarkiert(st, static_cast<int>(c), i) ? 0 : signum(fn(st, i, v.spalten[c]));
        }
        // No zero of f, f', f'' lies strictly between two columns: the middle shows the stretch's sign.
        strecken.resize(letzte);
        for (std::size_t c = 0; c < letzte; ++c)
            strecken[c] = signum(fn(st, i, (v.spalten[c] + v.spalten[c + 1]) / 2));
    }
    return v;
}

} // namespace quadrova
