/*
 * Runs one curve analysis. It reads the term into a working state, falls back to the school reader
 * when the classic reader refuses, and solves f = 0 up to f''' = 0 with school methods. It then
 * either completes the report or leaves the approximation question open. The overloads that take a
 * term create a fresh state and keep it in the result only when the term was read, so that
 * Fortsetzen and Start2 go on with that same state.
 */
#include "analysis/analysis_with_state.h"

#include "analysis/approximation.h"

#include "solver/calculus.h"
#include "core/int_helpers.h"
#include "core/number_text.h"
#include "core/set_format.h"
#include "core/term_parser.h"
#include "analysis/expanded_term.h"
#include "analysis/report_completion.h"
#include "solver/school_solver.h"
#include "solver/term_input.h"
#include "solver/state_helpers.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace quadrova {

namespace {

// Element 0 of lsg is -1 for the equation 0 = 0. The values are counted from element 1, and LsgWeg
// holds each value's way at the same index.
Nullstellenmenge Schulmenge(const AnalysisState& st, const SolArray& lsg) {
    Nullstellenmenge m;
    m.alleReellen = lsg[0] == -1;
    m.vollstaendig = st.lkomplett || m.alleReellen;
    for (std::size_t j = 1; j <= Anzahl(lsg); ++j) {
        m.werte.push_back(lsg[j]);
        m.wege.push_back(st.LsgWeg[j]);
    }
    return m;
}

} // namespace

Analyseergebnis Analysieren(AnalysisState& st, std::string_view term, const Analyseoptionen& optionen) {
    Analyseergebnis r;
    SolArray lsg{};
    init(st);
    st.ExtrasAktiviert = optionen.extras;
    bool ok = true;
    Einlesen(st, std::string(term), ok);
    r.kanonisch = st.Kanonisch;
    // A term the classic reader could not read (it writes no canonical form then) may be school
    // notation; a classic term of the wrong degree is a parabola for the textbook discussion, or
    // keeps the classic rejection.
    if (!ok) {
        // A non-empty canonical form means the classic reader got the coefficients. Its reason is
        // saved here because the school reader then works on the same state.
        const bool klassischGelesen = !st.Kanonisch.empty();
        const std::string klassischerGrund = st.Ablehnungsgrund;
        switch (Ausmultiplizieren(st, term, r, optionen.extras)) {
        case Lesart::Klassisch:
            // A classic reading counts only when the classic reader had failed to read the term
            // itself. Otherwise its own rejection stands.
            ok = !klassischGelesen;
            break;
        case Lesart::Lehrbuch:
            r.kanonisch.clear();
            return r;
        case Lesart::Abgelehnt:
            break;
        }
        if (!ok) {
            if (klassischGelesen) {
                // The partly filled result is discarded, so that only kanonisch and ablehnung
                // remain set.
                r = Analyseergebnis{};
                r.kanonisch = st.Kanonisch;
                r.ablehnung = klassischerGrund;
            }
            return r;
        }
    }
    Ableiten(st);
    r.eingelesen = true;
    r.f = st.Poly;
    r.grad = st.PGrad;

    // Rows 0 to 3 are f to f''', each rounded to whole coefficients up to x^6. Lsg2Nullst records
    // row i's zeros in the state before the zero set is copied.
    for (std::size_t i = 0; i <= 3; ++i) {
        IntVec& zeile = r.ableitungen[i];
        for (std::size_t j = 0; j <= 6; ++j) zeile[j] = RundeGanz(st.Pnom[i][j]);
        // The solver shifts its row in place when it factors out x: it works on a copy.
        IntVec arbeitszeile = zeile;
        r.schulweg[i].saetze.clear();
        Loesung012345(st, arbeitszeile, lsg, r.schulweg[i].saetze);
        Lsg2Nullst(st, static_cast<int>(i), lsg);
        r.schulweg[i].menge = Schulmenge(st, lsg);
    }
    r.schulfern = st.schulfern;
    r.weg = st.schulfern ? Berichtsweg::SchulwegUnvollstaendig : Berichtsweg::Schulweg;
    if (st.schulfern)
        r.frageOffen = true;
    else
        SchulwegAbschliessen(st, r);
    r.meldungen = st.Meldungen;
    if (optionen.exakt) SchemaErgaenzen(r);
    return r;
}

// frageOffen is cleared first, so a second call does nothing. Declining still refreshes the
// messages.
void Fortsetzen(AnalysisState& st, Analyseergebnis& r, bool naeherungGewuenscht) {
    if (!r.frageOffen) return;
    r.frageOffen = false;
    if (naeherungGewuenscht) NaeherungDurchfuehren(st, r);
    r.meldungen = st.Meldungen;
}

Analyseergebnis Analysieren(std::string_view term, const Analyseoptionen& optionen) {
    auto st = std::make_shared<AnalysisState>();
    Analyseergebnis r = Analysieren(*st, term, optionen);
    // A rejected term keeps no state, so Fortsetzen and Start2 do nothing for it.
    if (r.eingelesen) r.arbeitsspeicher = std::move(st);
    return r;
}

void Fortsetzen(Analyseergebnis& r, bool naeherungGewuenscht) {
    if (r.arbeitsspeicher) Fortsetzen(*r.arbeitsspeicher, r, naeherungGewuenscht);
}

void Start2(Analyseergebnis& r) {
    if (r.eingelesen && r.arbeitsspeicher) Start2(*r.arbeitsspeicher, r);
}

} // namespace quadrova
