#pragma once
// Certified sign of an integer polynomial at a double x, in three stages:
//   1. Horner's scheme in doubles with the a-priori bound (2n+4) u sum |a_k| |x|^k of its rounding
//      error (u = 2^-53) settles the sign wherever the value is larger than that bound;
//   2. near a zero, the compensated Horner scheme (error-free transformations of every product and
//      sum, Graillat/Langlois/Louvet) gives the value as if computed in twice the precision, with a
//      bound of order u^2 sum |a_k| |x|^k;
//   3. only when even that bound cannot settle the sign (a zero of condition beyond 1/u^2, or a value
//      outside the safe range of doubles) the exact rational value decides.
// No absolute threshold decides anything: a value is 0 only when it is exactly 0.

#include "core/numeric/exact_polynomial.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quadrova::numerik {

inline constexpr int kMaxGrad = 10;

struct Auswertung {
    double wert = 0;     // approximate value (of the polynomial scaled by 2^-skala)
    double schranke = 0; // |true scaled value - wert| <= schranke (exact sign: schranke = 0)
    int vorzeichen = 0;  // the exact sign
    double ableitung = 0; // approximate value of the derivative (same scaling), to steer Newton steps
    bool begrenzt = true; // false: the sign was decided exactly, wert only guides the next trial point
};

class ZertifiziertesPolynom {
public:
    ZertifiziertesPolynom() = default;
    explicit ZertifiziertesPolynom(const GanzPolynom& p);
    // From integer coefficients below 2^53 in magnitude (exact as doubles); the exact polynomial is
    // built only when a sign needs it.
    ZertifiziertesPolynom(const std::array<std::int64_t, kMaxGrad + 1>& a, int grad);
    // The same in place (for a table that is filled again for every equation).
    void Setzen(const std::array<std::int64_t, kMaxGrad + 1>& a, int grad);

    int Grad() const { return n; }
    // The values are those of p * 2^-Skala().
    long Skala() const { return skala; }
    // About the least |x| of a zero, |p(0)| / (|p(0)| + max |p_k|) (Cauchy's bound for 1/x), 0 when
    // p(0) = 0: where a search from the end 0 of a bracket starts.
    double Nullferne() const { return nullferne; }
    const GanzPolynom& Exakt() const;

    int VorzeichenBei(double x) const { return Auswerten(x).vorzeichen; }
    Auswertung Auswerten(double x) const;
    // Sign of |p(a)| - |p(b)|, certified (exact when the two values are too close).
    int BetragVergleich(double a, double b) const;

    // How often stage 3 was needed (for the benchmark's figures).
    mutable std::int64_t exakteAuswertungen = 0;

private:
    void NullferneSetzen();
    Auswertung Kompensiert(double x) const;
    Auswertung ExaktAuswerten(double x) const;

    mutable std::optional<GanzPolynom> exakt;
    std::array<std::int64_t, kMaxGrad + 1> ganz{}; // the coefficients, when built from integers
    int n = -1;
    long skala = 0;
    double nullferne = 0;
    // coefficient k of p * 2^-skala = hi[k] + lo[k] + (a rest below 2^-104 |hi[k]|)
    std::array<double, kMaxGrad + 1> hi{};
    std::array<double, kMaxGrad + 1> lo{};
    std::array<double, kMaxGrad + 1> betragHi{};
    std::array<double, kMaxGrad + 1> rest{}; // |lo[k]| + 2^-52 |hi[k]| where lo[k] != 0: stage 2's share of the bound
    bool sicher = false; // every coefficient within the range where stages 1 and 2 are exact enough
};

} // namespace quadrova::numerik
