#pragma once
// Exact polynomials in the typography of the school book: "1/4x⁴ − 2x²", "(x − 2)²(x + 1)",
// fractions with a slash, exponents as superscripts, U+2212 as minus. The school-notation reader
// (core/school_term.h) reads every such text back to the same polynomial.

#include "core/exact/rational_polynomial.h"
#include "core/school_term.h"

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace quadrova {

// "−1/3", "4"
std::string SchulZahl(const mpq_class& q);
// "x⁴ − 8x²", "−1/3x³ + 3x", "0" for the zero polynomial; in another letter for a substitution.
std::string SchulPolynom(const exact::RationalesPolynom& p, std::string_view variable = "x");
// The product without its constant: "(x − 2)²(x + 1)", "x(x − 3)²".
std::string SchulFaktoren(const SchulFaktorisierung& f);
// The exponent as superscript digits: 12 -> "¹²".
std::string Hochgestellt(unsigned n);

} // namespace quadrova
