// Closed forms of the real zeros of school polynomials. Every formula, in both notations, is read
// back by an independent reader and compared with the exact zero; the display strings are the ones
// a pupil writes.

#include "core/exact/algebraic.h"
#include "formula_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quadrova::exact {
namespace {

using test::LiesFormel;

// Both notations denote exactly x.
void PruefeFormel(const Formel& f, const Algebraisch& x) {
    const auto anzeige = LiesFormel(f.anzeige);
    const auto maschine = LiesFormel(f.maschine);
    ASSERT_TRUE(anzeige.has_value()) << f.anzeige;
    ASSERT_TRUE(maschine.has_value()) << f.maschine;
    EXPECT_TRUE(*anzeige == x) << f.anzeige;
    EXPECT_TRUE(*maschine == x) << f.maschine;
}

struct SchulFall {
    const char* name;
    std::vector<std::int64_t> poly;      // ascending powers
    std::vector<const char*> anzeige;    // every real zero ascending; "" = no closed form
    std::vector<const char*> maschine;
};

TEST(GeschlosseneForm, SchulFaelle) {
    const std::vector<SchulFall> faelle = {
        {"(x-1)(x^2-2)", {2, -2, -1, 1}, {"\u2212\u221a2", "1", "\u221a2"}, {"-sqrt(2)", "1", "sqrt(2)"}},
        {"x^4-4x^2+1", {1, 0, -4, 0, 1},
         {"\u2212\u221a(2 + \u221a3)", "\u2212\u221a(2 \u2212 \u221a3)", "\u221a(2 \u2212 \u221a3)", "\u221a(2 + \u221a3)"},
         {"-sqrt(2 + sqrt(3))", "-sqrt(2 - sqrt(3))", "sqrt(2 - sqrt(3))", "sqrt(2 + sqrt(3))"}},
        {"x^5-5x", {0, -5, 0, 0, 0, 1}, {"\u2212\u2074\u221a5", "0", "\u2074\u221a5"}, {"-5**(1/4)", "0", "5**(1/4)"}},
        {"x^3-3x+1 (casus irreducibilis)", {1, -3, 0, 1}, {"", "", ""}, {"", "", ""}},
        {"x^2-2x-1", {-1, -2, 1}, {"1 \u2212 \u221a2", "1 + \u221a2"}, {"1 - sqrt(2)", "1 + sqrt(2)"}},
        {"x^2+8x-16", {-16, 8, 1}, {"\u22124 \u2212 4\u221a2", "\u22124 + 4\u221a2"}, {"-4 - 4*sqrt(2)", "-4 + 4*sqrt(2)"}},
        {"x^2-3x+1", {1, -3, 1}, {"(3 \u2212 \u221a5)/2", "(3 + \u221a5)/2"}, {"(3 - sqrt(5))/2", "(3 + sqrt(5))/2"}},
        {"2x+3", {3, 2}, {"\u22123/2"}, {"-3/2"}},
        {"x^3-4", {-4, 0, 0, 1}, {"\u221b4"}, {"4**(1/3)"}},
        {"x^3-16", {-16, 0, 0, 1}, {"2\u221b2"}, {"2*2**(1/3)"}},
        {"2x^3-1", {-1, 0, 0, 2}, {"\u221b4/2"}, {"4**(1/3)/2"}},
        {"x^5+2", {2, 0, 0, 0, 0, 1}, {"\u2212\u2075\u221a2"}, {"-2**(1/5)"}},
        {"x^3-3x-4 (Cardano)", {-4, -3, 0, 1}, {"\u221b(2 + \u221a3) + \u221b(2 \u2212 \u221a3)"},
         {"(2 + sqrt(3))**(1/3) + (2 - sqrt(3))**(1/3)"}},
        {"(x-1)^4-4(x-1)^2+1", {-2, 4, 2, -4, 1},
         {"1 \u2212 \u221a(2 + \u221a3)", "1 \u2212 \u221a(2 \u2212 \u221a3)", "1 + \u221a(2 \u2212 \u221a3)", "1 + \u221a(2 + \u221a3)"},
         {"1 - sqrt(2 + sqrt(3))", "1 - sqrt(2 - sqrt(3))", "1 + sqrt(2 - sqrt(3))", "1 + sqrt(2 + sqrt(3))"}},
        {"x^5-x-1 (not solvable)", {-1, -1, 0, 0, 0, 1}, {""}, {""}},
        // Solvable (cyclic group, the zeros 2cos(2πk/11)) but five real zeros: no real radicals.
        {"x^5+x^4-4x^3-3x^2+3x+1 (cyclic, five real zeros)", {1, 3, -3, -4, 1, 1}, {"", "", "", "", ""},
         {"", "", "", "", ""}},
        // Ferrari: two real zeros, the resolvent's real zero S from Cardano, q/√S as in the textbook.
        {"x^4-4x+1 (Ferrari with Cardano)", {1, -4, 0, 0, 1},
         {"(\u221a((2\u221b(27 + 3\u221a78) + 2\u221b(27 \u2212 3\u221a78))/3) \u2212 \u221a((\u22122\u221b(27 + 3\u221a78) "
          "\u2212 2\u221b(27 \u2212 3\u221a78))/3 + 8/\u221a((2\u221b(27 + 3\u221a78) + 2\u221b(27 \u2212 3\u221a78))/3)))/2",
          "(\u221a((2\u221b(27 + 3\u221a78) + 2\u221b(27 \u2212 3\u221a78))/3) + \u221a((\u22122\u221b(27 + 3\u221a78) "
          "\u2212 2\u221b(27 \u2212 3\u221a78))/3 + 8/\u221a((2\u221b(27 + 3\u221a78) + 2\u221b(27 \u2212 3\u221a78))/3)))/2"},
         {"(sqrt((2*(27 + 3*sqrt(78))**(1/3) + 2*(27 - 3*sqrt(78))**(1/3))/3) - sqrt((-2*(27 + 3*sqrt(78))**(1/3) - "
          "2*(27 - 3*sqrt(78))**(1/3))/3 + 8/sqrt((2*(27 + 3*sqrt(78))**(1/3) + 2*(27 - 3*sqrt(78))**(1/3))/3)))/2",
          "(sqrt((2*(27 + 3*sqrt(78))**(1/3) + 2*(27 - 3*sqrt(78))**(1/3))/3) + sqrt((-2*(27 + 3*sqrt(78))**(1/3) - "
          "2*(27 - 3*sqrt(78))**(1/3))/3 + 8/sqrt((2*(27 + 3*sqrt(78))**(1/3) + 2*(27 - 3*sqrt(78))**(1/3))/3)))/2"}},
        // Ferrari with a rational S: square roots only, denested where possible.
        {"x^4-6x^2-8x-1 (two real zeros, rational S)", {-1, -8, -6, 0, 1},
         {"\u221a2 \u2212 \u221a(1 + \u221a2)", "\u221a2 + \u221a(1 + \u221a2)"},
         {"sqrt(2) - sqrt(1 + sqrt(2))", "sqrt(2) + sqrt(1 + sqrt(2))"}},
        {"x^4-22x^2-48x-23 (Klein four-group)", {-23, -48, -22, 0, 1},
         {"\u221a2 \u2212 \u221a3 \u2212 \u221a6", "\u2212\u221a2 + \u221a3 \u2212 \u221a6", "\u2212\u221a2 \u2212 \u221a3 + \u221a6",
          "\u221a2 + \u221a3 + \u221a6"},
         {"sqrt(2) - sqrt(3) - sqrt(6)", "-sqrt(2) + sqrt(3) - sqrt(6)", "-sqrt(2) - sqrt(3) + sqrt(6)",
          "sqrt(2) + sqrt(3) + sqrt(6)"}},
        {"x^4-4x^3-2x^2+4x-1 (four real zeros, dihedral group)", {-1, 4, -2, -4, 1},
         {"1 \u2212 \u221a2 \u2212 \u221a(2 \u2212 \u221a2)", "1 \u2212 \u221a2 + \u221a(2 \u2212 \u221a2)",
          "1 + \u221a2 \u2212 \u221a(2 + \u221a2)", "1 + \u221a2 + \u221a(2 + \u221a2)"},
         {"1 - sqrt(2) - sqrt(2 - sqrt(2))", "1 - sqrt(2) + sqrt(2 - sqrt(2))", "1 + sqrt(2) - sqrt(2 + sqrt(2))",
          "1 + sqrt(2) + sqrt(2 + sqrt(2))"}},
        // Four real zeros and a resolvent without rational zero: Galois group A4 or S4.
        {"x^4-4x^2+x+1 (casus irreducibilis of the quartic)", {1, 1, -4, 0, 1}, {"", "", "", ""}, {"", "", "", ""}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto nullstellen = ReelleNullstellen(fall.poly);
        ASSERT_EQ(nullstellen.size(), fall.anzeige.size());
        for (std::size_t i = 0; i < nullstellen.size(); ++i) {
            const auto f = GeschlosseneForm(nullstellen[i].x);
            EXPECT_EQ(f.has_value(), *fall.anzeige[i] != '\0') << i;
            if (!f) continue;
            EXPECT_EQ(f->anzeige, fall.anzeige[i]);
            EXPECT_EQ(f->maschine, fall.maschine[i]);
            PruefeFormel(*f, nullstellen[i].x);
        }
    }
}

// The real zero of a solvable quintic with one real zero: fifth roots of the Lagrange resolvents,
// whose sum cannot be built exactly in a test's time. Each notation is read to 4096 bits instead and
// the quintic must vanish there to that precision, relative to the size of its terms; the dihedral
// case, with two fifth roots only, is also read exactly.
TEST(GeschlosseneForm, LoesbareQuintiken) {
    struct Fall {
        const char* name;
        std::vector<std::int64_t> poly;
        const char* anzeige; // "" where the form is not pinned
        bool exakt;
    };
    const std::vector<Fall> faelle = {
        {"x^5+5x^3+5x-4 (dihedral: x = u - 1/u, u^5 = 2 + √5)", {-4, 5, 0, 5, 0, 1},
         "\u2212\u2075\u221a(\u22122 + \u221a5) + \u2075\u221a(2 + \u221a5)", true},
        {"x^5+15x+12 (Frobenius group)", {12, 15, 0, 0, 0, 1},
         "(\u2212\u2075\u221a(\u22125625 + 1800\u221a10) \u2212 \u2075\u221a(1875 \u2212 525\u221a10) \u2212 "
         "\u2075\u221a(1875 + 525\u221a10) + \u2075\u221a(5625 + 1800\u221a10))/5",
         false},
        {"x^5-5x+12 (nested square roots)", {12, -5, 0, 0, 0, 1}, "", false},
        {"x^5+20x+32", {32, 20, 0, 0, 0, 1}, "", false},
        {"x^5+15x+12 at x/40", {1228800000, 38400000, 0, 0, 0, 1}, "", false},
        {"16x^5+15x+6 (not monic)", {6, 15, 0, 0, 0, 16}, "", false},
        {"x^5+15x+12 at x-1 (with x^4)", {-4, 20, -10, 10, -5, 1}, "", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto nullstellen = ReelleNullstellen(fall.poly);
        ASSERT_EQ(nullstellen.size(), 1U);
        const Algebraisch& x = nullstellen[0].x;
        const auto f = GeschlosseneForm(x);
        ASSERT_TRUE(f.has_value());
        if (*fall.anzeige != '\0') {
            EXPECT_EQ(f->anzeige, fall.anzeige);
        }
        if (fall.exakt) PruefeFormel(*f, x);
        for (const std::string& text : {f->anzeige, f->maschine}) {
            SCOPED_TRACE(text);
            const auto v = test::LiesNaeherung(text);
            ASSERT_TRUE(v.has_value());
            mpf_class wert(0, test::Genaehert::kBits);
            mpf_class groesse(0, test::Genaehert::kBits);
            for (auto k = fall.poly.rbegin(); k != fall.poly.rend(); ++k) {
                wert = wert * v->v + static_cast<double>(*k);
                groesse = groesse * abs(v->v) + std::abs(static_cast<double>(*k));
            }
            mpf_class schranke(groesse, test::Genaehert::kBits);
            mpf_div_2exp(schranke.get_mpf_t(), schranke.get_mpf_t(), 3800);
            EXPECT_LE(abs(wert), schranke);
            EXPECT_NEAR(v->v.get_d(), x.Naeherung(), 1e-9 * std::max(1.0, std::abs(x.Naeherung())));
        }
    }
}

// The real zeros come from an isolation of their own (not from all complex zeros): close pairs, large
// coefficients and five real zeros of an irreducible quintic, each exactly a zero, ascending, with
// the count that the polynomial's construction fixes.
TEST(ReelleNullstellen, AlleReellenNullstellenGetrennt) {
    struct Fall {
        std::vector<std::int64_t> poly;
        std::size_t anzahl;
    };
    const std::vector<Fall> faelle = {
        {{400020000, 0, -40001, 0, 1}, 4},                 // (x^2 - 20000)(x^2 - 20001): ±100√2 beside ±√20001
        {{-1, 25, 0, -50, 0, 1}, 5},                       // irreducible, two zeros 0.0004 apart near ±7.035
        {{1, 3, 0, -4, 0, 1}, 5},                          // (x^2 - x - 1)(x^3 + x^2 - 2x - 1)
        {{-1, -1, 0, 0, 0, 1}, 1},                         // x^5 - x - 1
        {{2147483647, -2147483647, 0, 0, 0, 2147483647}, 1},
        {{-2147483647, 0, 2147483647, 0, 0, 1}, 3},
        {{1, 0, 0, 0, 1}, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(::testing::PrintToString(fall.poly));
        const auto nullstellen = ReelleNullstellen(fall.poly);
        ASSERT_EQ(nullstellen.size(), fall.anzahl);
        for (std::size_t i = 0; i < nullstellen.size(); ++i) {
            EXPECT_EQ(Auswerten(fall.poly, nullstellen[i].x).Vorzeichen(), 0);
            if (i > 0) {
                EXPECT_TRUE(nullstellen[i - 1].x < nullstellen[i].x);
            }
        }
    }
}

// The resolvent φ^3 - cφ^2 + (bd - 4ae)φ + 4ace - ad^2 - b^2 e of a x^4 + b x^3 + c x^2 + d x + e has
// the zeros a(x1 x2 + x3 x4), a(x1 x3 + x2 x4), a(x1 x4 + x2 x3); for an irreducible quartic one of them
// is rational exactly when the Galois group has order 8 or 4.
bool ZweierGruppe(const std::vector<std::int64_t>& f) {
    const std::int64_t e = f[0], d = f[1], c = f[2], b = f[3], a = f[4];
    const std::vector<std::int64_t> resolvente = {4 * a * c * e - a * d * d - b * b * e, b * d - 4 * a * e, -c, 1};
    for (const auto& n : ReelleNullstellen(resolvente))
        if (n.x.IstRational()) return true;
    return false;
}

// Which irreducible quartics have real zeros in real radicals, decided independently: two real zeros
// always (the resolvent has one real zero, Cardano stays real); four real zeros only with a Galois
// 2-group. Every form is read back and compared exactly.
TEST(GeschlosseneForm, QuartikKlassen) {
    // Four real zeros with a group of order 4 and 8 and without, then small random quartics.
    std::vector<std::vector<std::int64_t>> kandidaten = {
        {-23, -48, -22, 0, 1}, {-1, 4, -2, -4, 1}, {1, 0, -4, 0, 1}, {1, 1, -4, 0, 1}, {2, 2, -6, 0, 1}};
    std::mt19937 zufall(4);
    std::uniform_int_distribution<std::int64_t> koeff(-6, 6);
    for (int i = 0; i < 120; ++i) {
        std::vector<std::int64_t> f(5);
        for (auto& c : f) c = koeff(zufall);
        f[4] = 1 + (i % 3);
        kandidaten.push_back(f);
    }
    int zweiReell = 0;
    int vierReellFormel = 0;
    int casus = 0;
    for (const auto& f : kandidaten) {
        const auto nullstellen = ReelleNullstellen(f);
        if (nullstellen.empty() || nullstellen.front().x.Grad() != 4) continue; // reducible or no real zero
        const bool zwei = nullstellen.size() == 2;
        const bool erwartet = zwei || ZweierGruppe(f);
        ++(zwei ? zweiReell : erwartet ? vierReellFormel : casus);
        for (const auto& n : nullstellen) {
            SCOPED_TRACE(::testing::PrintToString(f));
            const auto form = GeschlosseneForm(n.x);
            ASSERT_EQ(form.has_value(), erwartet);
            if (form) PruefeFormel(*form, n.x);
        }
    }
    EXPECT_GT(zweiReell, 10);
    EXPECT_GT(vierReellFormel, 1);
    EXPECT_GT(casus, 1);
}

} // namespace
} // namespace quadrova::exact
