#pragma once
// The tolerances of the computing code in one place, each with the reason for its value. A value
// here changes report texts: the golden files pin them.

#include <algorithm>
#include <cmath>

namespace quadrova::toleranz {

// IstNull of the report: a value below 0.0001 in magnitude counts as zero. The report prints at
// most five decimals (Runden), and the derivatives of an integer polynomial at its exact zeros
// differ from 0 by rounding errors far below this.
inline constexpr double kNull = 1e-4;

// Two computed positions are the same point when they differ by at most a millionth of their size
// (and at least by 1e-6 near 0): a zero found twice, by the school solver and by bisection or as the
// zero of two derivatives, differs by rounding error only, while distinct zeros of an integer
// polynomial of degree at most 5 lie far further apart. Used to drop repeated members of a counted
// array (KillDoppel), to mark a critical point as a zero of f, f', f'', and to keep a bisection zero
// out of its row when it is met again at a split point.
inline constexpr double kGleicheStelle = 1e-6;
inline double GleicheStelleAbstand(double x) {
    return kGleicheStelle * std::max(1.0, std::fabs(x));
}

// A solver result within 1e-9 * max(1, |v|) of a whole number w is taken as w when w is an exact
// zero: the p-q formula and the roots of pure equations give whole solutions up to a few units in
// the last place (about 1e-16 relative), so 1e-9 catches those and nothing else.
inline constexpr double kEinrasten = 1e-9;

// Bisection stops once the stretch is shorter than this; the approximation path prints seven
// significant digits, so the zeros are far more exact than what the text shows.
inline constexpr double kBisektionsbreite = 1e-9;

// A split point of the approximation path is a zero only when its value is also small against the
// size of its terms (sum of |a_k| |z|^k): on curves with tiny values the absolute test alone takes
// points that are no zeros.
inline constexpr double kTermgroesseAnteil = 1e-6;

// The interpolation window shows a coefficient below 1e-8 in magnitude as 0: the Lagrange sums of
// up to ten points cancel to rounding noise of about 1e-12 times the size of the products where the
// true coefficient is 0, and a typed point has at most a few decimals, so a genuine coefficient is
// far larger. Tested by IstRundungsrauschen, not by the report's IstNull.
inline constexpr double kInterpolationsrauschen = 1e-8;

} // namespace quadrova::toleranz
