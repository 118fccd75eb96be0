/*
 * Checks the exact computation of Standardaufgabe 1: a cubic with zeros x_A and x_B, passing
 * through (x_P | y_P), with f'(x_E) = 0, computed by BerAufg1 from five field texts. The
 * permutation sign and the Leibniz determinant of SystemMatrix are compared with an exact Gaussian
 * elimination over mpq_class. The coefficients are compared with textbook cases, with Cramer's
 * rule and with the determinant-free oracle KubikOrakel. FeldwertLesen is checked for the number
 * forms it accepts and for the 32-bit range, and each refusal leaves BerAufg1 with a message and
 * no text.
 */
#include "standard_task/standard_task.h"

#include "tests/standard_task/cubic_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>

namespace quadrova {
namespace {

// Determinant by exact Gaussian elimination over the rationals: an independent check of Leibniz.
mpq_class GaussDet(const Matrix4& m) {
    // The entries are copied into rationals so that every division in the elimination stays exact.
    std::array<std::array<mpq_class, 4>, 4> a;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j) a[i][j] = m[i][j];
    // d collects the product of the pivots, with one sign flip for each row swap.
    mpq_class d = 1;
    for (std::size_t s = 0; s < 4; ++s) {
        std::size_t p = s;
        while (p < 4 && a[p][s] == 0) ++p;
        // No nonzero entry at or below the diagonal in column s means the columns are dependent,
        // so the determinant is 0.
        if (p == 4) return 0;
        if (p != s) {
            std::swap(a[p], a[s]);
            d = -d;
        }
        d *= a[s][s];
        for (std::size_t r = s + 1; r < 4; ++r) {
            const mpq_class f = a[r][s] / a[s][s];
            // Columns left of s are already zero below the diagonal, so c starts at s.
            for (std::size_t c = s; c < 4; ++c) a[r][c] -= f * a[s][c];
        }
    }
    return d;
}

TEST(Vorz, SignOfThePermutationOrZero) {
    EXPECT_EQ(vorz(0, 1, 2, 3), 1);
    EXPECT_EQ(vorz(1, 0, 2, 3), -1);
    // (3,2,1,0) is the two swaps (0 3)(1 2), so it is even; (1,2,3,0) is a 4-cycle, three swaps,
    // so it is odd.
    EXPECT_EQ(vorz(3, 2, 1, 0), 1);
    EXPECT_EQ(vorz(1, 2, 3, 0), -1);
    EXPECT_EQ(vorz(0, 0, 1, 2), 0);
    int ungleichNull = 0, summe = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                for (int l = 0; l < 4; ++l) {
                    ungleichNull += vorz(i, j, k, l) != 0;
                    summe += vorz(i, j, k, l);
                }
    // Of the 4^4 = 256 index tuples, exactly the 4! = 24 without a repeat are permutations. The 12
    // even and 12 odd ones make the sum 0.
    EXPECT_EQ(ungleichNull, 24);
    EXPECT_EQ(summe, 0);
}

TEST(Det, AgreesWithEliminationAlsoBeyondSixtyFourBits) {
    const std::array<std::array<long, 3>, 4> eingaben{
        {{0, 1, 2}, {-7, 3, 11}, {46341, -50000, 1290}, {2147483647, -2147483647, 65536}}};
    for (const auto& e : eingaben) {
        const Matrix4 m = SystemMatrix(e[0], e[1], e[2], e[0] + e[1]);
        EXPECT_EQ(mpq_class(det(m)), GaussDet(m));
    }
    Matrix4 m = SystemMatrix(1, 2, 3, 4), kopie;
    MatrixKop(m, kopie);
    EXPECT_EQ(kopie, m);
    std::swap(kopie[0], kopie[1]);
    EXPECT_EQ(det(kopie), -det(m));
}

// The first case is (x - 1)(x - 2)^2 = x^3 - 5x^2 + 8x - 4: zeros 1 and 2, f(0) = -4, and the
// double zero gives f'(2) = 0. The second case is symmetric about x = 0, so the cubic term drops
// out and -x^2 + 4 remains.
TEST(BerAufg1, TheTextbookCases) {
    const struct {
        Aufg1Eingabe ein;
        long nenner;
        const char* text;
    } faelle[] = {
        {{"1", "2", "0", "-4", "2"}, 4, "a = 1,     b = -5,     c = 8,     d = -4 ."},
        {{"-2", "2", "0", "4", "0"}, 64, "a = 0,     b = -1,     c = 0,     d = 4 ."}, // a parabola
    };
    for (const auto& f : faelle) {
        const auto m =
            SystemMatrix(std::stol(f.ein.xP), std::stol(f.ein.xA), std::stol(f.ein.xB), std::stol(f.ein.xE));
        EXPECT_EQ(det(m), f.nenner);
        const auto e = BerAufg1(f.ein);
        EXPECT_EQ(e.meldung, "");
        EXPECT_EQ(e.text, f.text);
    }
}

TEST(BerAufg1, SingularSystemGivesTheMessage) {
    const auto e = BerAufg1({"1", "1", "0", "-4", "2"});
    EXPECT_EQ(e.meldung, "Systemdeterminante darf nicht null sein");
    EXPECT_EQ(e.text, "");
}

// With |x| around 10^4 the entries and the products of the determinant are far beyond 32 bits; the
// cubic must still meet its four conditions.
TEST(BerAufg1, LargeInputsGiveTheCubicThroughItsConditions) {
    const long xA = 10007, xB = -12345, xP = 3, yP = 7, xE = 20000;
    const auto e = BerAufg1(
        {std::to_string(xA), std::to_string(xB), std::to_string(xP), std::to_string(yP), std::to_string(xE)});
    ASSERT_EQ(e.meldung, "");
    // Exact solution by Cramer over the rationals for comparison.
    const Matrix4 m = SystemMatrix(xP, xA, xB, xE);
    const mpq_class d = GaussDet(m);
    for (std::size_t k = 0; k < 4; ++k) {
        Matrix4 kopie = m;
        kopie[0][k] = yP;
        for (std::size_t r = 1; r < 4; ++r) kopie[r][k] = 0;
        const double exakt = mpq_class(GaussDet(kopie) / d).get_d();
        EXPECT_NEAR(e.koeff[k], exakt, std::fabs(exakt) * 1e-14) << k;
    }
    const auto& [a, b, c, dd] = e.koeff;
    auto f = [&](long double x) { return ((a * x + b) * x + c) * x + dd; };
    EXPECT_NEAR(static_cast<double>(f(xP)), yP, 1e-6);
    // f(x_A) is divided by 1e12 |a|, the size of the leading term for |x| near 10^4, so the
    // residual is judged against the terms that cancel in it.
    EXPECT_NEAR(static_cast<double>(f(xA) / (1e4L * 1e4L * 1e4L * std::fabs(a))), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(f(xB) / (1e4L * 1e4L * 1e4L * std::fabs(a))), 0, 1e-9);
}

TEST(FeldwertLesen, DecimalsExactlyAndOnlyWithinThe32BitRange) {
    const struct {
        const char* text;
        const char* meldung; // empty: read as wert
        const char* wert;
    } faelle[] = {
        {"2147483647", "", "2147483647"},
        {"-2147483648", "", "-2147483648"},
        {"2147483647,0", "", "2147483647"},
        {"2,5", "", "5/2"},
        {"−0,125", "", "-1/8"},
        {"2147483647,5", "Bitte Zahlen im Bereich von -2147483648 bis 2147483647 eingeben", ""},
        {"-2147483649", "Bitte Zahlen im Bereich von -2147483648 bis 2147483647 eingeben", ""},
        {" -7x", "Der Wert von x_E ist keine Zahl: » -7x«", ""},
        {"1e3", "Der Wert von x_E ist keine Zahl: »1e3«", ""},
        {"", "Der Wert von x_E ist keine Zahl: »«", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const Feldwert w = FeldwertLesen("x_E", f.text);
        EXPECT_EQ(w.meldung, f.meldung);
        if (f.meldung[0] == '\0') {
            EXPECT_EQ(w.wert, mpq_class(f.wert));
        }
    }
    // A run of 10000 nines is refused for its range, not as something that is no number.
    EXPECT_EQ(FeldwertLesen("x_A", std::string(10000, '9')).meldung, BereichsMeldung);
    const auto e = BerAufg1({"1", "2", "0", "-4", "2147483648"});
    EXPECT_EQ(e.meldung, "Bitte Zahlen im Bereich von -2147483648 bis 2147483647 eingeben");
    EXPECT_EQ(e.text, "");
}

// Both comma and point serve as the decimal separator, and the Unicode minus is read as a minus.
// In the final check, f = (x^2 - 3x + 2)(px + q) with x_E = 1.5 gives 2x_E - 3 = 0 and nE = -0.25.
// So f'(1.5) = -0.25p forces p = 0, and f(0) = 2q = -4 gives q = -2.
TEST(BerAufg1, DecimalInputsGiveTheExactCubic) {
    const struct {
        const char* xA;
        const char* xE;
    } faelle[] = {{"1", "1,5"}, {"1", "1.5"}, {"0,5", "−0,25"}, {"-1,2", "3,7"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.xA) + " " + f.xE);
        const auto e = BerAufg1({f.xA, "2", "0", "-4", f.xE});
        ASSERT_EQ(e.meldung, "");
        const auto erwartet = testing::KubikOrakel(FeldwertLesen("", f.xA).wert, 2, 0, -4, FeldwertLesen("", f.xE).wert);
        ASSERT_TRUE(erwartet);
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(e.exakt[k], (*erwartet)[k]) << k;
        EXPECT_EQ(e.text, testing::KubikText(*erwartet));
    }
    // x_E = 1.5 with the other start values: the parabola -2x^2 + 6x - 4, no cubic at all.
    EXPECT_EQ(BerAufg1({"1", "2", "0", "-4", "1,5"}).text, "a = 0,     b = -2,     c = 6,     d = -4 .");
}

TEST(BerAufg1, ExtremeInputsStayExact) {
    // The two zeros sit at the ends of the 32-bit range, 2^32 - 1 apart, and y_P is at the
    // maximum.
    const auto e = BerAufg1({"-2147483648", "2147483647", "0", "2147483647", "1"});
    ASSERT_EQ(e.meldung, "");
    for (double k : e.koeff) EXPECT_TRUE(std::isfinite(k));
    EXPECT_NEAR(e.koeff[3], 2147483647.0, 1e-3); // f(0) = d = y_P
}

} // namespace
} // namespace quadrova
