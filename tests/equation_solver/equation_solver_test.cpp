#include "equation_solver/equation_solver.h"
#include "core/number_cleaning.h"
#include "tests/equation_solver/reference_roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace quadrova {
namespace {

// Reads the coefficients a_0, a_1, ... (the rest empty) as texts, as the window would.
Lesung Lies(GleichungsLoeser& g, std::vector<std::string> felder, KoeffTexte* zurueck = nullptr) {
    KoeffTexte texte{};
    for (std::size_t i = 0; i < felder.size(); ++i) texte[i] = felder[i];
    const Lesung l = g.GleichungEinlesen(texte);
    if (zurueck) *zurueck = texte;
    return l;
}

std::vector<double> Loesungen(const GleichungsLoeser& g) {
    std::vector<double> v;
    for (int i = 1; i <= g.anzahlLoesungen(); ++i) v.push_back(g.loesung(i));
    return v;
}

std::vector<double> Loese(const KoeffWerte& a) {
    GleichungsLoeser g;
    EXPECT_EQ(g.Setzen(a), Lesung::Ok);
    g.Ableiten();
    g.NullstellenBerechnen();
    return Loesungen(g);
}

TEST(Reinigen, KeepsDigitsSignsAndPointTurnsCommaIntoPoint) {
    const struct {
        const char* roh;
        const char* rein;
    } faelle[] = {
        {"1,5", "1.5"}, {"a1b2", "12"}, {" + 4 , 5x", "+4.5"}, {"ä-3 €", "-3"}, {"", ""}, {"x^2", "2"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Reinigen(f.roh), f.rein) << f.roh;
}

TEST(Texte, StrabsAndXhoch) {
    EXPECT_EQ(strabs(1), "");
    EXPECT_EQ(strabs(-1), "");
    EXPECT_EQ(strabs(-2.5), "2.5");
    EXPECT_EQ(xhoch(0), " ");
    EXPECT_EQ(xhoch(1), "x ");
    EXPECT_EQ(xhoch(3), "x^3 ");
    EXPECT_EQ(xhoch(10), "x^10 ");
    EXPECT_EQ(xhoch(11), "");
    EXPECT_EQ(xhoch(-1), "");
}

TEST(GleichungEinlesen, FieldsShowTheNumbersAsRead) {
    GleichungsLoeser g;
    KoeffTexte t;
    EXPECT_EQ(Lies(g, {"1,5", "abc", "1.5.3", "-x2", "", "+7"}, &t), Lesung::Ok);
    const std::vector<std::string> erwartet{"1.5", "0", "1.5", "-2", "0", "7", "0", "0", "0", "0", "0"};
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.end()), erwartet);
    EXPECT_EQ(g.grad, 5);
    EXPECT_EQ(g.Pnom[0][0], 1.5);
    EXPECT_EQ(g.Pnom[0][5], 7);
}

TEST(GleichungEinlesen, RefusesEquationsWithoutAPowerOfX) {
    GleichungsLoeser g;
    KoeffTexte t;
    EXPECT_EQ(Lies(g, {}, &t), Lesung::KeinGrad);
    for (const auto& s : t) EXPECT_EQ(s, "0");
    EXPECT_EQ(Lies(g, {"5"}), Lesung::KeinGrad);
    EXPECT_EQ(g.grad, 0);
}

TEST(GleichungEinlesen, SearchIntervalIsTheCauchyBoundButAtLeastTwo) {
    GleichungsLoeser g;
    ASSERT_EQ(Lies(g, {"0", "-2", "1"}), Lesung::Ok);
    EXPECT_EQ(g.xrechts, 2);
    EXPECT_EQ(g.xlinks, -2);
    ASSERT_EQ(Lies(g, {"-6", "11", "-6", "2"}), Lesung::Ok);
    EXPECT_EQ(g.xrechts, 11.5);
}

TEST(GleichungEinlesen, NonFiniteCoefficientsAreTooLarge) {
    GleichungsLoeser g;
    KoeffTexte t;
    const std::string riesig(10000, '7');
    EXPECT_EQ(Lies(g, {"1", riesig, "1"}, &t), Lesung::ZuGross);
    EXPECT_EQ(t[1], riesig); // no "inf" in the field: the user sees what was read
    EXPECT_EQ(g.grad, 0);

    // Finite coefficients whose derivatives (up to 10! times larger) or bound overflow.
    KoeffWerte a{};
    a[0] = 1;
    a[10] = 1e305;
    EXPECT_EQ(g.Setzen(a), Lesung::ZuGross);
    KoeffWerte b{};
    b[0] = 1e300;
    b[1] = 1e-300;
    EXPECT_EQ(g.Setzen(b), Lesung::ZuGross);
    EXPECT_EQ(g.grad, 0);
}

TEST(GleichungAusgeben, AscendingPowersWithoutUnitCoefficients) {
    GleichungsLoeser g;
    ASSERT_EQ(Lies(g, {"-6", "11", "-6", "1"}), Lesung::Ok);
    EXPECT_EQ(g.GleichungAusgeben(), " -6 + 11x - 6x^2 + x^3   =  0 ");
    ASSERT_EQ(Lies(g, {"0", "0", "-1", "0", "0", "0", "0", "0", "0", "0", "2,5"}), Lesung::Ok);
    EXPECT_EQ(g.GleichungAusgeben(), " -x^2 + 2.5x^10   =  0 ");
    EXPECT_EQ(g.EingabeEcho(), "\nEingegebene Gleichung:    -x^2 + 2.5x^10   =  0 ");
}

TEST(Antwort, ExactTextsForNoneOneAndSeveralSolutions) {
    const struct {
        std::vector<std::string> felder;
        const char* text;
    } faelle[] = {
        {{"0", "-2", "1"},
         "\nDie Gleichung     -2x + x^2   =  0 hat die Lösungen \n\n          x1  =  0 ,\n          x2  =  2 "
         "."},
        {{"-4", "2"}, "\nDie Gleichung     -4 + 2x   =  0 hat als einzige Lösung           x1  =  2 ."},
        {{"1", "0", "1"}, "\nDie Gleichung    1 + x^2   =  0 hat keine Lösungen."},
        // A solution that is a tiny residue is written as 0.
        {{"-0.000000000003", "1"},
         "\nDie Gleichung     -3e-12 + x   =  0 hat als einzige Lösung           x1  =  0 ."},
    };
    for (const auto& f : faelle) {
        GleichungsLoeser g;
        ASSERT_EQ(Lies(g, f.felder), Lesung::Ok);
        g.Ableiten();
        g.NullstellenBerechnen();
        EXPECT_EQ(g.Antwort(), f.text);
    }
}

TEST(NullstellenBerechnen, SchoolCases) {
    const struct {
        std::vector<std::string> felder;
        std::vector<double> loesungen;
    } faelle[] = {
        {{"0", "-2", "1"}, {0, 2}},           // 2 is the right end of the interval
        {{"1", "-2", "1"}, {1}},              // double root found once, as a partition point
        {{"-6", "11", "-6", "1"}, {1, 2, 3}}, // ascending order
        {{"-4", "2"}, {2}},                   // linear: directly
        {{"1", "0", "1"}, {}},                // no real solution
        {{"-1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}, {-1, 1}},
    };
    for (const auto& f : faelle) {
        GleichungsLoeser g;
        ASSERT_EQ(Lies(g, f.felder), Lesung::Ok);
        g.Ableiten();
        g.NullstellenBerechnen();
        const auto erstes = Loesungen(g);
        ASSERT_EQ(erstes.size(), f.loesungen.size());
        for (std::size_t i = 0; i < erstes.size(); ++i) EXPECT_NEAR(erstes[i], f.loesungen[i], 1e-9);
        g.NullstellenBerechnen(); // a second computation gives the same list
        EXPECT_EQ(Loesungen(g), erstes);
    }
}

TEST(FindeNullstelle, EndsWhereDoublesAreCoarserThanTheTolerance) {
    // x^2 - 1000000x + 1: the large zero lies where neighbouring doubles are ~1e-10 apart.
    const auto z = Loese({1, -1e6, 1});
    ASSERT_EQ(z.size(), 2u);
    EXPECT_NEAR(z[0], 1e-6, 1e-11);
    EXPECT_NEAR(z[1], 999999.999999, 1e-6);

    GleichungsLoeser g;
    ASSERT_EQ(g.Setzen({-1e12, 1}), Lesung::Ok);
    const double a = 1e12, b = std::nextafter(a, 2e12);
    const double m = g.FindeNullstelle(0, a, b);
    EXPECT_TRUE(m == a || m == b);
    // An interval already within the tolerance gives its midpoint.
    EXPECT_EQ(g.FindeNullstelle(0, 1.0, 1.0 + 4e-12), 1.0 + 2e-12);
}

TEST(NullstellenBerechnen, EveryDegreeAndMagnitudeFinishes) {
    std::mt19937 zufall(7);
    for (int lauf = 0; lauf < 400; ++lauf) {
        KoeffWerte a{};
        const int grad = 1 + lauf % MaxGrad;
        for (int i = 0; i <= grad; ++i) {
            const double betrag = std::pow(10.0, static_cast<double>(zufall() % 25) - 12);
            a[static_cast<std::size_t>(i)] = zufall() % 2 ? betrag : -betrag;
        }
        GleichungsLoeser g;
        ASSERT_EQ(g.Setzen(a), Lesung::Ok);
        g.Ableiten();
        g.NullstellenBerechnen();
        ASSERT_LE(g.anzahlLoesungen(), MaxGrad);
        for (int i = 1; i <= g.anzahlLoesungen(); ++i) {
            EXPECT_GE(g.loesung(i), g.xlinks);
            EXPECT_LE(g.loesung(i), g.xrechts);
            if (i > 1) {
                EXPECT_GT(g.loesung(i), g.loesung(i - 1));
            }
        }
    }
}

TEST(NullstellenBerechnen, GarbageInEveryFieldNeverBreaks) {
    const std::vector<std::string> muell{"--",
                                         "+-+",
                                         "1-2",
                                         ",,",
                                         "..5",
                                         "1e5",
                                         "-",
                                         "abc",
                                         "٣",
                                         std::string(400, '9'),
                                         "0.0000000000000000000001",
                                         "9,9,9",
                                         "-0",
                                         "+.",
                                         "12.34.56"};
    for (std::size_t start = 0; start < muell.size(); ++start) {
        std::vector<std::string> felder;
        for (std::size_t i = 0; i <= MaxGrad; ++i) felder.push_back(muell[(start + i) % muell.size()]);
        GleichungsLoeser g;
        if (Lies(g, felder) != Lesung::Ok) continue;
        g.Ableiten();
        g.NullstellenBerechnen();
        EXPECT_LE(g.anzahlLoesungen(), MaxGrad);
        EXPECT_FALSE(g.Antwort().empty());
    }
}

// A part of the measured accuracy set (the benchmark runs all of it): every simple zero is found
// once and within 1e-9 of the exact zero, and no solution lies away from a true zero.
TEST(Genauigkeit, MeasuredSetAgainstExactZeros) {
    for (const auto& gruppe : referenz::Messmenge(10)) {
        referenz::Bilanz b;
        for (const auto& t : gruppe.gleichungen) b.Pruefe(t.wahr, referenz::Loesungen(t.a));
        SCOPED_TRACE(gruppe.name);
        EXPECT_GT(b.wahreNullstellen, 0);
        EXPECT_EQ(b.einfachVerfehlt, 0);
        EXPECT_EQ(b.doppelt, 0);
        EXPECT_EQ(b.ueberzaehlig, 0);
        EXPECT_LE(b.maxFehlerEinfach, 1e-9);
    }
}

TEST(Genauigkeit, ReferenceKnowsMultiplicities) {
    const auto wahr = referenz::WahreNullstellen(referenz::AusWurzeln({3, -1, 3, 0, 3}));
    ASSERT_EQ(wahr.size(), 3u);
    EXPECT_DOUBLE_EQ(wahr[0].x, -1);
    EXPECT_DOUBLE_EQ(wahr[1].x, 0);
    EXPECT_DOUBLE_EQ(wahr[2].x, 3);
    EXPECT_EQ(wahr[2].vielfachheit, 3);
}

} // namespace
} // namespace quadrova
