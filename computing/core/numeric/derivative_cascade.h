#pragma once
// The real zeros of a square-free integer polynomial s of degree d, from its highest derivative
// downwards. Row j holds brackets that isolate the zeros of s^(j) at which it changes sign: each
// bracket holds exactly one of them and s^(j) has exact, opposite signs at its ends (or the bracket
// is one double where s^(j) is exactly 0). Between two brackets of row j+1 the derivative s^(j) is
// monotone, so such a stretch holds at most one zero of s^(j), seen as a change of sign; inside a
// bracket of row j+1, s^(j) falls and then rises (or the reverse), so it holds two zeros, one or
// none, decided by the signs at its ends and, only when both ends lie on the side the extremum
// moves towards zero, by narrowing the bracket of the extremum until s^(j) is seen to change sign
// there (or the bracket holds two neighbouring doubles). The brackets of the derivatives are
// narrowed only as far as that decision needs; those of s itself shrink to neighbouring doubles.

#include "core/numeric/bracketing.h"

#include <array>
#include <cstdint>

namespace quadrova::numerik {

// A bracket with the certified values of its row's polynomial at both ends (for row 0: at the ends
// before its last narrowing).
struct Stelle {
    Klammer k;
    Auswertung lo;
    Auswertung hi;
    bool monoton = true; // the row's polynomial is monotone on the bracket
};

// The brackets of one row, ascending (a polynomial of degree <= 10 has at most 10 real zeros).
struct Zeile {
    std::array<Stelle, kMaxGrad> stellen{};
    int anzahl = 0;

    void Dazu(const Stelle& s) {
        if (anzahl < kMaxGrad) stellen[static_cast<std::size_t>(anzahl++)] = s;
    }
    const Stelle* begin() const { return stellen.data(); }
    const Stelle* end() const { return stellen.data() + anzahl; }
};

struct Kaskade {
    int grad = 0;
    std::array<ZertifiziertesPolynom, kMaxGrad> tabelle; // s, s', ..., s^(d-1), with their exact-evaluation counts
    // zeilen[j], j = 0 ... d-1; the brackets of row 0 hold neighbouring doubles (or the zero itself).
    std::array<Zeile, kMaxGrad> zeilen;
    double schranke = 0; // B: every real zero of s and its derivatives lies in [-B; B]
};

// Fills k (whatever it held) for s, which must be square-free of degree 1 ... 10.
void NullstellenKaskade(Kaskade& k, const GanzPolynom& s);
// The same for s given by machine integers a[0 ... n] below 2^31 in magnitude (then every
// derivative's coefficients are exact as doubles); the exact polynomial is built only if a sign needs it.
void NullstellenKaskade(Kaskade& k, const std::array<std::int64_t, kMaxGrad + 1>& a, int n);

// A power of two at least the Cauchy bound 1 + max |s_k / s_d| (capped at the largest double).
double Wurzelschranke(const GanzPolynom& s);

// A point of the bracket near its zero: one secant step between its ends.
double Schaetzung(const Stelle& s);

} // namespace quadrova::numerik
