#pragma once
// The real zeros of a square-free integer polynomial s of degree d and of its derivatives, from the
// highest derivative downwards: the zeros of s^(j+1) at which it changes sign cut [-B; B] into
// pieces on which s^(j) is monotone, so each piece holds at most one zero of s^(j), found by the
// sign-comparing search. Derivative zeros are known as brackets of neighbouring doubles, and a
// piece runs between the ends of two brackets, so it is monotone in exact arithmetic too.

#include "core/numeric/bracketing.h"

#include <vector>

namespace quadrova::numerik {

struct Kaskade {
    std::vector<ZertifiziertesPolynom> tabelle; // s, s', ..., s^(d-1), with their exact-evaluation counts
    // zeilen[j]: brackets of the zeros of s^(j) at which it changes sign (every zero for j = 0,
    // since s is square-free), ascending; j = 0 ... d-1.
    std::vector<std::vector<Klammer>> zeilen;
    double schranke = 0;              // B: every real zero of s and its derivatives lies in [-B; B]
};

// The derivative table s, s', ..., s^(d-1) (exact, with their certified double images).
std::vector<ZertifiziertesPolynom> Ableitungstabelle(const GanzPolynom& s);

// s must be square-free of degree >= 1.
Kaskade NullstellenKaskade(const GanzPolynom& s);

// A power of two at least the Cauchy bound 1 + max |s_k / s_d| (capped at the largest double).
double Wurzelschranke(const GanzPolynom& s);

} // namespace quadrova::numerik
