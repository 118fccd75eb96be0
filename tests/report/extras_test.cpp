/*
 * Tests the extras section of the report: tangent equations at the critical points, the cubic
 * tangent-intersection sentence, and the area between curve and x-axis. Some tests run the whole
 * analysis with extras on and compare the rendered text. Others build an AnalysisState by hand
 * with MitPolynom and SetzeKritisch, then call ZusaetzeErmitteln directly. Expected texts start
 * with the shared heading strings below.
 */
#include "analysis/extras.h"

#include "analysis/analysis_with_state.h"
#include "report/classic_text.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace quadrova {
namespace {

using testing::Analyse;
using testing::MitPolynom;

// The extras of the term's report.
Zusaetze ZusaetzeVon(std::string_view term) {
    const Analyseergebnis r = Analyse(term, true);
    // EXPECT rather than ASSERT, so the helper can still return; a missing result then yields an
    // empty Zusaetze, and the caller's own checks fail instead of dereferencing an empty optional.
    EXPECT_TRUE(r.auswertung && r.auswertung->extras) << term;
    return r.auswertung && r.auswertung->extras ? *r.auswertung->extras : Zusaetze{};
}

// Same layout as Kritisch elsewhere: the count in slot 0, the points from slot 1. For {0} that
// gives Kritisch[0] = 1 and Kritisch[1] = 0.
void SetzeKritisch(AnalysisState& st, std::vector<double> k) {
    st.Kritisch[0] = static_cast<double>(k.size());
    for (std::size_t j = 0; j < k.size(); ++j) st.Kritisch[j + 1] = k[j];
}

const std::string kTangenten = "\n\nGleichungen der in den kritischen Punkten angelegten Tangenten\n\n";
const std::string kFlaeche = "\n\nInhalt der zwischen Kurve und x-Achse eingeschlossenen Fläche\n\n";
// Each Schnitt case appends its own ending and ".\n" to this sentence.
const std::string kSchnitt =
    "\nDie im Punkte P(z, f(z)) angelegte Tangente schneidet den Graphen an der Stelle  x = -2z ";

// The worked example f(x) = x^3 - 6x^2: critical points 0, 2, 4, 6, zeros of f 0 and 6.
TEST(Extras, BeispielKubisch) {
    AnalysisState st;
    const Analyseergebnis r = Analysieren(st, "x^3 - 6x^2", {.extras = true});
    ASSERT_TRUE(r.auswertung && r.auswertung->extras);
    EXPECT_EQ(ZusaetzeText(*r.auswertung->extras), kTangenten +
                                                       "   B: y =  0\n"
                                                       "   C: y = -12x + 8\n"
                                                       "   D: y = - 32\n"
                                                       "   E: y = 36x - 216\n" +
                                                       kSchnitt + "+ 6.\n" + kFlaeche +
                                                       "   A_oberhalb  = 0\n"
                                                       "   A_unterhalb =  - Int(f,0,6)  = 108\n"
                                                       "   Gesamtinhalt= 108");
    // The antiderivative stays in row 6: F = x^4/4 - 2x^3.
    EXPECT_EQ(st.Pnom[6][4], 0.25);
    // The antiderivative row is indexed by power: x^3 gives x^4/4 at [4], and -6x^2 gives -2x^3 at
    // [3].
    EXPECT_EQ(st.Pnom[6][3], -2);
}

// The tangent at 0 of f(x) = m x + b is y = m x + b itself.
struct TangentenFall {
    const char* name;
    double m, b;
    const char* zeile;
};

// Lets gtest print the case name on failure instead of the struct's raw bytes.
void PrintTo(const TangentenFall& c, std::ostream* os) {
    *os << c.name;
}

class Tangente : public ::testing::TestWithParam<TangentenFall> {};

// A straight line is no term of the analysis (degree 3 to 5): the working memory is set by hand.
TEST_P(Tangente, Zeile) {
    const TangentenFall& c = GetParam();
    // Starts from the zero polynomial, then writes f = m x + b into row 0 and the constant
    // derivative m into row 1.
    AnalysisState st = MitPolynom({0, 0, 0, 0});
    st.Pnom[0][0] = c.b;
    st.Pnom[0][1] = c.m;
    st.Pnom[1][0] = c.m;
    // A single critical point at 0; it gets letter B, since A is the start point.
    SetzeKritisch(st, {0});
    EXPECT_EQ(TangentenText(ZusaetzeErmitteln(st).tangenten), kTangenten + c.zeile + "\n");
}

// Shows the number formatting: a slope of 1 or -1 prints as "x" or "- x", and 0.00005 in either
// term is dropped while 0.99999 stays. A missing intercept leaves a trailing space, and an
// all-zero line prints " 0".
INSTANTIATE_TEST_SUITE_P(
    Faelle, Tangente,
    ::testing::Values(TangentenFall{"steigungEins", 1, 0, "   B: y = x "},
                      TangentenFall{"steigungMinusEins", -1, 0, "   B: y = - x "},
                      TangentenFall{"steigungFastEins", 0.99999, 0, "   B: y = 0.99999x "},
                      TangentenFall{"minusEinsMitAbschnitt", -1, 2.5, "   B: y = - x + 2.5"},
                      TangentenFall{"winzigeSteigung", 0.00005, 3, "   B: y = 3"},
                      TangentenFall{"waagerechtNegativ", 0, -32, "   B: y = - 32"},
                      TangentenFall{"positiverAbschnitt", 2, 3, "   B: y = 2x + 3"},
                      TangentenFall{"negativerAbschnitt", 2, -3, "   B: y = 2x - 3"},
                      TangentenFall{"winzigerAbschnitt", 2, 0.00005, "   B: y = 2x "},
                      TangentenFall{"nullgerade", 0, 0, "   B: y =  0"},
                      TangentenFall{"fastNullgerade", -0.00005, 0.00005, "   B: y =  0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Twelve critical points of x^3 come from no term: the working memory is set by hand.
TEST(Tangentengleichungen, BuchstabenWieInDerBeschreibung) {
    AnalysisState st = MitPolynom({1, 0, 0, 0});
    // The tangent of x^3 at a is y = 3a^2 x - 2a^3. For example, a = -1 gives 3x + 2 (letter B),
    // and a = 10 gives 300x - 2000 (letter M).
    SetzeKritisch(st, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const std::vector<std::string> z = testing::Zeilen(TangentenText(ZusaetzeErmitteln(st).tangenten));
    // The heading "\n\n...\n\n" splits into four lines, then come twelve tangent lines and the
    // empty line after the final line feed.
    ASSERT_EQ(z.size(), 4u + 12u + 1u);
    EXPECT_EQ(z[4], "   B: y = 3x + 2");
    EXPECT_EQ(z[15], "   M: y = 300x - 2000");
    EXPECT_EQ(z[16], "");
}

struct SchnittFall {
    const char* name;
    const char* term; // a3 x^3 + a2 x^2 + 1
    // For a3 x^3 + a2 x^2 + c, the tangent at z touches twice at z, and the three roots sum to
    // -a2/a3. So the curve is met again at -2z - a2/a3. x^3 - 6x^2 + 1 gives "+ 6", and without
    // x^2 the ending is empty.
    const char* ende;
};

void PrintTo(const SchnittFall& c, std::ostream* os) {
    *os << c.name;
}

class Schnitt : public ::testing::TestWithParam<SchnittFall> {};

TEST_P(Schnitt, Satz) {
    const SchnittFall& c = GetParam();
    const Zusaetze z = ZusaetzeVon(c.term);
    ASSERT_TRUE(z.tangentenschnittQ);
    EXPECT_EQ(TangentenschnittText(*z.tangentenschnittQ), kSchnitt + c.ende + ".\n");
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schnitt,
                         ::testing::Values(SchnittFall{"negativerQuotient", "x^3 - 6x^2 + 1", "+ 6"},
                                           SchnittFall{"ohneQuadrat", "x^3 + 1", ""},
                                           SchnittFall{"positiverQuotient", "2x^3 + 3x^2 + 1", "- 1.5"},
                                           SchnittFall{"drittel", "3x^3 + x^2 + 1", "- 0.3333333"},
                                           SchnittFall{"negativesA3", "-2x^3 + 5x^2 + 1", "+ 2.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Degrees 4 and 5 get no intersection sentence, but the area part is still written.
TEST(Extras, SchnittsatzNurFuerKubische) {
    for (const char* term : {"x^4 - 5x^2 + 4", "x^5 - 5x^3 + 4x"}) {
        const Zusaetze z = ZusaetzeVon(term);
        EXPECT_FALSE(z.tangentenschnittQ) << term;
        const std::string text = ZusaetzeText(z);
        EXPECT_EQ(text.find("Die im Punkte"), std::string::npos) << term;
        EXPECT_NE(text.find("Gesamtinhalt= "), std::string::npos) << term;
    }
}

struct FlaechenFall {
    const char* name;
    const char* term;
    const char* zeilen;
};

void PrintTo(const FlaechenFall& c, std::ostream* os) {
    *os << c.name;
}

class Flaeche : public ::testing::TestWithParam<FlaechenFall> {};

TEST_P(Flaeche, Zeilen) {
    const FlaechenFall& c = GetParam();
    EXPECT_EQ(FlaechenText(ZusaetzeVon(c.term)), kFlaeche + c.zeilen);
}

// x^3 + 1 has a single zero, so no stretch lies between zeros and every area is 0. For x^3 - x,
// the integral from -1 to 0 is 1/4 - 1/2 + ... = 0.25 above the axis, mirrored below.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Flaeche,
    ::testing::Values(
        FlaechenFall{"keineStrecke", "x^3 + 1", "   A_oberhalb  = 0\n   A_unterhalb = 0\n   Gesamtinhalt= 0"},
        FlaechenFall{"obenUndUnten", "x^3 - x",
                     "   A_oberhalb  =  Int(f,-1,0)  = 0.25\n"
                     "   A_unterhalb =  - Int(f,0,1)  = 0.25\n"
                     "   Gesamtinhalt= 0.5"},
        // x^5 - 5x^3 + 4x = x (x^2 - 1)(x^2 - 4): two stretches on each side, joined by "+" above.
        FlaechenFall{"zweiMalOben", "x^5 - 5x^3 + 4x",
                     "   A_oberhalb  =  Int(f,-2,-1) + Int(f,0,1)  = 3.166667\n"
                     "   A_unterhalb =  - Int(f,-1,0)  - Int(f,1,2)  = 3.166667\n"
                     "   Gesamtinhalt= 6.333333"},
        FlaechenFall{"nurOben", "-x^4 + x^2",
                     "   A_oberhalb  =  Int(f,-1,0) + Int(f,0,1)  = 0.2666667\n"
                     "   A_unterhalb = 0\n"
                     "   Gesamtinhalt= 0.2666667"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quadrova
