#pragma once
// School typography of the written solution: numbers as integers or reduced fractions with the
// minus sign "−", powers with superscripts, Roman numerals for the equations, sums of terms with a
// coefficient before a letter ("3a", "−b", "1/8·c") and the affine values of a solution family.

#include <gmpxx.h>

#include <string>
#include <vector>

namespace quadrova::steckbrief {

// "3", "−3/4", "0".
std::string Zahl(const mpq_class& q);

// The number for a machine: "3", "-3/4" (ASCII minus).
std::string ZahlAscii(const mpq_class& q);

// "I", "II", ... for n >= 1.
std::string Roemisch(int n);

// "x", "x²" ... "x⁵"; "" for the power 0.
std::string XPotenz(int p);

// "f", "f'", "f''" ... for the derivative of order k.
std::string Ableitung(int k);

// One summand: its coefficient and the letters it multiplies (may be empty: a plain number).
struct Summand {
    mpq_class faktor;
    std::string buchstaben;
};

// The sum with school signs: "8a + 4b − 2c + d", "−1/8·a", a lone "0" when every factor is 0.
std::string Summe(const std::vector<Summand>& summanden);

// A value that depends linearly on the parameters of a family: konstante + sum of anteil[j] * name[j].
struct Affin {
    mpq_class konstante;
    std::vector<mpq_class> anteil; // one per parameter
};

std::string AffinText(const Affin& w, const std::vector<std::string>& parameter);

// Whether the text of w is a single summand (no parentheses needed as a factor).
bool IstEinfach(const Affin& w);

} // namespace quadrova::steckbrief
