// The entry point of the school solver: dispatch by degree, sorting, and the closing sentence that
// tells whether the solution set is complete.

#include "solver/school_solver.h"

#include "core/int_helpers.h"
#include "solver/solver_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quadrova {

namespace {

// After sorting (and dropping near-equal members) each remaining solution takes the way of the
// first not yet used value it was before; values are compared exactly, NaN matching NaN.
void WegeZuordnen(AnalysisState& st, const SolArray& vorher, const std::array<Fundweg, 7>& wege,
                  const SolArray& nachher) {
    std::array<bool, 7> benutzt{};
    for (std::size_t j = 1; j <= Anzahl(nachher); ++j) {
        for (std::size_t k = 1; k <= Anzahl(vorher); ++k) {
            const bool gleich = vorher[k] == nachher[j] || (std::isnan(vorher[k]) && std::isnan(nachher[j]));
            if (!benutzt[k] && gleich) {
                benutzt[k] = true;
                st.LsgWeg[j] = wege[k];
                break;
            }
        }
    }
}

} // namespace

Loeser LoeserFuerGrad(int d) {
    static constexpr std::array<Loeser, 6> kNachGrad = {Loesung0, Loesung1, Loesung2,
                                                        Loesung3, Loesung4, Loesung5};
    return d >= 1 && d <= 5 ? kNachGrad[static_cast<std::size_t>(d)] : Loesung0;
}

void Loesung012345(AnalysisState& st, IntVec& a, SolArray& lsg, Saetze& text) {
    for (int i = 0; i <= 5; ++i) lsg[static_cast<std::size_t>(i)] = 0;
    st.lkomplett = true;
    st.Vorstufen.vorstufenAnzahl = 0;
    LoeserFuerGrad(Grad(a))(st, a, lsg, text);
    const SolArray gefunden = lsg;
    const std::array<Fundweg, 7> wege = st.LsgWeg;
    FeldOrdnen(lsg);
    WegeZuordnen(st, gefunden, wege, lsg);

    if (st.lkomplett) {
        Neuer(text) << "Lösungsmenge ist also " << Mengenteil(lsg) << " .";
    } else if (lsg[0] == 0) {
        Neuer(text) << "Die Lösungsmenge kann also mit schulischen Mitteln nicht bestimmt werden .";
        st.schulfern = true;
    } else if (lsg[0] == -1) {
        Neuer(text) << "Alle reellen Zahlen sind Lösungen.";
    } else {
        Neuer(text) << "Eine Teilmenge der Lösungsmenge ist also " << Mengenteil(lsg) << " .";
        st.schulfern = true;
    }
}

} // namespace quadrova
