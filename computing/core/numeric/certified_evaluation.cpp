#include "core/numeric/certified_evaluation.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cmath>
#include <limits>

namespace quadrova::numerik {

namespace {

constexpr double u = 0x1p-53;
// Stages 1 and 2 trust only values inside this range: below it underflow, above it the splitting
// of a factor (times 2^27 + 1) could overflow and make the error-free transformations inexact.
constexpr double kKlein = 0x1p-900;
constexpr double kGross = 0x1p+900;

// a + b = s + e exactly (Knuth).
inline void ZweiSumme(double a, double b, double& s, double& e) {
    s = a + b;
    const double z = s - a;
    e = (a - (s - z)) + (b - z);
}

// a = h + l with h and l of at most 26 significant bits (Veltkamp/Dekker).
inline void Teilen(double a, double& h, double& l) {
    const double c = 134217729.0 * a; // 2^27 + 1
    h = c - (c - a);
    l = a - h;
}

// a * b = p + e exactly (Dekker), for products without underflow.
inline void ZweiProdukt(double a, double b, double& p, double& e) {
    p = a * b;
    double ah = 0, al = 0, bh = 0, bl = 0;
    Teilen(a, ah, al);
    Teilen(b, bh, bl);
    e = al * bl - (((p - ah * bh) - al * bh) - ah * bl);
}

} // namespace

ZertifiziertesPolynom::ZertifiziertesPolynom(const std::array<std::int64_t, kMaxGrad + 1>& a, int grad) {
    Setzen(a, grad);
}

void ZertifiziertesPolynom::Setzen(const std::array<std::int64_t, kMaxGrad + 1>& a, int grad) {
    ganz = a;
    n = std::min(grad, kMaxGrad);
    exakt.reset();
    exakteAuswertungen = 0;
    long bits = 0;
    for (int k = 0; k <= n; ++k)
        bits = std::max(bits, static_cast<long>(std::bit_width(static_cast<std::uint64_t>(std::llabs(a[static_cast<std::size_t>(k)])))));
    sicher = true;
    for (int k = 0; k <= n; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        hi[uk] = std::ldexp(static_cast<double>(a[uk]), static_cast<int>(-bits));
        betragHi[uk] = std::fabs(hi[uk]);
        lo[uk] = rest[uk] = 0; // integers below 2^53 are doubles
    }
    skala = bits;
    NullferneSetzen();
}

void ZertifiziertesPolynom::NullferneSetzen() {
    double groesster = 0;
    for (int k = 1; k <= n; ++k) groesster = std::max(groesster, betragHi[static_cast<std::size_t>(k)]);
    const double a0 = n >= 0 ? betragHi[0] : 0.0;
    nullferne = a0 > 0 ? a0 / (a0 + groesster) : 0.0;
}

const GanzPolynom& ZertifiziertesPolynom::Exakt() const {
    if (!exakt) exakt = GanzPolynom::AusGanzzahlen(ganz.data(), n);
    return *exakt;
}

ZertifiziertesPolynom::ZertifiziertesPolynom(const GanzPolynom& p) : exakt(p), n(p.Grad()) {
    if (n < 0 || n > kMaxGrad) {
        n = std::min(n, kMaxGrad);
        return;
    }
    // Scale by a power of 2 so that the largest coefficient lies in [1/2, 1): the scaling is exact
    // and keeps the doubles away from overflow whatever the size of the integers.
    long bits = 0;
    for (int k = 0; k <= n; ++k) bits = std::max(bits, p.Bits(k));
    skala = bits;
    sicher = true;
    for (int k = 0; k <= n; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        p.Doppelwort(k, bits, hi[uk], lo[uk]);
        betragHi[uk] = std::fabs(hi[uk]);
        // Only a coefficient with a low part has a rest beyond it (below 2^-104 of it).
        rest[uk] = lo[uk] != 0 ? std::fabs(lo[uk]) + 0x1p-52 * betragHi[uk] : 0.0;
        // A coefficient far below the largest: its low part could underflow.
        if (p.Bits(k) > 0 && p.Bits(k) + 800 < bits) sicher = false;
    }
    NullferneSetzen();
}

Auswertung ZertifiziertesPolynom::Auswerten(double x) const {
    if (n < 0) return {0, 0, 0, 0};
    if (!sicher || !std::isfinite(x) || std::fabs(x) > kGross) return ExaktAuswerten(x);
    if (x == 0) return {hi[0], 0, hi[0] > 0 ? 1 : (hi[0] < 0 ? -1 : 0), n >= 1 ? hi[1] : 0.0};

    // Stage 1. Rounding error of Horner's scheme <= 2n u sum (Higham, Thm 5.3 with gamma_2n); the
    // dropped low parts add <= 2u sum; sum itself is computed with relative error <= gamma_2n.
    const double ax = std::fabs(x);
    double w = hi[static_cast<std::size_t>(n)];
    double summe = betragHi[static_cast<std::size_t>(n)];
    double ableitung = 0;
    for (int k = n - 1; k >= 0; --k) {
        ableitung = ableitung * x + w;
        w = w * x + hi[static_cast<std::size_t>(k)];
        summe = summe * ax + betragHi[static_cast<std::size_t>(k)];
    }
    const double schranke = (2 * n + 4) * u * summe;
    if (summe >= kKlein && summe <= kGross && std::fabs(w) > schranke)
        return {w, schranke, w > 0 ? 1 : -1, ableitung};
    Auswertung a = summe <= kGross ? Kompensiert(x) : ExaktAuswerten(x);
    a.ableitung = ableitung;
    return a;
}

Auswertung ZertifiziertesPolynom::Kompensiert(double x) const {
    // p(x) = s + sum (pi_k + sigma_k + lo_k) x^k exactly, with pi_k and sigma_k the errors of the
    // k-th product and sum; the correction polynomial is evaluated by plain Horner.
    const double ax = std::fabs(x);
    double s = hi[static_cast<std::size_t>(n)];
    double korrektur = lo[static_cast<std::size_t>(n)];
    double schranke = rest[static_cast<std::size_t>(n)];
    bool unterlauf = false;
    for (int k = n - 1; k >= 0; --k) {
        const auto uk = static_cast<std::size_t>(k);
        double p = 0, pi = 0, sigma = 0;
        ZweiProdukt(s, x, p, pi);
        unterlauf = unterlauf || (s != 0 && std::fabs(p) < kKlein);
        ZweiSumme(p, hi[uk], s, sigma);
        korrektur = korrektur * x + ((pi + sigma) + lo[uk]);
        schranke = schranke * ax + ((std::fabs(pi) + std::fabs(sigma)) + rest[uk]);
    }
    // |correction error| <= gamma_(2n+2) * bound (two sums per coefficient, 2n Horner operations),
    // the bound's own rounding and the rest of the coefficients fit into the factor 2n+5.
    const double e = (2 * n + 5) * u * schranke;
    const double w = s + korrektur; // rounding keeps the sign of the exact sum
    // Without any rounding error on the way (whole numbers at a short dyadic x) s is the value.
    if (!unterlauf && schranke == 0) return {s, 0, s > 0 ? 1 : (s < 0 ? -1 : 0), 0};
    if (!unterlauf && schranke >= kKlein && std::isfinite(schranke) && std::fabs(w) > e)
        return {w, e, w > 0 ? 1 : -1, 0};
    Auswertung a = ExaktAuswerten(x);
    if (a.vorzeichen * w > 0) a.wert = w; // a better guide for the next trial point
    return a;
}

Auswertung ZertifiziertesPolynom::ExaktAuswerten(double x) const {
    ++exakteAuswertungen;
    const int v = Exakt().VorzeichenBei(x);
    // The value only steers the next trial point; its sign is the exact one.
    return {v * std::numeric_limits<double>::min(), 0, v, 0, false};
}

int ZertifiziertesPolynom::BetragVergleich(double a, double b) const {
    // The compensated values: |p(a)| and |p(b)| of neighbouring doubles differ little.
    const bool imBereich = sicher && std::isfinite(a) && std::isfinite(b) && std::fabs(a) <= kGross &&
                           std::fabs(b) <= kGross && a != 0 && b != 0;
    const Auswertung fa = imBereich ? Kompensiert(a) : Auswerten(a);
    const Auswertung fb = imBereich ? Kompensiert(b) : Auswerten(b);
    if (fa.schranke > 0 && fb.schranke > 0) {
        const double d = std::fabs(fa.wert) - std::fabs(fb.wert);
        // |fl(d) - d| <= u |d|; the factor 1.01 covers it and the rounding of the bound sum.
        if (std::fabs(d) > 1.01 * (fa.schranke + fb.schranke)) return d > 0 ? 1 : -1;
    }
    ++exakteAuswertungen;
    return Exakt().BetragVergleich(a, b);
}

} // namespace quadrova::numerik
