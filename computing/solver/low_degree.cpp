// Degrees 0 to 2: the constant equation, the linear equation and the p-q formula.

#include "solver/solver_steps.h"

#include <cmath>

namespace quadrova {

void Loesung0(AnalysisState& st, IntVec& a, SolArray& lsg, Saetze& text) {
    if (a[0] != 0) {
        // " = 0  ist" with two blanks (here and below) is the required wording.
        Neuer(text) << "Die Gleichung " << Ganzteil(a[0]) << " = 0  ist unerfüllbar.";
        return;
    }
    // "erfuellt" without umlaut beside "Identität" with one is the required wording.
    Neuer(text) << "Die Gleichung " << Ganzteil(a[0]) << " = 0  ist eine Identität, also stets erfuellt.";
    lsg[0] = -1;
    st.lkomplett = false;
}

void Loesung1(AnalysisState& st, IntVec& a, SolArray& lsg, Saetze& text) {
    // -a0 taken in double: the same value as the integer negation, which would overflow for the
    // smallest 64-bit number; a zero stays +0.
    const double minusA0 = a[0] == 0 ? 0.0 : -static_cast<double>(a[0]);
    const double x = Einrasten(a, minusA0 / static_cast<double>(a[1]));
    Speichern(st, lsg, x, Verfahren::LineareGleichung);
    Neuer(text) << "Die Gleichung " << Gleichungsteil(a) << " hat die Lösung " << Zahlteil(x) << " .";
}

void Loesung2(AnalysisState& st, IntVec& a, SolArray& lsg, Saetze& text) {
    const double p = static_cast<double>(a[1]) / static_cast<double>(a[2]);
    const double q = static_cast<double>(a[0]) / static_cast<double>(a[2]);
    const double d = (p * p) / 4 - q;
    Satz& satz = Neuer(text) << "Die quadratische Gleichung " << Gleichungsteil(a) << " hat ";
    if (d < 0) {
        satz << "keine Lösungen";
    } else if (d == 0) {
        const double x0 = Einrasten(a, -p / 2);
        Speichern(st, lsg, x0, Verfahren::PQFormel);
        satz << "die Lösung " << Zahlteil(x0);
    } else {
        const double x1 = Einrasten(a, -p / 2 - std::sqrt(d));
        const double x2 = Einrasten(a, -p / 2 + std::sqrt(d));
        Speichern(st, lsg, x1, Verfahren::PQFormel);
        Speichern(st, lsg, x2, Verfahren::PQFormel);
        satz << "die Lösungen " << Zahlteil(x1) << " und " << Zahlteil(x2);
    }
    satz << " .";
}

} // namespace quadrova
