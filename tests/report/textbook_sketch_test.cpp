// The sketch of a textbook term against exact mathematics: its points are the distinct real zeros
// of f, f' and f'' (isolated here with Sturm sequences), each with the kind the exact signs of f'
// and f'' on either side give (the claims checker's exact curve), the school names of the text, the curve's coefficients, and the
// interval around them.
#include "claims_exact.h"

#include "analysis/analysis_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quadrova {
namespace {

struct Fall {
    const char* term;
    const char* funktion;            // the title's term
    std::vector<std::string> namen;  // the points from left to right
};

const std::vector<Fall> kFaelle = {
    {"1/4x^4 - 2x^2", "1/4x⁴ − 2x²", {"N₁", "T₁", "W₁", "H = N₂", "W₂", "T₂", "N₃"}},
    {"x^2 - 4x + 3", "x² − 4x + 3", {"N₁", "T", "N₂"}},
    {"0,5(x-1)^2(x+2)", "1/2x³ − 3/2x + 1", {"N₁", "H", "W", "T = N₂"}},
    {"1/5x^5", "1/5x⁵", {"S = N"}},
    {"x^3 + x + 1/2", "x³ + x + 1/2", {"N", "W"}},
    {"1/7x^7 - x^5 + x", "1/7x⁷ − x⁵ + x", {}},
    {"0.1x^10 - x^2", "1/10x¹⁰ − x²", {}},
};

Punktart Erwartet(const claims::CriticalPoint& c) {
    const bool null = c.zero[0];
    const bool wechsel1 = c.left[1] * c.right[1] < 0;
    const bool wechsel2 = c.left[2] * c.right[2] < 0;
    if (c.zero[1] && wechsel1)
        return c.left[1] > 0 ? (null ? Punktart::NullUndHochpunkt : Punktart::Hochpunkt)
                             : (null ? Punktart::NullUndTiefpunkt : Punktart::Tiefpunkt);
    if (c.zero[1] && wechsel2) return null ? Punktart::NullUndSattelpunkt : Punktart::Sattelpunkt;
    if (!c.zero[1] && c.zero[2] && wechsel2) return null ? Punktart::NullUndWendepunkt : Punktart::Wendepunkt;
    return null ? Punktart::Nullpunkt : Punktart::Keine;
}

TEST(LehrbuchSkizze, PunkteArtenNamenUndKurveWieDieMathematik) {
    for (const Fall& fall : kFaelle) {
        const Analyseergebnis r = Analysieren(fall.term, {.extras = true});
        ASSERT_TRUE(r.lehrbuch.has_value()) << fall.term;
        ASSERT_TRUE(r.skizze.has_value()) << fall.term;
        const Skizzendaten& d = *r.skizze;
        EXPECT_EQ(d.funktion, fall.funktion);
        EXPECT_FALSE(d.buchstaben) << fall.term;
        claims::QPoly f(r.lehrbuch->ableitungen[0].Koeffizienten().begin(), r.lehrbuch->ableitungen[0].Koeffizienten().end());
        claims::QPoly abl = f;
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(d.ableitungen[i].size(), abl.size()) << fall.term << " " << i;
            for (std::size_t k = 0; k < abl.size(); ++k) EXPECT_EQ(d.ableitungen[i][k], abl[k].get_d()) << fall.term;
            abl = claims::Derivative(abl);
        }
        const claims::ExactCurve kurve = claims::AnalyseRational(f);
        const std::vector<claims::CriticalPoint>& kritisch = kurve.crit;
        ASSERT_EQ(d.punkte.size(), kritisch.size()) << fall.term;
        for (std::size_t k = 0; k < kritisch.size(); ++k) {
            const Skizzenpunkt& p = d.punkte[k];
            const claims::CriticalPoint& c = kritisch[k];
            EXPECT_NEAR(p.x, c.x, 1e-12 * std::max(1.0, std::abs(c.x))) << fall.term << " " << k;
            EXPECT_EQ(p.art, Erwartet(c)) << fall.term << " " << k;
            if (c.zero[0]) EXPECT_EQ(p.y, 0.0) << fall.term << " " << k;
            const double y = claims::Eval(f, mpq_class(p.x)).get_d();
            EXPECT_NEAR(p.y, y, 1e-9 * std::max(1.0, std::abs(y))) << fall.term << " " << k;
            // The extras' tangent at every point of a kind, with the slope f'(x).
            if (Artbuchstabe(p.art) != 0) {
                ASSERT_TRUE(p.steigung.has_value()) << fall.term << " " << k;
                const double m = claims::Eval(claims::Derivative(f), mpq_class(p.x)).get_d();
                EXPECT_NEAR(*p.steigung, m, 1e-9 * std::max(1.0, std::abs(m))) << fall.term << " " << k;
            }
        }
        if (!fall.namen.empty()) {
            std::vector<std::string> namen;
            for (const Skizzenpunkt& p : d.punkte) namen.push_back(p.name);
            EXPECT_EQ(namen, fall.namen) << fall.term;
        }
        ASSERT_FALSE(d.punkte.empty()) << fall.term;
        EXPECT_LT(d.xlinks, d.punkte.front().x) << fall.term;
        EXPECT_GT(d.xrechts, d.punkte.back().x) << fall.term;
        EXPECT_EQ(d.anfang.x, d.xlinks) << fall.term;
        EXPECT_EQ(d.ende.x, d.xrechts) << fall.term;
        EXPECT_LE(d.erwminf, d.minf) << fall.term;
        EXPECT_GE(d.erwmaxf, d.maxf) << fall.term;
        EXPECT_TRUE(d.extras) << fall.term;
        // The areas run from zero to neighbouring zero of f, on the side f is.
        for (const Flaechenstueck& a : d.flaechen) {
            EXPECT_LT(a.x1, a.x2) << fall.term;
            EXPECT_EQ(a.oberhalb, claims::SignAt(f, mpq_class((a.x1 + a.x2) / 2)) > 0) << fall.term;
            EXPECT_EQ(a.integral > 0, a.oberhalb) << fall.term;
        }
    }
}

} // namespace
} // namespace quadrova
