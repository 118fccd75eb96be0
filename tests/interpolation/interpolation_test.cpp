// The double engine: reading the fields, the point count, the check of the abscissas, the values in
// Lagrange form, the coefficients from the Prod family and the hiding of leading zero fields.
#include "interpolation/exact_stretch.h"
#include "interpolation/interpolation.h"
#include "interpolation/interpolation_run.h"
#include "interpolation_test_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace quadrova::interpolation {
namespace {

using testing::eingaben;
using testing::Punkt;

// Runs an unstretched computation with n set to the point count and expects no message. A refused
// run yields a default Anzeige, so the checks that follow fail instead of reading an empty
// optional.
Anzeige berechne(InterpolationsDaten& d, const std::vector<Punkt>& punkte,
                 const std::vector<std::string>& argumente = {}) {
    d.n = static_cast<int>(punkte.size());
    // With Strecken false there is no stretch text and no export, as EdgeCasesWithoutStretching
    // checks.
    d.Strecken = false;
    auto a = Interpolation(d, eingaben(punkte, argumente));
    EXPECT_EQ(a.meldung, "");
    return a.anzeige.value_or(Anzeige{});
}

// Whole counts below 1 give 0, and counts above 10 give 10 with zuGross set, even for 26 digits.
// Leading spaces, "4,0" and the minus sign "−3" are accepted. Exponent form is no number at all,
// while "2.9" is a number but not whole.
TEST(StuetzstellenAnzahl, WholeCountsAreCutToTenOtherTextsRefused) {
    struct Fall {
        const char* text;
        int n;
        bool zuGross;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"-5", 0, false, ""},
        {"0", 0, false, ""},
        {"1", 1, false, ""},
        {" 3", 3, false, ""},
        {"−3", 0, false, ""},
        {"4,0", 4, false, ""},
        {"10", 10, false, ""},
        {"11", 10, true, ""},
        {"1000", 10, true, ""},
        {"99999999999999999999999999", 10, true, ""},
        {"", 0, false, "Die Anzahl der Stützstellen ist keine Zahl: »«"},
        {"abc", 0, false, "Die Anzahl der Stützstellen ist keine Zahl: »abc«"},
        {"7x", 0, false, "Die Anzahl der Stützstellen ist keine Zahl: »7x«"},
        {"1e9", 0, false, "Die Anzahl der Stützstellen ist keine Zahl: »1e9«"},
        {"2.9", 0, false, "Die Anzahl der Stützstellen ist keine ganze Zahl: »2.9«"},
        {"10,5", 0, false, "Die Anzahl der Stützstellen ist keine ganze Zahl: »10,5«"},
        {"-0.5", 0, false, "Die Anzahl der Stützstellen ist keine ganze Zahl: »-0.5«"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const Anzahl a = StuetzstellenAnzahl(f.text);
        EXPECT_EQ(a.n, f.n);
        EXPECT_EQ(a.zuGross, f.zuGross);
        EXPECT_EQ(a.meldung, f.meldung);
    }
}

// Only the first n = 3 pairs are checked and read, so "abc" and "x" in the fourth and fifth fields
// pass unnoticed. "+4" reads as 4, and the spaces and the "−" around 2 are accepted. xExakt keeps
// 0,1 as exactly 1/10, while xwert holds the double.
TEST(StuetzpunkteEinlesen, ReadsTheTypedDecimalsExactlyAndIgnoresPointsBeyondTheCount) {
    InterpolationsDaten d;
    d.n = 3;
    TextFelder x{"1,5", " −2 ", "0,1", "abc", "8"};
    TextFelder y{"+4", "", "0,3", "100", "x"};
    EXPECT_EQ(FelderPruefen(d.n, x, y, {}), "");
    StuetzpunkteEinlesen(d, x, y);
    EXPECT_EQ(d.xwert[0], 1.5);
    EXPECT_EQ(d.xwert[1], -2);
    EXPECT_EQ(d.xwert[2], 0.1);
    EXPECT_EQ(d.ywert[0], 4);
    EXPECT_EQ(d.ywert[1], 0); // an empty field is 0
    EXPECT_EQ(d.xExakt[2], mpq_class(1, 10));
    EXPECT_EQ(d.yExakt[2], mpq_class(3, 10));
    // Every slot from 3 to 10 is 0 after reading, even where text was typed.
    for (int i = 3; i <= 10; ++i) {
        EXPECT_EQ(d.xwert[static_cast<std::size_t>(i)], 0);
        EXPECT_EQ(d.ywert[static_cast<std::size_t>(i)], 0);
    }
    // V = (1.5 - (-2)) * (1.5 - 0.1) * (-2 - 0.1), exactly.
    EXPECT_EQ(d.Hauptnenner, mpq_class(7, 2) * mpq_class(7, 5) * mpq_class(-21, 10));
}

// Only the first n points are checked, but every argument slot is. The first bad field is named
// with its number counted from 1, so arg[4] is the "5. Funktionswerts". An empty slot and "2,5"
// pass.
TEST(FelderPruefen, NamesTheFirstFieldThatIsNoNumber) {
    const TextFelder x{"1", "2", "3"};
    const TextFelder y{"4", "5", "1e3"};
    TextFelder arg{"0", "", "2,5"};
    EXPECT_EQ(FelderPruefen(2, x, y, arg), "");
    EXPECT_EQ(FelderPruefen(3, x, y, arg), "Der y-Wert des 3. Stützpunkts ist keine Zahl: »1e3«");
    EXPECT_EQ(FelderPruefen(2, {"1", "x"}, y, arg), "Der x-Wert des 2. Stützpunkts ist keine Zahl: »x«");
    arg[4] = "abc";
    EXPECT_EQ(FelderPruefen(2, x, y, arg), "Die Stelle des 5. Funktionswerts ist keine Zahl: »abc«");
    InterpolationsDaten d;
    d.n = 2;
    // Through Interpolation the same refusal gives no display and carries the message through.
    const Lauf lauf = Interpolation(d, eingaben({{"1", "2"}, {"2", "3"}}, {"0", "abc"}));
    EXPECT_FALSE(lauf.anzeige);
    EXPECT_EQ(lauf.meldung, "Die Stelle des 2. Funktionswerts ist keine Zahl: »abc«");
}

TEST(Pruefen, RejectsEqualAbscissasAmongTheFirstNOnly) {
    InterpolationsDaten d;
    d.n = 2;
    const Lauf gleich = Interpolation(d, eingaben({{"1", "2"}, {"1", "3"}}));
    EXPECT_FALSE(gleich.anzeige.has_value());
    EXPECT_EQ(gleich.meldung, kMeldungGleicheStuetzstellen);
    // A point beyond the count with the same abscissa is not used.
    EXPECT_TRUE(Interpolation(d, eingaben({{"1", "2"}, {"2", "3"}, {"1", "9"}})).anzeige.has_value());
    // Ten close but distinct abscissas: the product of their differences underflows, they still pass.
    d.n = 10;
    std::vector<Punkt> eng;
    for (int i = 1; i <= 10; ++i) eng.push_back({testing::dezimal(i, 9), std::to_string(i)});
    EXPECT_TRUE(Interpolation(d, eingaben(eng)).anzeige.has_value());
    // A single point has nothing to differ from and always passes.
    d.n = 1;
    EXPECT_TRUE(Pruefen(d));
}

// koeff lists the expected coefficients from x^0 upwards, and v the product of abscissa
// differences. For 0, 1, 2 that product is (0−1)(0−2)(1−2) = −2. For the line through 1 and 2 it
// is 1 − 2 = −1.
TEST(Interpolation, EdgeCasesWithoutStretching) {
    struct Fall {
        const char* name;
        std::vector<Punkt> punkte;
        std::vector<double> koeff;
        long v;
        int sichtbarBis;
    };
    const std::vector<Fall> faelle = {
        {"one point", {{"5", "7"}}, {7}, 1, 0},
        {"line", {{"1", "1"}, {"2", "3"}}, {-1, 2}, -1, 1},
        {"cubes", {{"0", "0"}, {"1", "1"}, {"2", "8"}, {"3", "27"}}, {0, 0, 0, 1}, 12, 3},
        {"halves", {{"0", "0"}, {"1", "1"}, {"2", "3"}}, {0, 0.5, 0.5}, -2, 2},
        {"whole", {{"0", "0"}, {"1", "2"}, {"2", "6"}}, {0, 1, 1}, -2, 2},
        {"leading zero hidden", {{"0", "1"}, {"1", "1"}, {"2", "1"}}, {1}, -2, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        InterpolationsDaten d;
        const Anzeige a = berechne(d, f.punkte);
        for (std::size_t k = 0; k < 10; ++k) {
            const double erwartet = k < f.koeff.size() ? f.koeff[k] : 0.0;
            // Entries beyond the listed coefficients must be 0 up to x^9.
            EXPECT_NEAR(d.Koeff[k], erwartet, 1e-12) << "k = " << k;
        }
        EXPECT_EQ(d.Hauptnenner, f.v);
        EXPECT_EQ(a.sichtbarBis, f.sichtbarBis);
        EXPECT_TRUE(a.streckanzeige.empty());
        EXPECT_FALSE(a.exportMoeglich);
    }
}

TEST(Interpolation, CubesShowWholeCoefficientTexts) {
    InterpolationsDaten d;
    const Anzeige a = berechne(d, {{"0", "0"}, {"1", "1"}, {"2", "8"}, {"3", "27"}});
    EXPECT_EQ(a.koeffizienten[0], "0");
    EXPECT_EQ(a.koeffizienten[1], "0");
    EXPECT_EQ(a.koeffizienten[2], "0");
    EXPECT_EQ(a.koeffizienten[3], "1");
}

// y rises by 1e-9 per step. The slope 1e-9 is below the noise bound IstRundungsrauschen uses (|x|
// < 1e-8), so Koeff[1] is exactly 0 and the display stops at the constant.
TEST(Interpolation, TinyCoefficientsAreShownAsZeroAndHidden) {
    InterpolationsDaten d;
    const Anzeige a = berechne(d, {{"0", "1"}, {"1", "1.000000001"}, {"2", "1.000000002"}});
    EXPECT_EQ(d.Koeff[1], 0);
    EXPECT_EQ(a.sichtbarBis, 0);
    EXPECT_EQ(a.koeffizienten[1], "0");
}

// Slot 0 ignores the typed "5" and shows p(0) = 1. An argument of 0 outside slot 0, an empty slot
// and a blank slot all show nothing. "−0,5" gives p(−0.5) = 0 in slot 9.
TEST(Interpolation, ArgumentSlots) {
    InterpolationsDaten d;
    // p(x) = 2x + 1.
    Anzeige a = berechne(d, {{"0", "1"}, {"1", "3"}}, {"5", "2", "", "0", "1,5", " ", "", "", "", "−0,5"});
    EXPECT_EQ(a.werte[0], "1"); // slot 0 is always p(0)
    EXPECT_EQ(a.werte[1], "5");
    EXPECT_EQ(a.werte[2], "");
    EXPECT_EQ(a.werte[3], "");
    EXPECT_EQ(a.werte[4], "4"); // "1,5" is 1.5
    EXPECT_EQ(a.werte[5], "");
    EXPECT_EQ(a.werte[9], "0");
    // An emptied slot shows nothing although its old value is kept.
    a = berechne(d, {{"0", "1"}, {"1", "3"}}, {"0"});
    EXPECT_EQ(a.werte[1], "");
    // d is reused, so Argy[1] still holds p(2) = 5 from the first run.
    EXPECT_EQ(d.Argy[1], 5);
}

TEST(Interpolation, ValuesBelowTheToleranceBecomeZeroOnlyInTheFirstNSlots) {
    InterpolationsDaten d;
    // p(x) = 1e-9 x with two points: slot 1 < n is cleaned, slot 5 is not.
    const Anzeige a = berechne(d, {{"0", "0"}, {"1", "0.000000001"}}, {"0", "1", "", "", "", "5"});
    EXPECT_EQ(a.werte[1], "0");
    EXPECT_EQ(a.werte[5], "5e-09");
}

// g evaluates the Lagrange form directly. It is checked against the points and against Horner over
// Koeff, with a tolerance scaled by the value.
TEST(Interpolation, EvaluationPassesThroughThePoints) {
    InterpolationsDaten d;
    berechne(d, {{"-2", "3"}, {"0.5", "-1"}, {"1", "4"}, {"4", "0.25"}, {"7", "2"}});
    for (int i = 0; i < d.n; ++i) {
        EXPECT_NEAR(g(d, d.xwert[static_cast<std::size_t>(i)]), d.ywert[static_cast<std::size_t>(i)], 1e-12);
    }
    // Through the coefficients the same polynomial.
    for (double x : {-3.0, 0.0, 2.5, 6.0}) {
        double horner = 0;
        // Horner runs from index 9 down to 0, so all ten coefficients take part.
        for (int k = 9; k >= 0; --k) horner = horner * x + d.Koeff[static_cast<std::size_t>(k)];
        EXPECT_NEAR(horner, g(d, x), 1e-9 * (1 + std::fabs(horner)));
    }
}

// The fixed seed makes every run draw the same whole y in [−50, 50] at abscissas −4, −3, …. Exact
// coefficients below 1e-8 are expected as 0, because the double path clears such noise.
TEST(Koeffizientenberechnung, AgreesWithTheExactCoefficientsForEveryCount) {
    std::mt19937 zufall(12345);
    std::uniform_int_distribution<int> wert(-50, 50);
    for (int n = 1; n <= 10; ++n) {
        for (int runde = 0; runde < 5; ++runde) {
            SCOPED_TRACE(n);
            InterpolationsDaten d;
            std::vector<Punkt> punkte;
            for (int i = 0; i < n; ++i)
                punkte.push_back({std::to_string(i - 4), std::to_string(wert(zufall))});
            berechne(d, punkte);
            const auto exakt = ExakteKoeffizienten(d.xExakt, d.yExakt, n);
            for (std::size_t k = 0; k < 10; ++k) {
                const double e = exakt[k].get_d();
                EXPECT_NEAR(d.Koeff[k], std::fabs(e) < 1e-8 ? 0.0 : e, 1e-7 * (1 + std::fabs(e)))
                    << "k = " << k;
            }
        }
    }
}

// For the points (1,2), (3,5) and (4,−1), Prod is 0 from x^3 upwards. For point 0, x^0 uses 3·4 =
// 12, x^1 uses 3 + 4 = 7 and x^2 uses 1, each times y = 2 over 6. Prod is positive for x^1
// although (x−3)(x−4) has −7x. vorz gives +1 for even and −1 for odd arguments.
TEST(Prod, ZeroBeyondTheDegreeAndTheSignRule) {
    InterpolationsDaten d;
    berechne(d, {{"1", "2"}, {"3", "5"}, {"4", "-1"}});
    for (int i = 0; i < 3; ++i) {
        for (int k = 3; k < 10; ++k) EXPECT_EQ(Prod(d, k, i), 0);
    }
    // Point 0: z = (3, 4); e_1 = 7, divided by (3 - 1)(4 - 1).
    EXPECT_DOUBLE_EQ(Prod(d, 1, 0), 2 * 7.0 / 6.0);
    EXPECT_DOUBLE_EQ(Prod(d, 0, 0), 2 * 12.0 / 6.0);
    EXPECT_DOUBLE_EQ(Prod(d, 2, 0), 2 * 1.0 / 6.0);
    EXPECT_EQ(vorz(0), 1);
    EXPECT_EQ(vorz(3), -1);
    EXPECT_EQ(vorz(8), 1);
    // The noise bound lies between 9.9e-9 and 1e-8 in magnitude; 1e-8 itself is kept.
    EXPECT_TRUE(IstRundungsrauschen(-9.9e-9));
    EXPECT_FALSE(IstRundungsrauschen(1e-8));
}

// Returns the highest index with a nonzero entry, or 0 when all are zero. The comparison is exact,
// so 1e-300 still counts.
TEST(Schwanzweg, HidesLeadingExactZerosButNeverTheConstant) {
    std::array<double, 10> k{};
    EXPECT_EQ(Schwanzweg(k), 0);
    k[4] = 1e-300;
    EXPECT_EQ(Schwanzweg(k), 4);
    k[9] = -2;
    EXPECT_EQ(Schwanzweg(k), 9);
}

// With n = 0 the typed point is ignored. p is the zero polynomial, so p(0) shows "0" and only the
// constant field is shown.
TEST(Interpolation, NoPointsAtAll) {
    InterpolationsDaten d;
    d.n = 0;
    const auto a = Interpolation(d, eingaben({{"1", "2"}})).anzeige;
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->werte[0], "0");
    EXPECT_EQ(a->sichtbarBis, 0);
}

} // namespace
} // namespace quadrova::interpolation
