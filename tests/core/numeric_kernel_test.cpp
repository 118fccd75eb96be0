#include "core/numeric/exact_polynomial.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace quadrova::numerik {
namespace {

using Koeff = std::vector<std::int64_t>; // a_0 ... a_n

Koeff Mal(const Koeff& a, const Koeff& b) {
    Koeff r(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
    return r;
}

bool Modular(const Koeff& a) {
    return QuadratfreiModulo(a.data(), static_cast<int>(a.size()) - 1);
}

bool Exakt(const Koeff& a) {
    return GanzPolynom::AusGanzzahlen(a.data(), static_cast<int>(a.size()) - 1).IstQuadratfrei();
}

// The test modulo a prime may only ever prove square-freeness: a square factor over the integers
// is a square factor modulo every prime, and a leading coefficient that vanishes modulo the prime
// proves nothing.
TEST(QuadratfreiModulo, NeverCallsAPolynomialWithASquareFactorSquareFree) {
    const std::int64_t p = (std::int64_t{1} << 31) - 1;
    const std::vector<Koeff> mitQuadrat{
        {1, -2, 1},                          // (x - 1)^2
        {0, 0, 1},                           // x^2
        {1, 4, 4},                           // (2x + 1)^2
        Mal({-2, 0, 1}, {-2, 0, 1}),         // (x^2 - 2)^2
        Mal(Mal({3, 1}, {3, 1}), {5, 0, 7}), // (x + 3)^2 (7x^2 + 5)
        {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1},   // x^3 (x^7 + 1)
        Mal({p, 1}, {p, 1}),                 // (x + p)^2: the residues of x^2 alone
    };
    for (const auto& a : mitQuadrat) {
        EXPECT_FALSE(Modular(a)) << a.size();
        EXPECT_FALSE(Exakt(a)) << a.size();
    }
    // Square-free, but the prime divides the leading coefficient: not proved here, the exact gcd says yes.
    const Koeff vielfachesDerPrimzahl{-1, 0, p};
    EXPECT_FALSE(Modular(vielfachesDerPrimzahl));
    EXPECT_TRUE(Exakt(vielfachesDerPrimzahl));
    for (const Koeff& a : {Koeff{-2, 0, 1}, Koeff{-6, 11, -6, 1}, Koeff{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}) EXPECT_TRUE(Modular(a));
}

TEST(QuadratfreiModulo, AgreesWithTheExactGcdWheneverItProves) {
    std::mt19937 zufall(3);
    const auto zahl = [&](int grenze) { return static_cast<std::int64_t>(zufall() % (2 * grenze + 1)) - grenze; };
    int bewiesen = 0;
    for (int lauf = 0; lauf < 2000; ++lauf) {
        // A random factor, squared half the time, times another: degree up to 10, coefficients up to 2^31.
        Koeff f(static_cast<std::size_t>(1 + zufall() % 3)), g(static_cast<std::size_t>(1 + zufall() % 4));
        for (auto& c : f) c = zahl(lauf % 2 ? 3 : 200);
        for (auto& c : g) c = zahl(lauf % 2 ? 3 : 1000);
        if (f.back() == 0) f.back() = 1;
        if (g.back() == 0) g.back() = 1;
        const Koeff a = Mal(lauf % 2 ? Mal(f, f) : f, g);
        if (a.size() < 3) continue;
        const bool exakt = Exakt(a);
        if (Modular(a)) {
            ++bewiesen;
            EXPECT_TRUE(exakt) << lauf;
        } else if (f.size() > 1 && lauf % 2) {
            EXPECT_FALSE(exakt) << lauf;
        }
    }
    EXPECT_GT(bewiesen, 500); // it does prove the usual case
}

} // namespace
} // namespace quadrova::numerik
