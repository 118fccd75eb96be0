// Closed forms of the real zeros of school polynomials. Every formula, in both notations, is read
// back by an independent reader and compared with the exact zero; the display strings are the ones
// a pupil writes.

#include "core/exact/algebraic.h"
#include "formula_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

} // namespace
} // namespace quadrova::exact
