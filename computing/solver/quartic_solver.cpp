// Quartic equations: the pure quartic with equal or opposite signs, the biquadratic equation, and
// the general quartic through the divisor step.

#include "core/int_helpers.h"
#include "core/number_text.h"
#include "core/term_printing.h"
#include "solver/solver_steps.h"
#include "solver/state_helpers.h"

#include <algorithm>
#include <cmath>

namespace quadrova {

namespace {


// The whole square root of n when n is a perfect square, otherwise -1.
std::int64_t ganzeWurzel(std::uint64_t n) {
    auto k = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    // The double root may be off by one either way for n beyond 2^52; comparing k with n / k
    // instead of k * k with n keeps every step inside 64 bits.
    while (k > 0 && k > n / k) --k;
    while (k + 1 <= n / (k + 1)) ++k;
    return k * k == n ? static_cast<std::int64_t>(k) : -1;
}

} // namespace

int Typ4(AnalysisState& st, const IntVec& a) {
    if (a[4] == 0) {
        Fehler(st, "Typ4");
        return 0;
    }
    if (a[1] == 0 && a[2] == 0 && a[3] == 0) {
        // Only the sign of a(0) * a(4) matters, so the signs are compared instead of multiplied.
        return signum(static_cast<double>(a[0])) * signum(static_cast<double>(a[4])) > 0 ? 1 : 2;
    }
    if (a[1] == 0 && a[3] == 0) return 3;
    return 4;
}

void Loesung4(AnalysisState& st, IntVec& a, SolArray& lsg, Saetze& text) {
    if (a[0] == 0) return Nullfaktorschritt(st, 4, a, lsg, text);
    switch (Typ4(st, a)) {
    case 1:
        // The two blanks before "kann" are the required wording (pinned by the golden files).
        Neuer(text) << "Die Gleichung " << Gleichungsteil(a)
                    << "  kann keine Lösung haben, da der Ausdruck links vom Gleichheitszeichen stets positiv ist.";
        break;
    case 2:
        Loesung42(st, a, lsg, text);
        break;
    case 3:
        Loesung43(st, a, lsg, text);
        break;
    case 4:
        Teilerschritt(st, 4, a, lsg, text);
        break;
    default:
        break;
    }
}

// a4 x^4 + a0 with opposite signs is (s4 x^2 + s0)(s4 x^2 - s0), s4 = sqrt|a4|, s0 = sqrt|a0|; only
// the second factor has zeros, x = +-sqrt(s0 / s4).
void Loesung42(AnalysisState& st, IntVec& a, SolArray& lsg, Saetze& text) {
    const double s4 = std::sqrt(std::fabs(static_cast<double>(a[4])));
    const double s0 = std::sqrt(std::fabs(static_cast<double>(a[0])));
    const double r = Einrasten(a, std::sqrt(s0 / s4));
    const double minusR = Einrasten(a, -r);
    Neuer(text) << "Faktorzerlegung der linken Seite von " << Gleichungsteil(a)
                << " nach der 3. binomischen Formel führt zu";
    // A whole root prints as an integer (none for 1); otherwise the factor shows the root itself.
    const std::int64_t w4 = ganzeWurzel(betrag(a[4]));
    Satz& zerlegung = Neuer(text);
    auto faktor = [&](bool plus) {
        zerlegung << "(";
        if (w4 < 0) zerlegung << Zahlteil(s4);
        else if (w4 != 1) zerlegung << Ganzteil(w4);
        zerlegung << Potenzteil(2) << " ";
        if (plus) zerlegung << "+";
        else zerlegung << Minusteil();
        zerlegung << " " << Zahlteil(s0) << ")";
    };
    faktor(true);
    zerlegung << " * ";
    faktor(false);
    zerlegung << " = 0  mit den Lösungen " << Zahlteil(minusR) << " und " << Zahlteil(r) << " .";
    Speichern(st, lsg, minusR, Verfahren::DritteBinomischeFormel);
    Speichern(st, lsg, r, Verfahren::DritteBinomischeFormel);
}

// a4 x^4 + a2 x^2 + a0 = 0: z = x^2 turns it into a quadratic in z; every positive z gives +-sqrt(z).
void Loesung43(AnalysisState& st, IntVec& a, SolArray& lsg, Saetze& text) {
    const double p = static_cast<double>(a[2]) / static_cast<double>(a[4]);
    const double q = static_cast<double>(a[0]) / static_cast<double>(a[4]);
    const double d = (p * p) / 4 - q;
    Neuer(text) << Gleichungsteil(a) << " ist eine biquadratische Gleichung mit der Diskriminante "
                << Zahlteil(d) << " .";
    // The sentence is written into by its position: a new one moves the earlier ones.
    auto zeile = [&text]() -> Satz& { return text.back(); };
    auto paar = [&](bool neueZeile, std::string_view einleitung, double z) {
        const double r = Einrasten(a, std::sqrt(z));
        const double minusR = Einrasten(a, -r);
        if (neueZeile) Neuer(text);
        zeile() << einleitung << Zahlteil(minusR) << " und " << Zahlteil(r);
        Speichern(st, lsg, minusR, Verfahren::BiquadratischeSubstitution);
        Speichern(st, lsg, r, Verfahren::BiquadratischeSubstitution);
    };
    if (d < 0) {
        Neuer(text) << "Sie hat daher keine Lösungen";
    } else if (d == 0) {
        const double z0 = -p / 2;
        Neuer(text) << "Sie reduziert sich daher auf " << Potenzteil(2) << " = " << Zahlteil(z0);
        if (p < 0) {
            paar(false, "   mit den Lösungen ", -p / 2);
        } else {
            zeile() << " und hat somit keine Lösungen";
        }
    } else {
        // The root of the larger size without cancellation, the other by Vieta (z1 z2 = q): the
        // plain formula subtracts two nearly equal numbers when |p| is large against q, and the
        // small root loses most of its digits.
        const double gross = p > 0 ? -p / 2 - std::sqrt(d) : -p / 2 + std::sqrt(d);
        const double klein = q / gross;
        const double z1 = std::min(gross, klein);
        const double z2 = std::max(gross, klein);
        // "  oder   " with two and three blanks is the required wording (pinned by the golden files).
        Neuer(text) << "Sie reduziert sich daher auf " << Potenzteil(2) << " = " << Zahlteil(z1) << "  oder   "
                    << Potenzteil(2) << " = " << Zahlteil(z2);
        if (z2 > 0) paar(true, "mit den Lösungen ", z2);
        if (z1 > 0) paar(true, "sowie ", z1);
        zeile() << " .";
    }
}

} // namespace quadrova
