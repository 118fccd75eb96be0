#include "equation_solver/equation_solver.h"
#include "tests/equation_solver/reference_roots.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace quadrova {
namespace {

using referenz::Loesung;

// Reads the coefficients a_0, a_1, ... (the rest empty) as texts, as the window would.
Lesung Lies(GleichungsLoeser& g, const std::vector<std::string>& felder) {
    KoeffTexte texte{};
    for (std::size_t i = 0; i < felder.size(); ++i) texte[i] = felder[i];
    return g.GleichungEinlesen(texte);
}

std::vector<Loesung> LoeseTexte(const std::vector<std::string>& felder) {
    GleichungsLoeser g;
    EXPECT_EQ(Lies(g, felder), Lesung::Ok);
    g.Ableiten();
    g.NullstellenBerechnen();
    return referenz::Loesungen(g);
}

// The exact polynomial of decimal field texts (for the reference zeros).
referenz::Poly ExaktAusTexten(const std::vector<std::string>& felder) {
    GleichungsLoeser g;
    EXPECT_EQ(Lies(g, felder), Lesung::Ok);
    return referenz::Kuerzen(referenz::Poly(g.exakt.begin(), g.exakt.end()));
}

} // namespace
namespace referenz {
void PrintTo(const Loesung& l, std::ostream* os) {
    *os << l.x << " (" << l.vielfachheit << ")";
}
} // namespace referenz
namespace {

TEST(Texte, StrabsXhochAndMultiplicities) {
    EXPECT_EQ(strabs(1), "");
    EXPECT_EQ(strabs(-1), "");
    EXPECT_EQ(strabs(-2.5), "2.5");
    EXPECT_EQ(xhoch(0), " ");
    EXPECT_EQ(xhoch(1), "x ");
    EXPECT_EQ(xhoch(10), "x^10 ");
    EXPECT_EQ(xhoch(11), "");
    EXPECT_EQ(xhoch(-1), "");
    const std::vector<std::string> worte{"doppelte", "dreifache", "vierfache", "fünffache", "sechsfache",
                                         "siebenfache", "achtfache", "neunfache", "zehnfache"};
    EXPECT_EQ(VielfachheitText(1), "");
    EXPECT_EQ(VielfachheitText(11), "");
    for (int m = 2; m <= 10; ++m) EXPECT_EQ(VielfachheitText(m), " (" + worte[static_cast<std::size_t>(m - 2)] + " Lösung)");
}

TEST(GleichungEinlesen, DecimalCommaMinusSignAndExponentsAsExactValues) {
    GleichungsLoeser g;
    ASSERT_EQ(Lies(g, {"1,5", "", "1e-12", "−2", " ", "+7", "2,5E3", "-3.1e+4", "0.1"}), Lesung::Ok);
    const std::vector<mpq_class> erwartet{mpq_class(3, 2), 0, mpq_class(1, 1000000000000), -2, 0, 7, 2500, -31000,
                                          mpq_class(1, 10), 0, 0};
    EXPECT_EQ(std::vector<mpq_class>(g.exakt.begin(), g.exakt.end()), erwartet);
    EXPECT_EQ(g.grad, 8);
    EXPECT_EQ(g.Pnom[0][2], 1e-12);
    // The typed decimals are the exact rationals, not the doubles near them.
    EXPECT_EQ(g.exakt[2], mpq_class(1, 1000000000000));
    EXPECT_EQ(g.exakt[8], mpq_class(1, 10));
    EXPECT_EQ(g.exakt[7], -31000);
}

// The exact value of a cleaned decimal text, built here with GMP alone: the digits without the
// point as an integer, times 10^(exponent - digits after the point).
mpq_class DezimalExakt(const std::string& text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string mantisse = text.substr(0, e);
    const long exponent = e == std::string::npos ? 0 : std::stol(text.substr(e + 1));
    std::string ziffern;
    long nachkomma = 0;
    bool punkt = false;
    for (char c : mantisse) {
        if (c == '.') {
            punkt = true;
        } else if (c != '+') {
            ziffern += c;
            if (punkt && c != '-') ++nachkomma;
        }
    }
    mpz_class zehn;
    const long k = exponent - nachkomma;
    mpz_ui_pow_ui(zehn.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
    const mpz_class m(ziffern, 10);
    mpq_class q = k < 0 ? mpq_class(m, zehn) : mpq_class(m * zehn);
    q.canonicalize();
    return q;
}

// Numbers of up to 18 digits are built from machine integers, longer ones by GMP: both roads give
// the same rational, also at the edges of the machine integers and of the exponent range.
TEST(GleichungEinlesen, ExactValuesOfShortAndLongDecimalsAgree) {
    const std::vector<std::string> texte{
        "0.1", "-0.000000000000000001", "123456789012345678", "-123456789012345678", "1234567890123456789",
        "999999999999999999", "9.99999999999999999e18", "1e18", "9e18", "9.3e18", "-9.3e18", "1e-18", "1e-19",
        "-7.5e-3", "2.5E3", "100e-2", "12345678901234567.8e-18", "922337203685477580.7", "0.5e-17",
        "000123.4500e2", "-0.0000000000000000000001", "4611686018427387904", "3.0517578125e-05", "1e300",
        "0.3333333333333333333333", "250000000000000000e-18", "-8e-18", "640e-20",
    };
    for (const auto& t : texte) {
        GleichungsLoeser g;
        ASSERT_EQ(Lies(g, {"1", t}), Lesung::Ok) << t;
        EXPECT_EQ(g.exakt[1], DezimalExakt(t)) << t;
    }
}

TEST(GleichungEinlesen, ANonNumberNamesItsFieldAndKeepsTheTexts) {
    const struct {
        std::vector<std::string> felder;
        const char* meldung;
    } faelle[] = {
        {{"abc", "1"}, "Der Koeffizient des absoluten Glieds ist keine Zahl: »abc«"},
        {{"1", "1,2,3"}, "Der Koeffizient von x^1 ist keine Zahl: »1,2,3«"},
        {{"1", "2", "3", "--"}, "Der Koeffizient von x^3 ist keine Zahl: »--«"},
        {{"1", "", "", "", "", "", "", "", "", "", "1.5.3"}, "Der Koeffizient von x^10 ist keine Zahl: »1.5.3«"},
        {{"1", "x", "-"}, "Der Koeffizient von x^1 ist keine Zahl: »x«"}, // the lowest power first
        {{"1", "2x"}, "Der Koeffizient von x^1 ist keine Zahl: »2x«"},     // nothing is cleaned away
        {{"1", "1,5 m"}, "Der Koeffizient von x^1 ist keine Zahl: »1,5 m«"},
    };
    for (const auto& f : faelle) {
        GleichungsLoeser g;
        const Lesung l = Lies(g, f.felder);
        ASSERT_EQ(l, Lesung::KeineZahl) << f.meldung;
        EXPECT_EQ(g.Meldung(l), f.meldung);
        EXPECT_EQ(g.grad, 0);
    }
}

TEST(GleichungEinlesen, RefusesEquationsWithoutAPowerOfX) {
    GleichungsLoeser g;
    EXPECT_EQ(Lies(g, {}), Lesung::KeinGrad);
    EXPECT_EQ(Lies(g, {"5"}), Lesung::KeinGrad);
    EXPECT_EQ(g.Meldung(Lesung::KeinGrad), "Bitte eine Gleichung mindestens ersten Grades eingeben");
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

TEST(GleichungEinlesen, NonFiniteCoefficientsOrBoundAreTooLarge) {
    GleichungsLoeser g;
    const std::string riesig(10000, '7');
    EXPECT_EQ(Lies(g, {"1", riesig, "1"}), Lesung::ZuGross);
    EXPECT_EQ(Lies(g, {"1", "1e309"}), Lesung::ZuGross);
    EXPECT_EQ(g.Meldung(Lesung::ZuGross), "Die Koeffizienten sind zu groß.");
    // Zeros beyond the doubles: 1e300 + 1e-300 x = 0 has its zero at -1e600.
    EXPECT_EQ(Lies(g, {"1e300", "1e-300"}), Lesung::ZuGross);
    EXPECT_EQ(g.grad, 0);
    // Large finite coefficients are solved (their derivatives in doubles would overflow).
    EXPECT_EQ(LoeseTexte({"-1e305", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1e305"}),
              (std::vector<Loesung>{{-1, 1}, {1, 1}}));
}

TEST(GleichungAusgeben, AscendingPowersWithoutUnitCoefficients) {
    GleichungsLoeser g;
    ASSERT_EQ(Lies(g, {"-6", "11", "-6", "1"}), Lesung::Ok);
    EXPECT_EQ(g.GleichungAusgeben(), " -6 + 11x - 6x^2 + x^3   =  0 ");
    ASSERT_EQ(Lies(g, {"0", "0", "-1", "0", "0", "0", "0", "0", "0", "0", "2,5"}), Lesung::Ok);
    EXPECT_EQ(g.GleichungAusgeben(), " -x^2 + 2.5x^10   =  0 ");
    EXPECT_EQ(g.EingabeEcho(), "\nEingegebene Gleichung:    -x^2 + 2.5x^10   =  0 ");
}

TEST(Antwort, ExactTextsForNoneOneSeveralAndMultipleSolutions) {
    const struct {
        std::vector<std::string> felder;
        const char* text;
    } faelle[] = {
        {{"0", "-2", "1"},
         "\nDie Gleichung     -2x + x^2   =  0 hat die Lösungen \n\n          x1  =  0 ,\n          x2  =  2 ."},
        {{"-4", "2"}, "\nDie Gleichung     -4 + 2x   =  0 hat als einzige Lösung           x1  =  2 ."},
        {{"1", "0", "1"}, "\nDie Gleichung    1 + x^2   =  0 hat keine Lösungen."},
        // A tiny zero is a zero like any other, not a residue to be written as 0.
        {{"-0.000000000003", "1"},
         "\nDie Gleichung     -3e-12 + x   =  0 hat als einzige Lösung           x1  =  3e-12 ."},
        {{"1", "-2", "1"},
         "\nDie Gleichung    1 - 2x + x^2   =  0 hat als einzige Lösung           x1  =  1 (doppelte Lösung) ."},
        {{"0", "0", "-1", "1"},
         "\nDie Gleichung     -x^2 + x^3   =  0 hat die Lösungen \n\n          x1  =  0 (doppelte Lösung) ,\n"
         "          x2  =  1 ."},
    };
    for (const auto& f : faelle) {
        GleichungsLoeser g;
        ASSERT_EQ(Lies(g, f.felder), Lesung::Ok);
        g.Ableiten();
        g.NullstellenBerechnen();
        EXPECT_EQ(g.Antwort(), f.text);
    }
}

// The faults of the absolute thresholds: the expected answers are the doubles nearest to the exact
// zeros (rational here), each once with its multiplicity.
TEST(NullstellenBerechnen, NoAbsoluteThresholds) {
    const struct {
        const char* fall;
        std::vector<std::string> felder;
        std::vector<Loesung> loesungen;
    } faelle[] = {
        {"1e-12 x^2 - 1e-12", {"-1e-12", "0", "1e-12"}, {{-1, 1}, {1, 1}}},
        {"1e-9 (x-1)(x-2)(x-3)", {"-6e-9", "1.1e-8", "-6e-9", "1e-9"}, {{1, 1}, {2, 1}, {3, 1}}},
        {"x^10 + 1e-10", {"0.0000000001", "", "", "", "", "", "", "", "", "", "1"}, {}},
        {"x^10 - 1e-10", {"-0.0000000001", "", "", "", "", "", "", "", "", "", "1"}, {{-0.1, 1}, {0.1, 1}}},
        {"zero near 3.3e-13", {"3.3e-13", "-1"}, {{3.3e-13, 1}}},
        {"(x-1)^2 (x-1.0009765625)", {"-1.0009765625", "3.001953125", "-3.0009765625", "1"}, {{1, 2}, {1.0009765625, 1}}},
        {"school: 2 is the bound", {"0", "-2", "1"}, {{0, 1}, {2, 1}}},
        {"school: ascending", {"-6", "11", "-6", "1"}, {{1, 1}, {2, 1}, {3, 1}}},
        {"x^10 - 1", {"-1", "", "", "", "", "", "", "", "", "", "1"}, {{-1, 1}, {1, 1}}},
        {"1 + 1e-12 x + 1e-24 x^2: no real zero", {"1", "1e-12", "1e-24"}, {}},
    };
    for (const auto& f : faelle) {
        GleichungsLoeser g;
        ASSERT_EQ(Lies(g, f.felder), Lesung::Ok) << f.fall;
        g.Ableiten();
        g.NullstellenBerechnen();
        const auto erstes = referenz::Loesungen(g);
        EXPECT_EQ(erstes, f.loesungen) << f.fall;
        g.NullstellenBerechnen(); // a second computation gives the same list
        EXPECT_EQ(referenz::Loesungen(g), erstes) << f.fall;
    }
}

// Zeros of a derivative's extremum that just reaches or just misses 0: (x - r)^2 - e and
// (x - r)^2 + e for small e, times integer factors, against the exact reference zeros.
TEST(NullstellenBerechnen, ExtremaNearZeroAreDecidedExactly) {
    std::mt19937 zufall(11);
    referenz::Bilanz b;
    for (int lauf = 0; lauf < 300; ++lauf) {
        std::vector<double> wurzeln;
        const int weitere = static_cast<int>(zufall() % 8);
        for (int i = 0; i < weitere; ++i) wurzeln.push_back(static_cast<int>(zufall() % 9) - 4);
        const KoeffWerte p = referenz::AusWurzeln(wurzeln);
        const double r = static_cast<int>(zufall() % 9) - 4;
        const double e = std::ldexp(zufall() % 2 ? 1.0 : -1.0, -static_cast<int>(zufall() % 40));
        const std::array<double, 3> q{r * r - e, -2 * r, 1};
        KoeffWerte a{};
        for (std::size_t i = 0; i + 2 < a.size(); ++i)
            for (std::size_t j = 0; j < q.size(); ++j) a[i + j] += p[i] * q[j];
        b.Pruefe(referenz::AlsPoly(a), referenz::WahreNullstellen(a), referenz::Loesungen(a));
    }
    EXPECT_EQ(b.falscheAntworten, 0);
    EXPECT_EQ(b.ueber4L, 0);
}

// Distinct zeros are never merged: x^4 - 2 (100x - 1)^2 has two zeros 1.4e-6 apart near 0.01.
TEST(NullstellenBerechnen, CloseZerosStayApart) {
    for (const std::vector<std::string>& felder :
         {std::vector<std::string>{"-2", "400", "-20000", "0", "1"},
          std::vector<std::string>{"-2", "4000", "-2000000", "0", "0", "0", "0", "0", "0", "0", "1"}}) {
        const auto gefunden = LoeseTexte(felder);
        const auto wahr = referenz::WahreNullstellen(ExaktAusTexten(felder));
        ASSERT_EQ(gefunden.size(), wahr.size());
        for (std::size_t i = 0; i < wahr.size(); ++i) EXPECT_EQ(gefunden[i].x, wahr[i].x);
    }
}

TEST(NullstellenBerechnen, MultiplicitiesOneToTen) {
    for (int m = 1; m <= MaxGrad; ++m) {
        // (x - 1)^m
        std::vector<std::string> felder;
        mpz_class binom = 1;
        for (int k = 0; k <= m; ++k) {
            felder.push_back(((m - k) % 2 ? "-" : "") + binom.get_str());
            binom = binom * (m - k) / (k + 1);
        }
        EXPECT_EQ(LoeseTexte(felder), (std::vector<Loesung>{{1, m}})) << m;
    }
    // (x + 2)^3 (x - 0.5)^2 x^4 (x - 3)
    const auto a = referenz::AusWurzeln({-2, -2, -2, 0.5, 0.5, 0, 0, 0, 0, 3});
    GleichungsLoeser g;
    ASSERT_EQ(g.Setzen(a), Lesung::Ok);
    g.NullstellenBerechnen();
    EXPECT_EQ(referenz::Loesungen(g), (std::vector<Loesung>{{-2, 3}, {0, 4}, {0.5, 2}, {3, 1}}));
}

// The same equation times 10^k has the same answers: the typed numbers are scaled exactly.
TEST(NullstellenBerechnen, ScaleDoesNotMatter) {
    const std::vector<std::vector<std::string>> gleichungen{
        {"-6", "11", "-6", "1"},
        {"-2", "400", "-20000", "0", "1"},
        {"1", "-2", "1"},
        {"0.3", "-1.7", "0", "2.25", "0", "0", "-0.01"},
        {"-1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "3"},
        {"12", "-7", "-31", "5", "0", "2", "-9", "1", "4", "-1", "1"},
    };
    for (const auto& basis : gleichungen) {
        const auto erwartet = LoeseTexte(basis);
        for (int k : {-300, -250, -100, -7, 1, 13, 100, 250, 300}) {
            std::vector<std::string> felder;
            for (const auto& c : basis) felder.push_back(c + "e" + std::to_string(k));
            EXPECT_EQ(LoeseTexte(felder), erwartet) << basis[0] << " ... times 1e" << k;
        }
    }
}

TEST(NullstellenBerechnen, EveryDegreeAndMagnitudeIsExactAboutItsZeros) {
    std::mt19937 zufall(7);
    for (int lauf = 0; lauf < 120; ++lauf) {
        KoeffWerte a{};
        const int grad = 1 + lauf % MaxGrad;
        for (int i = 0; i <= grad; ++i) {
            const double betrag = std::pow(10.0, static_cast<double>(zufall() % 25) - 12);
            a[static_cast<std::size_t>(i)] = zufall() % 2 ? betrag : -betrag;
        }
        const auto wahr = referenz::WahreNullstellen(a);
        const auto gefunden = referenz::Loesungen(a);
        ASSERT_EQ(gefunden.size(), wahr.size()) << lauf;
        for (std::size_t i = 0; i < wahr.size(); ++i) {
            EXPECT_EQ(gefunden[i].vielfachheit, wahr[i].vielfachheit);
            EXPECT_LE(std::fabs(gefunden[i].x - wahr[i].x), std::fabs(wahr[i].x) * 0x1p-52) << lauf;
        }
    }
}

// Fields of the greatest length the window allows: no hang, no crash, sensible readings.
TEST(GleichungEinlesen, LongFieldsStayBounded) {
    const std::size_t n = 32767;
    const std::string neunen(n, '9');
    const std::string klein = "0." + std::string(n - 3, '0') + "1";              // 1e-32765: read as 0
    const std::string eins = "0." + std::string(n - 12, '0') + "1e" + std::to_string(n - 11); // exactly 1
    std::string gemischt;
    for (std::size_t i = 0; gemischt.size() < n; ++i) gemischt += (i % 3 ? "1" : "e-,");
    GleichungsLoeser g;
    EXPECT_EQ(Lies(g, {neunen, "1"}), Lesung::ZuGross);
    ASSERT_EQ(Lies(g, {"-1", eins}), Lesung::Ok);
    EXPECT_EQ(g.exakt[1], 1);
    g.NullstellenBerechnen();
    EXPECT_EQ(referenz::Loesungen(g), (std::vector<Loesung>{{1, 1}}));
    EXPECT_EQ(Lies(g, {klein, "1"}), Lesung::Ok);
    EXPECT_EQ(g.exakt[0], 0);
    EXPECT_EQ(Lies(g, {gemischt, "1"}), Lesung::KeineZahl);
    // An exponent of ten digits on a number too large for a double: refused at once.
    EXPECT_EQ(Lies(g, {"1e-12", "3", "0,0001e3080000001"}), Lesung::ZuGross);
    // Long decimals that are exact rationals with huge denominators.
    const std::string lang = "1." + std::string(5000, '3');
    ASSERT_EQ(Lies(g, {"-" + lang, "0", lang, lang, lang, lang, lang, lang, lang, lang, lang}), Lesung::Ok);
    g.NullstellenBerechnen();
    EXPECT_LE(g.anzahlLoesungen(), MaxGrad);
}

// The measured set in small (the benchmark runs all of it): no wrong answer, every zero within 4 L.
TEST(Genauigkeit, MeasuredSetAgainstExactZeros) {
    for (const auto& gruppe : referenz::Messmenge(30, 30)) {
        referenz::Bilanz b;
        for (const auto& t : gruppe.gleichungen)
            b.Pruefe(referenz::AlsPoly(t.a), t.wahr, referenz::Loesungen(t.a));
        SCOPED_TRACE(gruppe.name);
        EXPECT_GT(b.wahreNullstellen, 0);
        EXPECT_EQ(b.falscheAntworten, 0);
        EXPECT_EQ(b.verfehlt, 0);
        EXPECT_EQ(b.ueberzaehlig, 0);
        EXPECT_EQ(b.falscheVielfachheit, 0);
        EXPECT_EQ(b.ueber4L, 0);
    }
}

TEST(Genauigkeit, ReferenceKnowsMultiplicitiesAndNearestDoubles) {
    const auto wahr = referenz::WahreNullstellen(referenz::AusWurzeln({3, -1, 3, 0, 3}));
    ASSERT_EQ(wahr.size(), 3u);
    EXPECT_EQ(wahr[0].x, -1);
    EXPECT_EQ(wahr[1].x, 0);
    EXPECT_EQ(wahr[2].x, 3);
    EXPECT_EQ(wahr[2].vielfachheit, 3);
    EXPECT_EQ(referenz::Naechste(mpq_class(1, 10)), 0.1);
    EXPECT_EQ(referenz::Naechste(mpq_class(-2, 3)), -2.0 / 3);
    // The exact texts of doubles read back as exactly those doubles.
    for (double x : {0.1, -1e-300, 3.0, 1.5e300, -2.0 / 3}) {
        GleichungsLoeser g;
        ASSERT_EQ(Lies(g, {"1", referenz::ExakterText(x)}), Lesung::Ok);
        EXPECT_EQ(g.exakt[1], mpq_class(x));
    }
}

} // namespace
} // namespace quadrova
