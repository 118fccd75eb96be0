#pragma once
// The Steckbrief task from conditions to the polynomial: the general polynomial of the chosen
// degree with the coefficients a, b, c, ... as the unknowns, one linear equation per condition,
// the exact solution of the system, the probe of the point kinds, and the written solution.

#include "steckbrief/conditions.h"
#include "steckbrief/linear_system.h"

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <vector>

namespace quadrova::steckbrief {

struct Aufgabe {
    int grad = 3; // kMinGrad ... kMaxGrad
    std::vector<Bedingung> bedingungen;
};

// The hand-over to the curve analysis, which takes whole coefficients and degrees 3 to 5.
struct Uebergabe {
    bool moeglich = false;
    std::string term;    // for the analysis' input field, "-x^3+3x^2"
    mpz_class faktor{1}; // the stretch: the least common multiple of the denominators
    std::string hinweis; // said when the factor is not 1
    std::string grund;   // why there is no hand-over
};

struct Ergebnis {
    Loesbarkeit art = Loesbarkeit::Keine;
    std::vector<mpq_class> koeffizienten; // Eindeutig only: lowest power first
    std::vector<Affin> schar;             // Unendlich only: the coefficients, lowest power first,
    std::vector<std::string> parameter;   // in terms of these parameters
    bool probe = false;                   // Eindeutig and every point kind confirmed
    std::string text;                     // the written solution
    Uebergabe uebergabe;
};

Ergebnis Loesen(const Aufgabe& a);

// A task as typed: the degree and the lines of conditions. Without a result when a line is
// unreadable, when there is no condition or the degree is out of range; then fehler says why.
struct Lauf {
    std::vector<std::string> fehler;
    std::optional<Ergebnis> ergebnis;
};
Lauf Loesen(int grad, std::string_view bedingungen);

// The value of the k-th derivative of the polynomial (coefficients lowest power first) at x.
mpq_class AbleitungsWert(const std::vector<mpq_class>& koeff, int k, const mpq_class& x);

// "−x³ + 3x²" (coefficients lowest power first).
std::string PolynomText(const std::vector<mpq_class>& koeff);

// The probe of the point kinds H, T, E, W and S of the task for f (coefficients lowest power first):
// one line per condition of such a kind; true when every one is confirmed.
bool Probe(const Aufgabe& a, const std::vector<mpq_class>& koeff, std::string& text);

// The hand-over of f (coefficients lowest power first) to the curve analysis.
Uebergabe UebergabeFuer(const std::vector<mpq_class>& koeff);

} // namespace quadrova::steckbrief
