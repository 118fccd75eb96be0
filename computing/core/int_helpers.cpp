/*
 * Integer and counted-array helpers: wrap-free magnitudes, the Euclidean gcd of two numbers and of
 * a coefficient vector, the divisors of an integer, and sorting and thinning of double arrays
 * whose element 0 holds the member count. PositiveTeiler, FeldOrdnen and KillDoppel read and write
 * that count through Anzahl. FeldOrdnen must run before KillDoppel, because thinning only compares
 * neighbours.
 */
#include "core/int_helpers.h"

#include "core/exact/algebraic.h"
#include "core/tolerances.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace quadrova {

std::uint64_t betrag(std::int64_t n) {
    // Negation is done in unsigned arithmetic, which wraps modulo 2^64, so INT64_MIN maps to 2^63
    // without signed overflow.
    return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

std::size_t Anzahl(std::span<const double> a) {
    // Written as !(a[0] >= 1) so that a NaN count also gives 0.
    if (a.empty() || !(a[0] >= 1)) return 0;
    const double grenze = static_cast<double>(a.size() - 1);
    const double n = std::floor(a[0]);
    // The comparison happens in double before the cast, so a huge or infinite count is never cast;
    // with size 5 and a[0] = 7.9, floor 7 ≥ 4 gives 4.
    return n >= grenze ? a.size() - 1 : static_cast<std::size_t>(n);
}

std::int64_t ggt(std::int64_t a, std::int64_t b) {
    std::uint64_t u = betrag(a);
    std::uint64_t v = betrag(b);
    if (v < u) std::swap(u, v);
    while (u > 0) {
        const std::uint64_t r = v % u;
        v = u;
        u = r;
    }
    // Only ggt(INT64_MIN, 0) and ggt(INT64_MIN, INT64_MIN) reach 2^63; its two's complement
    // INT64_MIN still divides both arguments exactly.
    return static_cast<std::int64_t>(v);
}

std::int64_t FeldGgT(const IntVec& v) {
    // Reads indices 0 to 6 and skips zeros; if v[1..6] are all zero, v[0] comes back unchanged,
    // sign included. For {-4, 0, 6, 0, …} the result is ggt(-4, 6) = 2.
    std::int64_t g = v[0];
    for (int i = 1; i <= 6; ++i) {
        if (v[i] != 0) g = ggt(g, v[i]);
    }
    return g;
}

bool PositiveTeiler(std::int64_t a, std::span<double> feld) {
    feld[0] = 0;
    const std::uint64_t n = betrag(a);
    if (n == 0) return true;
    const auto faktoren = exact::Primfaktoren(n);
    std::size_t zahl = 1;
    // The number of divisors is the product of (exponent + 1); for 12 = 2²·3 that is 3·2 = 6.
    for (const auto& [p, e] : faktoren) zahl *= static_cast<std::size_t>(e + 1);
    if (zahl > feld.size() - 1) return false;
    std::vector<std::uint64_t> teiler{1};
    teiler.reserve(zahl);
    for (const auto& [p, e] : faktoren) {
        const std::size_t bisher = teiler.size();
        std::uint64_t potenz = 1;
        for (int k = 1; k <= e; ++k) {
            potenz *= p;
            // Each prime power multiplies every divisor found before this prime. For 12: [1] → [1,
            // 2, 4] → [1, 2, 4, 3, 6, 12], sorted afterwards.
            for (std::size_t i = 0; i < bisher; ++i) teiler.push_back(teiler[i] * potenz);
        }
    }
    std::sort(teiler.begin(), teiler.end());
    for (std::size_t i = 0; i < teiler.size(); ++i) feld[i + 1] = static_cast<double>(teiler[i]);
    feld[0] = static_cast<double>(teiler.size());
    return true;
}

void KillDoppel(std::span<double> a) {
    const std::size_t n = Anzahl(a);
    if (n < 1) return;
    std::size_t m = 1;
    for (std::size_t b = 2; b <= n; ++b) {
        const double letzter = a[m];
        // The comparison is against the last kept member rather than the previous input, so a
        // chain of near-equal values collapses into its first member.
        if (a[b] - letzter > toleranz::GleicheStelleAbstand(letzter)) a[++m] = a[b];
    }
    a[0] = static_cast<double>(m);
}

void FeldOrdnen(std::span<double> a) {
    const std::size_t n = Anzahl(a);
    if (n < 1) return;
    // Stable, like the exchange sort it replaces; a NaN sorts last so the order stays strict.
    std::stable_sort(a.begin() + 1, a.begin() + 1 + static_cast<std::ptrdiff_t>(n),
                     [](double x, double y) { return x < y || (std::isnan(y) && !std::isnan(x)); });
    KillDoppel(a);
}

int signum(double x) {
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

bool IstNull(double x) {
    return std::fabs(x) < toleranz::kNull;
}

int Grad(const IntVec& v) {
    // The highest index with a non-zero coefficient, searched downward from 6.
    for (int i = 6; i >= 0; --i) {
        if (v[i] != 0) return i;
    }
    return -1;
}

} // namespace quadrova
