/*
 * Resets an AnalysisState for a new run. It rewrites the fixed texts (power names, "^", line-feed
 * strings), clears flags, counters and messages, and zeroes entries 0..6 of each row 0..6 of Pnom
 * and Nullstellen.
 */
#include "solver/analysis_state.h"

namespace quadrova {

void init(AnalysisState& st) {
    st.x[0] = "1";
    st.x[1] = "x";
    for (int i = 2; i <= 6; ++i) st.x[i] = "x^" + std::to_string(i);
    st.hoch = "^";
    st.lkomplett = true;
    // leer[k] holds k line feeds, for k = 0..4.
    for (int i = 0; i <= 4; ++i) st.leer[i].assign(static_cast<std::size_t>(i), '\n');
    // Elements 21..30 of Kritisch survive a run on purpose: only the first 21 are reset.
    for (int i = 0; i <= 20; ++i) st.Kritisch[i] = 0;
    st.xlinks = 0;
    st.xrechts = 0;
    st.schulfern = false;
    st.wzaehler = 0;
    st.Ablehnungsgrund.clear();
    st.Kanonisch.clear();
    st.Meldungen.clear();
    for (int i = 0; i <= 6; ++i) {
        for (int j = 0; j <= 6; ++j) {
            st.Pnom[i][j] = 0;
            st.Nullstellen[i][j] = 0;
        }
    }
    st.SkizzeBereit = false;
}

} // namespace quadrova
