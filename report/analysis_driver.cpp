#include "report/analysis_driver.h"

#include "core/calculus.h"
#include "core/number_text.h"
#include "core/set_format.h"
#include "core/term_parser.h"
#include "report/classic_text.h"
#include "report/report_completion.h"
#include "solver/school_solver.h"

#include <algorithm>
#include <cmath>

namespace quadrova {

namespace {

// The solver's sentences: each starts with a line feed of its own (the renderer puts it back), so
// the text is split at its line feeds.
std::vector<std::string> Saetze(const std::string& text) {
    std::vector<std::string> zeilen;
    if (text.empty()) return zeilen;
    std::size_t anfang = text.starts_with('\n') ? 1 : 0;
    for (;;) {
        const std::size_t ende = text.find('\n', anfang);
        zeilen.push_back(text.substr(anfang, ende - anfang));
        if (ende == std::string::npos) return zeilen;
        anfang = ende + 1;
    }
}

Nullstellenmenge Schulmenge(const AnalysisState& st, const SolArray& lsg) {
    Nullstellenmenge m;
    m.alleReellen = lsg[0] == -1;
    m.vollstaendig = st.lkomplett || m.alleReellen;
    const double c = std::floor(lsg[0]);
    const auto n = c > 0 ? static_cast<std::size_t>(std::min(c, 6.0)) : std::size_t{0};
    for (std::size_t j = 1; j <= n; ++j) {
        m.werte.push_back(lsg[j]);
        m.wege.push_back(st.LsgWeg[j]);
    }
    return m;
}

} // namespace

void Start(AnalysisState& st, Surface& ui) {
    Analyseergebnis r;
    Start(st, ui, r);
}

void Start(AnalysisState& st, Surface& ui, Analyseergebnis& r) {
    r = {};
    SolArray lsg{};
    init(st);
    ui.setAusgabeText("");
    bool ok = true;
    Einlesen(st, ui, ok);
    if (!ok) {
        // The field keeps the text (as typed, or canonical after a degree error) to be corrected.
        ui.setAusgabeText("");
        ui.eingabeAblehnen(st.Ablehnungsgrund);
        return;
    }
    Ableiten(st);
    r.eingelesen = true;
    r.f = st.Poly;
    r.grad = st.PGrad;

    for (std::size_t i = 0; i <= 3; ++i) {
        IntVec& zeile = r.ableitungen[i];
        for (std::size_t j = 0; j <= 6; ++j) zeile[j] = RundeGanz(st.Pnom[i][j]);
        // The solver shifts its row in place when it factors out x: it works on a copy.
        IntVec arbeitszeile = zeile;
        std::string saetze;
        Loesung012345(st, ui, arbeitszeile, lsg, saetze);
        Lsg2Nullst(st, static_cast<int>(i), lsg);
        r.schulweg[i].menge = Schulmenge(st, lsg);
        r.schulweg[i].saetze = Saetze(saetze);
    }
    r.weg = st.schulfern ? Berichtsweg::SchulwegUnvollstaendig : Berichtsweg::Schulweg;
    st.Gelaber = Schulteil(r);

    if (!st.schulfern) {
        SchulwegAbschliessen(st, ui, r);
        return;
    }
    ui.setAusgabeText(KlassischerText(r));
    NaeherungAnbieten(st, ui, r);
}

} // namespace quadrova
