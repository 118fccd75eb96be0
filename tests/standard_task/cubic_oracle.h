#pragma once
// The cubic of "Standardaufgabe 1" without determinants: f = (x - x_A)(x - x_B)(p x + q) has the
// two zeros, and f(x_P) = y_P, f'(x_E) = 0 are two linear equations in p and q.

#include "core/number_text.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>

namespace quadrova::testing {

// a, b, c, d exactly; nullopt when the cubic is not determined. For x_A != x_B the cubics with
// these zeros are exactly the products above, so the 4 x 4 system is regular exactly when the
// 2 x 2 system in p and q is.
inline std::optional<std::array<mpq_class, 4>> KubikOrakel(const mpq_class& xA, const mpq_class& xB, const mpq_class& xP,
                                                           const mpq_class& yP, const mpq_class& xE) {
    if (xA == xB) return std::nullopt;
    // f(x) = (x^2 - s x + t)(p x + q) with s = x_A + x_B, t = x_A x_B.
    const mpq_class s = xA + xB, t = xA * xB;
    const mpq_class nP = xP * xP - s * xP + t; // f(x_P) = nP (p x_P + q)
    const mpq_class nE = xE * xE - s * xE + t; // f'(x_E) = (2 x_E - s)(p x_E + q) + p nE
    const mpq_class a11 = nP * xP, a12 = nP, a21 = (2 * xE - s) * xE + nE, a22 = 2 * xE - s;
    const mpq_class det2 = a11 * a22 - a12 * a21;
    if (det2 == 0) return std::nullopt;
    const mpq_class p = yP * a22 / det2, q = -yP * a21 / det2;
    return std::array<mpq_class, 4>{p, q - s * p, t * p - s * q, t * q};
}

// The text of the result field for these coefficients.
inline std::string KubikText(const std::array<mpq_class, 4>& k) {
    return "a = " + Str(k[0].get_d()) + ",     b = " + Str(k[1].get_d()) + ",     c = " + Str(k[2].get_d()) +
           ",     d = " + Str(k[3].get_d()) + " .";
}

} // namespace quadrova::testing
