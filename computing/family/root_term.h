#pragma once
// Values a + b·√w with a, b rational functions of the parameter and w a polynomial in it: the
// zeros that the p-q formula gives over ℚ(t), and everything computed from them. Arithmetic
// reduces with (√w)² = w, so a formula substituted into its equation gives exactly 0 when it
// satisfies it identically in t.

#include "core/exact/parameter_term.h"

#include <optional>
#include <string>

namespace quadrova::schar {

struct Wurzelterm {
    exact::Scharterm a, b; // free of x
    exact::Scharterm w = exact::Scharterm::Zahl(1);

    static Wurzelterm Rational(exact::Scharterm a);
    bool IstNull() const { return a.IstNull() && b.IstNull(); }
    bool HatWurzel() const { return !b.IstNull(); }

    friend Wurzelterm operator+(const Wurzelterm& p, const Wurzelterm& q);
    friend Wurzelterm operator-(const Wurzelterm& p, const Wurzelterm& q);
    friend Wurzelterm operator*(const Wurzelterm& p, const Wurzelterm& q);

    // The value at the rational t; empty where a or b is not defined or w < 0.
    std::optional<exact::Algebraisch> Bei(const mpq_class& t) const;
    std::string Text(char p, exact::Schreibweise s) const;
};

// p(x) for a polynomial p in x (and t), x = v.
Wurzelterm Einsetzen(const exact::Scharterm& p, const Wurzelterm& v);

// A polynomial F in x and y at (x, y) = (u, v), both with the same root.
Wurzelterm EinsetzenXY(const exact::Scharterm& f, const Wurzelterm& u, const Wurzelterm& v);

} // namespace quadrova::schar
