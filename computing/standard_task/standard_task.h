#pragma once
// "Standardaufgabe 1": the cubic f(x) = ax^3 + bx^2 + cx + d through P with zeros at A and B and an
// extremum at E, found by Cramer's rule with exact 4 x 4 determinants. The five numbers may be
// decimals ("1,5"): they are taken as the exact rationals they are.

#include <gmpxx.h>

#include <array>
#include <string>
#include <string_view>

namespace quadrova {

// The entries reach 3 * x^2 and x^3 for |x| up to 2^31, and the determinant's terms have degree six
// in the inputs, far beyond any fixed-width number: the matrices hold exact rationals.
using Matrix4 = std::array<std::array<mpq_class, 4>, 4>;

void MatrixKop(const Matrix4& quelle, Matrix4& ziel);

// Sign (-1, 0, +1) of (l - i)(l - j)(l - k)(k - j)(k - i)(j - i): 0 when two indices coincide,
// otherwise the sign of the permutation (i, j, k, l).
int vorz(int i, int j, int k, int l);

// Leibniz's formula over all 256 index tuples; only the 24 permutations contribute.
mpq_class det(const Matrix4& m);

// A field's text as its exact number (core/number_reading.h, no exponents), or the message that
// refuses it: "Der Wert von x_E ist keine Zahl: »x«", or BereichsMeldung beyond the 32-bit range.
struct Feldwert {
    mpq_class wert;
    std::string meldung; // not empty: refused
};
Feldwert FeldwertLesen(std::string_view name, std::string_view text);

struct Aufg1Eingabe {
    std::string xA, xB, xP, yP, xE; // the texts of the five fields
};

struct Aufg1Ergebnis {
    std::string meldung;           // when not empty: shown as a message box, nothing computed
    std::string text;              // otherwise the text of ErgebnisF
    std::array<double, 4> koeff{}; // a, b, c, d
    std::array<mpq_class, 4> exakt; // a, b, c, d exactly
};

inline constexpr std::string_view BereichsMeldung =
    "Bitte Zahlen im Bereich von -2147483648 bis 2147483647 eingeben";
inline constexpr std::string_view SingulaerMeldung = "Systemdeterminante darf nicht null sein";

// The rows f(x_P) = y_P, f(x_A) = 0, f(x_B) = 0, f'(x_E) = 0 over the columns a, b, c, d.
Matrix4 SystemMatrix(const mpq_class& xP, const mpq_class& xA, const mpq_class& xB, const mpq_class& xE);

Aufg1Ergebnis BerAufg1(const Aufg1Eingabe& eingabe);

} // namespace quadrova
