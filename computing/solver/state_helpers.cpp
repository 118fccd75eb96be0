/*
 * Fills the state's shared Sammelfeld with divisor lists, copies a solution row into Nullstellen
 * and queues internal-error messages. Teilermenge reads Sammelfeld right after filling it, so any
 * later divisor call replaces that list.
 */
#include "solver/state_helpers.h"

#include "core/int_helpers.h"

namespace quadrova {

bool TeilerDesBetrags(AnalysisState& st, std::int64_t a) {
    return PositiveTeiler(a, st.Sammelfeld);
}

bool TeilerBestimmung(AnalysisState& st, std::int64_t n) {
    // A non-positive n leaves an empty counted list and still reports success.
    if (n <= 0) {
        st.Sammelfeld[0] = 0;
        return true;
    }
    return TeilerDesBetrags(st, n);
}

Satzteil Teilermenge(AnalysisState& st, std::int64_t a) {
    if (a == 0) {
        Satzteil t;
        t.wort = "ganz Z";
        return t;
    }
    TeilerDesBetrags(st, a);
    return Mengenteil(st.Sammelfeld);
}

void Lsg2Nullst(AnalysisState& st, int i, const SolArray& a) {
    st.Nullstellen.at(static_cast<std::size_t>(i)) = a;
}

void Fehler(AnalysisState& st, const std::string& s) {
    st.Meldungen.push_back("Schwerer Fehler in der Prozedur " + s);
}

} // namespace quadrova
