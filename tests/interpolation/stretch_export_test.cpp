// The exact stretch, the export check and the export term, including the cases that a stretch
// factor formed as a 32-bit product of differences gets wrong.
#include "tests/support/recorded_run.h"
#include "interpolation/exact_stretch.h"
#include "interpolation/interpolation_run.h"
#include "interpolation_test_points.h"
#include "analysis/analysis_driver.h"
#include "solver/term_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quadrova::interpolation {
namespace {

using testing::eingaben;
using testing::Punkt;
using testing::punkteVon;

// Result of one stretching run: the interpolation data, which holds the exact stretch, and the
// display built from it.
struct Gestreckt {
    InterpolationsDaten d;
    Anzeige a;
};

// Sets the point count from the list, turns stretching on and runs the interpolation. A non-empty
// message fails the test. When no display comes back, a default Anzeige is used, so the field
// checks that follow fail rather than read an empty optional.
Gestreckt strecke(const std::vector<Punkt>& punkte) {
    Gestreckt g;
    g.d.n = static_cast<int>(punkte.size());
    g.d.Strecken = true;
    auto a = Interpolation(g.d, eingaben(punkte));
    EXPECT_EQ(a.meldung, "");
    g.a = a.anzeige.value_or(Anzeige{});
    return g;
}

// The exact value is the shortest decimal that reads back as the same double, not its binary
// expansion. So 0.1 gives 1/10, and 123456.75 gives 493827/4. Both signed zeros give 0.
TEST(ExakterWert, TakesTheShortestDecimalOfTheDouble) {
    EXPECT_EQ(ExakterWert(0.1), mpq_class(1, 10));
    EXPECT_EQ(ExakterWert(-2.5e-9), mpq_class(-1, 400000000));
    EXPECT_EQ(ExakterWert(1e27), mpq_class(mpz_class("1000000000000000000000000000")));
    EXPECT_EQ(ExakterWert(123456.75), mpq_class(493827, 4));
    EXPECT_EQ(ExakterWert(0.0), 0);
    EXPECT_EQ(ExakterWert(-0.0), 0);
    // The quotient 5/10^324 built from numerator and denominator is not reduced by the
    // constructor, so canonicalize brings it to the form the equality compares against.
    mpq_class kleinste(mpz_class(5), mpz_class("1" + std::string(324, '0')));
    kleinste.canonicalize();
    EXPECT_EQ(ExakterWert(5e-324), kleinste);
    EXPECT_EQ(ExakterWert(1.7976931348623157e308),
              mpq_class(mpz_class("17976931348623157" + std::string(292, '0'))));
}

// Each case gives the points, the expected factor s, the stretched coefficients from x^0 upward,
// whether export is offered, and the term. In the "halves" case p = x^2/2 + x/2, so s = 2 gives 0,
// 1, 1. It has degree 2, so there is no export.
TEST(Streckung, FactorIsTheLeastCommonDenominator) {
    struct Fall {
        const char* name;
        std::vector<Punkt> punkte;
        long s;
        std::vector<long> gestreckt;
        bool exportMoeglich;
        const char* term; // the export term when offered
    };
    const std::vector<Fall> faelle = {
        {"cubes",
         {{"0", "0"}, {"1", "1"}, {"2", "8"}, {"3", "27"}},
         1,
         {0, 0, 0, 1},
         true,
         "+0x^5+0x^4+1x^3+0x^2+0x+0"},
        {"halves", {{"0", "0"}, {"1", "1"}, {"2", "3"}}, 2, {0, 1, 1}, false, ""},
        {"already whole", {{"0", "0"}, {"1", "2"}, {"2", "6"}}, 1, {0, 1, 1}, false, ""},
        // V = -2 and G = 4: the quotient of the two is no factor at all; exactly it is 1.
        {"gcd not dividing V", {{"0", "0"}, {"1", "2"}, {"2", "8"}}, 1, {0, 0, 2}, false, ""},
        {"all y zero", {{"0", "0"}, {"1", "0"}, {"2", "0"}, {"3", "0"}}, 1, {}, false, ""},
        {"quintic x^5 + x",
         punkteVon({0, 1, 0, 0, 0, 1}, 0, 0, 6),
         1,
         {0, 1, 0, 0, 0, 1},
         true,
         "+1x^5+0x^4+0x^3+0x^2+1x+0"},
        {"x^3 - 6x^2 + 11x - 6",
         punkteVon({-6, 11, -6, 1}, 0, 0, 4),
         1,
         {-6, 11, -6, 1},
         true,
         "+0x^5+0x^4+1x^3+-6x^2+11x+-6"},
        {"common factor kept",
         punkteVon({0, 0, 0, 9998}, 0, 0, 4),
         1,
         {0, 0, 0, 9998},
         true,
         "+0x^5+0x^4+9998x^3+0x^2+0x+0"},
        {"coefficient 9999", punkteVon({0, 0, 0, 9999}, 0, 0, 4), 1, {0, 0, 0, 9999}, false, ""},
        {"constant -9998",
         punkteVon({-9998, 0, 0, 1}, 0, 0, 4),
         1,
         {-9998, 0, 0, 1},
         true,
         "+0x^5+0x^4+1x^3+0x^2+0x+-9998"},
        {"constant -9999", punkteVon({-9999, 0, 0, 1}, 0, 0, 4), 1, {-9999, 0, 0, 1}, false, ""},
        {"degree 6", punkteVon({0, 0, 0, 0, 0, 0, 1}, 0, -3, 7), 1, {0, 0, 0, 0, 0, 0, 1}, false, ""},
        {"degree 2", punkteVon({1, 0, 1}, 0, 0, 3), 1, {1, 0, 1}, false, ""},
        // Eight and ten points with whole abscissas, p = x^5/4 + x/5: the product of differences
        // leaves 32 bits.
        {"eight points",
         punkteVon({0, 20, 0, 0, 0, 25}, 2, -3, 8),
         20,
         {0, 4, 0, 0, 0, 5},
         true,
         "+5x^5+0x^4+0x^3+0x^2+4x+0"},
        {"ten points",
         punkteVon({0, 20, 0, 0, 0, 25}, 2, 0, 10),
         20,
         {0, 4, 0, 0, 0, 5},
         true,
         "+5x^5+0x^4+0x^3+0x^2+4x+0"},
        {"ten points degree 9",
         punkteVon({0, -1, 0, 0, 0, 0, 0, 0, 0, 1}, 0, -4, 10),
         1,
         {0, -1, 0, 0, 0, 0, 0, 0, 0, 1},
         false,
         ""},
        // Abscissas that are not whole: p = x^3/8 + x/4.
        {"half abscissas",
         {{"0.5", "0.140625"}, {"1.5", "0.796875"}, {"2.5", "2.578125"}, {"3,5", "6.234375"}},
         8,
         {0, 2, 0, 1},
         true,
         "+0x^5+0x^4+1x^3+0x^2+2x+0"},
        {"half abscissas x^3",
         {{"0.5", "0.125"}, {"1.5", "3.375"}, {"2.5", "15.625"}, {"3.5", "42.875"}},
         1,
         {0, 0, 0, 1},
         true,
         "+0x^5+0x^4+1x^3+0x^2+0x+0"},
        {"large abscissas",
         {{"0", "0"},
          {"1000000000", "1" + std::string(27, '0')},
          {"2000000000", "8" + std::string(27, '0')},
          {"3000000000", "27" + std::string(27, '0')}},
         1,
         {0, 0, 0, 1},
         true,
         "+0x^5+0x^4+1x^3+0x^2+0x+0"},
    };
    // SCOPED_TRACE names the failing case, because all cases share one test body.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Gestreckt g = strecke(f.punkte);
        EXPECT_EQ(g.d.Hauptnenner, f.s);
        // All ten coefficient slots are checked. Entries past a case's list are expected to be 0,
        // so an empty list (all y zero) means a zero polynomial in every slot.
        for (std::size_t k = 0; k < 10; ++k) {
            const long erwartet = k < f.gestreckt.size() ? f.gestreckt[k] : 0;
            EXPECT_EQ(g.d.Gestreckt[k], erwartet) << "k = " << k;
            EXPECT_EQ(g.a.koeffizienten[k], std::to_string(erwartet)) << "k = " << k;
        }
        // The factor is shown only when it differs from 1, as "Streckfaktor = " followed by the
        // factor.
        EXPECT_EQ(g.a.streckanzeige, f.s == 1 ? "" : "Streckfaktor = " + std::to_string(f.s));
        EXPECT_EQ(g.a.exportMoeglich, f.exportMoeglich);
        if (f.exportMoeglich) {
            EXPECT_EQ(ExportTerm(g.d.pkoeff), f.term);
        }
    }
}

// Export needs every coefficient below 9999 in absolute value. The factor 2 makes 9998 from 4999,
// which passes, and 9999 from 4999.5, which does not.
TEST(Streckung, FactorThatMakesACoefficientReach9999) {
    // p = 4999 x^3 + x/2 is stretched by 2 to 9998 x^3 + x; p = 4999.5 x^3 + x/2 to 9999 x^3 + x.
    Gestreckt g = strecke(punkteVon({0, 5, 0, 49990}, 1, 0, 4));
    EXPECT_EQ(g.d.Hauptnenner, 2);
    EXPECT_EQ(g.d.Gestreckt[3], 9998);
    EXPECT_TRUE(g.a.exportMoeglich);
    g = strecke(punkteVon({0, 5, 0, 49995}, 1, 0, 4));
    EXPECT_EQ(g.d.Gestreckt[3], 9999);
    EXPECT_FALSE(g.a.exportMoeglich);
}

// The stretched coefficient stays exact as the integer 10^27. The display shows it as "1e+27", and
// the export coefficient is clamped to the int64 maximum, so export is refused.
TEST(Streckung, TinyAbscissasGiveHugeCoefficientsAndNoExport) {
    // Through (k * 1e-9, k^3): p = 10^27 x^3.
    Gestreckt g = strecke({{"0", "0"}, {"0.000000001", "1"}, {"0.000000002", "8"}, {"0.000000003", "27"}});
    EXPECT_EQ(g.d.Hauptnenner, 1);
    EXPECT_EQ(g.d.Gestreckt[3], mpz_class("1000000000000000000000000000"));
    EXPECT_EQ(g.a.koeffizienten[3], "1e+27");
    EXPECT_FALSE(g.a.exportMoeglich);
    EXPECT_EQ(g.d.pkoeff[3], std::numeric_limits<std::int64_t>::max());
}

// Four hundred nines overflow a double, so this ordinate is infinite. The factor stays 1, no
// factor is shown and nothing is exported.
TEST(Streckung, InfiniteInputNeitherStretchesNorExports) {
    const std::string riesig(400, '9');
    Gestreckt g = strecke({{"0", riesig}, {"1", "1"}, {"2", "0"}, {"3", "5"}});
    EXPECT_EQ(g.d.Hauptnenner, 1);
    EXPECT_TRUE(g.a.streckanzeige.empty());
    EXPECT_FALSE(g.a.exportMoeglich);
}

TEST(Streckung, ExtremeMagnitudesStayExact) {
    // Abscissas from about 1e-280 to 1e297: the stretched polynomial still takes the values s * y_i.
    std::vector<Punkt> punkte;
    for (int i = 0; i < 10; ++i) {
        // The exponent alternates in sign and grows by 56 every two points: i = 0 gives -56, i = 1
        // gives 56, i = 8 gives -280 and i = 9 gives 280.
        const int exponent = (i % 2 == 0 ? -1 : 1) * 56 * (i / 2 + 1);
        const std::string mantisse = "1234567890123456" + std::to_string(i);
        const std::string nullen(static_cast<std::size_t>(std::abs(exponent)), '0');
        punkte.push_back(
            {exponent < 0 ? std::string("0.").append(nullen).append(mantisse) : mantisse + nullen,
             std::string("-0.000").append(mantisse)});
    }
    Gestreckt g = strecke(punkte);
    // The exact coordinates are read below, so the run must have taken the exact path.
    ASSERT_TRUE(g.d.exakt);
    EXPECT_GT(g.d.Hauptnenner, 1);
    // Hauptnenner is a rational; a denominator of 1 shows the factor is a whole number.
    EXPECT_EQ(g.d.Hauptnenner.get_den(), 1);
    for (int i = 0; i < 10; ++i) {
        mpq_class wert = 0;
        // Horner evaluation of the stretched polynomial, from x^9 down to x^0, in exact rationals
        // at each support point.
        for (int k = 9; k >= 0; --k)
            wert =
                wert * g.d.xExakt[static_cast<std::size_t>(i)] + g.d.Gestreckt[static_cast<std::size_t>(k)];
        EXPECT_EQ(wert, g.d.Hauptnenner * g.d.yExakt[static_cast<std::size_t>(i)]);
    }
    EXPECT_FALSE(g.a.exportMoeglich);
}

// With stretching off, Hauptnenner keeps the raw value V instead of the least common denominator.
// For (0,0), (1,1), (2,3) that value is -2, while the stretch factor would be 2.
TEST(Streckung, RunWithoutStretchingKeepsV) {
    InterpolationsDaten d;
    d.n = 3;
    d.Strecken = false;
    ASSERT_TRUE(Interpolation(d, eingaben({{"0", "0"}, {"1", "1"}, {"2", "3"}})).anzeige.has_value());
    EXPECT_EQ(d.Hauptnenner, -2);
}

// Each coefficient array is written as a term and parsed back. Parsing must report success and
// give the same six coefficients, the ones at the ±9998 bounds included.
TEST(ExportTerm, IsReadBackByTheTermParser) {
    const std::array<std::int64_t, 6> faelle[] = {
        {-6, 11, -6, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, {0, 1, 0, 0, 0, 1}, {9998, -9998, 1, -1, 9998, -9998},
        {-1, 0, 0, 0, -1, 0},
    };
    for (const auto& p : faelle) {
        const std::string term = ExportTerm(p);
        SCOPED_TRACE(term);
        AnalysisState st;
        // The state is initialised before parsing, so the parser starts from a fresh state.
        init(st);
        bool ok = false;
        String2Poly(st, term, ok);
        ASSERT_TRUE(ok);
        for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(st.Poly[k], p[k]);
    }
}

// The exported term, put into the input field, starts a full analysis. The field is then rewritten
// to its canonical form " x^3", the report opens with the school heading, and the sketch becomes
// available.
TEST(ExportTerm, StartsTheAnalysisOfTheInterpolatedCubic) {
    Gestreckt g = strecke({{"0", "0"}, {"1", "1"}, {"2", "8"}, {"3", "27"}});
    ASSERT_TRUE(g.a.exportMoeglich);
    AnalysisState st;
    quadrova::test::Aufzeichnung ui;
    ui.eingabe = ExportTerm(g.d.pkoeff);
    EXPECT_EQ(ui.eingabe, "+0x^5+0x^4+1x^3+0x^2+0x+0");
    quadrova::test::Aufzeichnen(st, ui);
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(ui.eingabe, " x^3");
    EXPECT_EQ(ui.ausgabe.rfind("Untersuchung der Funktion f mit f(x) =  x^3 mit schulüblichen Mitteln.", 0),
              0u);
    EXPECT_TRUE(st.SkizzeBereit);
}

// An offered export must be the interpolation polynomial itself, stretched: degree 3 to 5, small
// whole coefficients, zero above the degree n - 1, and the values s * y_i at the support points.
void pruefeExport(const InterpolationsDaten& d) {
    // Horner evaluation of the exported degree-5 coefficients, which must give s * y_i exactly at
    // every support point.
    for (int i = 0; i < d.n; ++i) {
        mpq_class wert = 0;
        for (int k = 5; k >= 0; --k)
            wert = wert * d.xExakt[static_cast<std::size_t>(i)] + d.pkoeff[static_cast<std::size_t>(k)];
        EXPECT_EQ(wert, d.Hauptnenner * d.yExakt[static_cast<std::size_t>(i)]);
    }
    // At least one of the x^3, x^4 and x^5 coefficients must be nonzero, so the degree is at least
    // 3.
    EXPECT_TRUE(d.pkoeff[3] != 0 || d.pkoeff[4] != 0 || d.pkoeff[5] != 0);
    for (int k = 0; k < 6; ++k) {
        EXPECT_LT(std::abs(d.pkoeff[static_cast<std::size_t>(k)]), 9999);
        // n points fix a polynomial of degree at most n - 1, so every coefficient from x^n upward
        // must vanish.
        if (k >= d.n) {
            EXPECT_EQ(d.pkoeff[static_cast<std::size_t>(k)], 0);
        }
    }
}

TEST(Streckung, JunkInAnyFieldNeverExportsAWrongPolynomial) {
    // A fixed seed makes the 300 rounds of junk input the same on every run.
    std::mt19937 zufall(4711);
    const std::vector<std::string> bausteine = {
        "0",          "1", "2",     "3",   "-1", "-2", "0.5",   ",25", "1e-9",         "1e9",
        "abc",        "",  " ",     "--3", "+",  ".",  "1.5.3", "ä",   "999999999999", "0.000000001",
        "1000000000", "7", "-4.75", "12"};
    std::uniform_int_distribution<std::size_t> wahl(0, bausteine.size() - 1);
    std::uniform_int_distribution<int> anzahl(-5, 1000);
    for (int runde = 0; runde < 300; ++runde) {
        Eingaben e;
        for (std::size_t i = 0; i < 10; ++i) {
            // In every third round an abscissa joins two blocks, which gives texts such as
            // "1e9abc" or "--3,25".
            e.x[i] = bausteine[wahl(zufall)] + (runde % 3 == 0 ? bausteine[wahl(zufall)] : "");
            e.y[i] = bausteine[wahl(zufall)];
            e.argumente[i] = bausteine[wahl(zufall)];
        }
        InterpolationsDaten d;
        // Draws in -5..1000 map to counts from -8 to 10 (for example -5 % 14 - 3 = -8). The count
        // is read back through StuetzstellenAnzahl, so out-of-range counts take the same path as
        // typed ones.
        d.n = StuetzstellenAnzahl(std::to_string(anzahl(zufall) % 14 - 3)).n;
        // Stretching is on in even rounds and off in odd ones, so both paths are checked.
        d.Strecken = runde % 2 == 0;
        const auto a = Interpolation(d, e).anzeige;
        // Refused exports are fine here. Only an offered export must pass the check.
        if (a && a->exportMoeglich) pruefeExport(d);
    }
}

// Points of random small polynomials at whole and half abscissas, some with one ordinate moved:
// many of these are offered for export, and every offer must be right.
TEST(Streckung, NearlyExportablePointsExportOnlyTheRightPolynomial) {
    std::mt19937 zufall(815);
    std::uniform_int_distribution<int> koeff(-3, 3), grad(2, 6), extra(0, 2), wuerfel(0, 2), abszisse(-6, 8);
    int exporte = 0;
    for (int runde = 0; runde < 300; ++runde) {
        // Degree 2 to 6, with coefficients k/1, k/2 or k/3 and k between -3 and 3.
        std::vector<mpq_class> c(static_cast<std::size_t>(grad(zufall)) + 1);
        for (auto& ck : c) ck = mpq_class(koeff(zufall), 1 + wuerfel(zufall));
        // The point count runs from the degree to the degree plus two, capped at ten. Some sets
        // are therefore too small to fix p, and others are overdetermined.
        const int n = std::min(10, static_cast<int>(c.size()) + extra(zufall) - 1);
        std::vector<int> halbe;
        // Only distinct values are kept, and each draw has 15 possibilities, so ten distinct ones
        // always exist. Even rounds double h, which makes x = h/2 whole; odd rounds allow half
        // abscissas.
        while (static_cast<int>(halbe.size()) < n) {
            const int h = abszisse(zufall) * (runde % 2 == 0 ? 2 : 1);
            if (std::find(halbe.begin(), halbe.end(), h) == halbe.end()) halbe.push_back(h);
        }
        std::vector<Punkt> punkte;
        for (int h : halbe) {
            const mpq_class x(h, 2);
            mpq_class y = 0;
            for (std::size_t k = c.size(); k-- > 0;) y = y * x + c[k];
            // Only the first point, and only with chance 1/3, is moved by 1/2 off the polynomial.
            if (wuerfel(zufall) == 0 && punkte.empty()) y += mpq_class(1, 2);
            // Written with six decimals; where y needs more, the point moves slightly off p.
            const mpq_class skaliert = y * 1000000;
            // Integer division truncates toward zero, so y = 1/3 becomes 333333 millionths.
            mpz_class gerundet = skaliert.get_num() / skaliert.get_den();
            // h * 500000 is x times 10^6, so both coordinates are written with six decimals.
            punkte.push_back({testing::dezimal(h * 500000, 6), testing::dezimal(gerundet.get_si(), 6)});
        }
        Gestreckt g = strecke(punkte);
        if (!g.a.exportMoeglich) continue;
        ++exporte;
        pruefeExport(g.d);
    }
    // More than 30 offers in 300 rounds keeps the check from passing with no exports at all.
    EXPECT_GT(exporte, 30);
}

} // namespace
} // namespace quadrova::interpolation
