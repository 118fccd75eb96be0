// Cubic equations, and the two reduction procedures that the cubic, quartic and quintic solvers
// share: the zero-factor step (factor out x) and the divisor step (divide off an integer zero).
// Their variants differ only in texts, a shift bound and the next solver, so one table drives them.

#include "core/int_helpers.h"
#include "solver/solver_steps.h"
#include "solver/state_helpers.h"

#include <array>
#include <cmath>

namespace quadrova {

namespace {

struct Variante {
    int schiebegrenze; // the zero-factor step shifts a(0..schiebegrenze) down by one place
    const char* divisionssatz;
    const char* fehlersatz;
};

constexpr const char* kDivisionKurz = "Polynomdivision reduziert auf die Gleichung: ";
// The two blanks before "auf" in the quartic and quintic variant are the required wording.
constexpr const char* kDivisionLang = "Polynomdivision reduziert  auf die Gleichung: ";
constexpr const char* kFehlerDie =
    "Die letzte Gleichung hat keine ganzzahlige Lösung und ist mit den schulisch "
    "üblichen Mitteln nicht zu lösen.";
constexpr const char* kFehlerDiese = "Diese letzte Gleichung hat keine ganzzahlige Lösung und ist mit den "
                                     "schulisch üblichen Mitteln nicht zu lösen.";

// Indexed by the degree 3, 4, 5.
constexpr std::array<Variante, 6> kVarianten = {{
    {},
    {},
    {},
    {3, kDivisionKurz, kFehlerDie},
    {3, kDivisionLang, kFehlerDiese},
    {4, kDivisionLang, kFehlerDiese},
}};

// The divisor step gives up without a search when the integers would outgrow what it can list.
void ZuGross(AnalysisState& st, const IntVec& a, Saetze& text) {
    Neuer(text) << "Die Gleichung " << Gleichungsteil(a)
                << " hat zu große Koeffizienten für eine Suche nach ganzzahligen Lösungen mit schulischen Mitteln.";
    st.lkomplett = false;
}

// a3 x^3 + a0 = 0 has the single real solution x = -cbrt(a0 / a3).
void ReineKubische(AnalysisState& st, IntVec& a, SolArray& lsg, Saetze& text) {
    const double q = static_cast<double>(a[0]) / static_cast<double>(a[3]);
    double r = std::exp(std::log(std::fabs(q)) / 3);
    if (q > 0) r = -r;
    r = Einrasten(a, r);
    // "  hat" with two blanks is the required wording (pinned by the golden files).
    Neuer(text) << "Die Gleichung " << Gleichungsteil(a) << "  hat " << Zahlteil(r) << " als einzige Lösung.";
    Speichern(st, lsg, r, Verfahren::ReineGleichung);
}

} // namespace

void Nullfaktorschritt(AnalysisState& st, int d, IntVec& a, SolArray& lsg, Saetze& text) {
    const Variante& v = kVarianten[static_cast<std::size_t>(d)];
    Neuer(text) << "Die Gleichung " << Gleichungsteil(a)
                << " hat erkennbar 0 als Lösung und ist durch (ggf. mehrfaches) Ausklammern von " << Potenzteil(1)
                << " zu vereinfachen.";
    Speichern(st, lsg, 0, Verfahren::AusklammernVonX);
    // Stage s divides by x once more, clears a(d - s + 1) and leaves an equation of degree d - s.
    for (int stufe = 1; stufe <= d - 1; ++stufe) {
        for (int i = 0; i <= v.schiebegrenze; ++i)
            a[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i) + 1];
        a[static_cast<std::size_t>(d - stufe) + 1] = 0;
        if (a[0] != 0 || stufe == d - 1) {
            const Vorstufe schritt(st, Verfahren::AusklammernVonX);
            LoeserFuerGrad(d - stufe)(st, a, lsg, text);
            return;
        }
    }
}

void Teilerschritt(AnalysisState& st, int d, IntVec& a, SolArray& lsg, Saetze& text) {
    const Variante& v = kVarianten[static_cast<std::size_t>(d)];
    if (!ImSchulbereich(a)) return ZuGross(st, a, text);
    // The integer zeros of a are those of a / g, so the divisors of the reduced absolute term are shown.
    const std::int64_t g = FeldGgT(a);
    std::int64_t a0 = a[0];
    if (g > 1) a0 = a[0] / g;
    if (a0 > kTeilerGrenze || a0 < -kTeilerGrenze) return ZuGross(st, a, text);

    std::int64_t r = 0;
    const bool gefunden = FindeGanzzNullstelle(st, a, r);
    IntVec quotient{};
    if (gefunden && !PolyDiv(a, r, quotient)) return ZuGross(st, a, text);

    Satz& teiler = Neuer(text) << "In der Gleichung " << Gleichungsteil(a) << " hat das absolute Glied";
    if (g > 1) teiler << " nach Ausklammern von " << Ganzteil(g);
    teiler << " die Teilermenge " << Teilermenge(st, a0) << ".";
    if (!gefunden) {
        Neuer(text) << v.fehlersatz;
        st.lkomplett = false;
        return;
    }
    Speichern(st, lsg, static_cast<double>(r), Verfahren::Teilersuche);
    Satz& fund = Neuer(text) << "Mit " << Potenzteil(1) << " = " << Ganzteil(r)
                             << " findet man eine ganzzahlige Nullstelle, man kann also (" << Potenzteil(1);
    if (r < 1)
        fund << " + " << Ganzteil(-r);
    else
        fund << " " << Minusteil() << " " << Ganzteil(r);
    fund << ") ausklammern.";
    Neuer(text) << v.divisionssatz << Gleichungsteil(quotient) << " .";
    const Vorstufe schritt(st, Verfahren::Polynomdivision);
    LoeserFuerGrad(d - 1)(st, quotient, lsg, text);
}

int Typ3(AnalysisState& st, const IntVec& a) {
    if (a[3] == 0) {
        Fehler(st, "Typ3");
        return 0;
    }
    return a[1] == 0 && a[2] == 0 ? 5 : 6;
}

void Loesung3(AnalysisState& st, IntVec& a, SolArray& lsg, Saetze& text) {
    if (a[0] == 0) return Nullfaktorschritt(st, 3, a, lsg, text);
    switch (Typ3(st, a)) {
    case 5:
        ReineKubische(st, a, lsg, text);
        break;
    case 6:
        Teilerschritt(st, 3, a, lsg, text);
        break;
    default:
        break;
    }
}

} // namespace quadrova
