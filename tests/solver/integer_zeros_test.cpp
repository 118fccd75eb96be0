// The integer tools of the divisor step: exact zero test, search among the divisors, division by
// (x - r), snapping of nearly whole solutions, and the bounded solution array.

#include "solver_fixture.h"

#include "solver/calculus.h"
#include "solver/solver_steps.h"

#include <limits>

namespace quadrova::test {
namespace {

// Extremes of int64 for the overflow cases. Sums and products of these leave the 64-bit range, so
// the code under test must detect or sidestep that.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(IstNullstelle, ExactWhereDoublesRoundAway) {
    // x^2 - (n^2 + 1) has the value -1 at n = 10^8, but n^2 + 1 lies beyond 2^53 and rounds to n^2
    // as a double, so evaluation in double gives 0.
    const std::int64_t n = 100000000;
    const IntVec keine = Zeile({1, 0, -(n * n + 1)});
    ASSERT_EQ(Funktionswert(keine, static_cast<double>(n)), 0.0) << "premise: the double test is fooled";
    // IstNullstelle must work in exact integer arithmetic; an evaluation in double would report a
    // zero here.
    EXPECT_FALSE(IstNullstelle(keine, n));
    EXPECT_FALSE(IstNullstelle(keine, -n));
    const IntVec echte = Zeile({1, 0, -(n * n)});
    EXPECT_TRUE(IstNullstelle(echte, n));
    EXPECT_TRUE(IstNullstelle(echte, -n));
    EXPECT_FALSE(IstNullstelle(echte, n + 1));
}

TEST(IstNullstelle, SmallCasesAndExtremes) {
    EXPECT_TRUE(IstNullstelle(Zeile({1, -6, 11, -6}), 3));
    EXPECT_FALSE(IstNullstelle(Zeile({1, -6, 11, -6}), 4));
    EXPECT_TRUE(IstNullstelle(Zeile({7, 0}), 0));
    EXPECT_FALSE(IstNullstelle(Zeile({7, 1}), 0));
    EXPECT_TRUE(IstNullstelle(IntVec{}, 5)); // the zero polynomial vanishes everywhere
    // x + kMin evaluated at kMax is kMax + kMin = -1.
    EXPECT_FALSE(IstNullstelle(Zeile({1, kMin}), kMax));
    // For -x + kMin at kMin, the term -kMin alone exceeds kMax, yet the whole value is 0, so an
    // intermediate beyond 64 bits must not spoil the result.
    EXPECT_TRUE(IstNullstelle(Zeile({-1, kMin}), kMin));
    // At -1 the six equal coefficients alternate in sign and cancel exactly.
    EXPECT_TRUE(IstNullstelle(Zeile({kMax, kMax, kMax, kMax, kMax, kMax}), -1));
    // At -1 the value is -kMin + kMax = 2^64 - 1, which is nonzero but outside int64.
    EXPECT_FALSE(IstNullstelle(Zeile({kMin, kMin, kMin, kMin, kMin, kMax}), -1));
}

// One search case: the coefficients, whether an integer zero is expected, and the r expected
// afterwards.
struct Suche {
    const char* name;
    IntVec a;
    bool gefunden;
    std::int64_t r;
};

class FindeGanzzNullstelleTest : public ::testing::TestWithParam<Suche> {};

TEST_P(FindeGanzzNullstelleTest, FindsTheZeroOfSmallestMagnitudePositiveFirst) {
    const Suche& s = GetParam();
    AnalysisState st;
    init(st);
    // 99 is not a zero of any case, so an unchanged 99 shows that FindeGanzzNullstelle left r
    // alone when it found nothing.
    std::int64_t r = 99;
    EXPECT_EQ(FindeGanzzNullstelle(st, s.a, r), s.gefunden);
    EXPECT_EQ(r, s.r);
}

// 4x^3 + 4x^2 + 12x + 12 = 4(x + 1)(x^2 + 3) finds -1 among the divisors of 12 / 4 = 3. With an
// absolute term of 0, the search reports nothing even though 0 is a zero. (x - N)(x^2 + 1) with N
// = 2095133040 has N, the largest divisor, as its only integer zero.
const Suche kSuchen[] = {
    {"SmallestOfThree", Zeile({1, -6, 11, -6}), true, 1},
    {"PositiveBeforeNegative", Zeile({1, -5, -4, 20}), true, 2}, // (x - 2)(x + 2)(x - 5)
    {"NegativeWhenSmaller", Zeile({1, -6, -1, 30}), true, -2},   // (x + 2)(x - 3)(x - 5)
    {"DoubleZero", Zeile({1, 0, -3, 2}), true, 1},
    {"AfterTheCommonFactor", Zeile({4, 4, 12, 12}), true, -1}, // 4(x + 1)(x^2 + 3)
    {"NoneKeepsR", Zeile({1, 0, 1, 1}), false, 99},
    {"ZeroAbsoluteTerm", Zeile({1, 0, -1, 0}), false, 99},
    {"ManyDivisorsNone", Zeile({1, 0, 0, 1, 2095133040}), false, 99},
    {"ManyDivisorsLargestIsTheZero", Zeile({1, -2095133040, 1, -2095133040}), true, 2095133040},
};

INSTANTIATE_TEST_SUITE_P(Faelle, FindeGanzzNullstelleTest, ::testing::ValuesIn(kSuchen),
                         [](const auto& info) { return std::string(info.param.name); });

// IntVec holds the coefficient of x^k at index k. Dividing by (x - 1) leaves x^3 - 9x^2 + 26x -
// 24, stored as -24, 26, -9, 1, and the 55 and 66 planted in slots 5 and 6 must survive.
TEST(PolyDiv, SyntheticDivisionLeavesTheTopElementsAlone) {
    IntVec q{};
    q[5] = 55;
    q[6] = 66;
    ASSERT_TRUE(PolyDiv(Zeile({1, -10, 35, -50, 24}), 1, q));
    EXPECT_EQ(q, (IntVec{-24, 26, -9, 1, 0, 55, 66}));
    // q is reused without clearing. 2x^5 - 4x^4 - 14x^3 + 20x^2 + 20x - 24 divided by (x - 1)
    // gives 2, -2, -16, 4, 24 with remainder 0, overwriting slots 0 to 4.
    ASSERT_TRUE(PolyDiv(Zeile({2, -4, -14, 20, 20, -24}), 1, q));
    EXPECT_EQ(q, (IntVec{24, 4, -16, -2, 2, 55, 66}));
}

// PolyDiv returns false once a quotient coefficient would leave int64, whether through the product
// with r or through the sum that follows.
TEST(PolyDiv, ReportsAQuotientBeyondSixtyFourBits) {
    IntVec q{};
    EXPECT_FALSE(PolyDiv(Zeile({kMax, 0, 0, 0, 0, 1}), 2, q)); // 2 * kMax
    EXPECT_FALSE(PolyDiv(Zeile({1, kMax, 0, 0, 0, 0}), 1, q)); // kMax + 1
    EXPECT_FALSE(PolyDiv(Zeile({1, 0, 0, 0}), 3037000500, q)); // r^2 above 2^63
    ASSERT_TRUE(PolyDiv(Zeile({1, 0, 0, 0}), 3037000499, q));  // r^2 just below
    EXPECT_EQ(q[0], std::int64_t{3037000499} * 3037000499);
}

// Einrasten replaces a value only with a nearby whole number that is an exact zero. Anything else,
// including the non-zero 3 and the exact 8/3, comes back unchanged.
TEST(Einrasten, SnapsOnlyToExactZeros) {
    const IntVec quadratisch = Zeile({-6, 52, -96}); // zeros 8/3 and 6
    EXPECT_EQ(Einrasten(quadratisch, 5.999999999999999), 6.0);
    EXPECT_EQ(Einrasten(quadratisch, 6.000000001), 6.0);           // 1e-9 * 6 away: still within
    EXPECT_EQ(Einrasten(quadratisch, 6.00000001), 6.00000001);     // too far
    EXPECT_EQ(Einrasten(quadratisch, 2.9999999999), 2.9999999999); // 3 is no zero
    EXPECT_EQ(Einrasten(quadratisch, 8.0 / 3), 8.0 / 3);
    const IntVec linear = Zeile({1, 0});
    const double z = Einrasten(linear, -0.0);
    EXPECT_EQ(z, 0.0);
    EXPECT_FALSE(std::signbit(z)) << "a snapped zero is +0";
    EXPECT_EQ(Einrasten(linear, std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
    // 2^63 lies one past kMax, so although x + kMin vanishes there, no int64 holds that whole
    // number, and the value is returned as given.
    EXPECT_EQ(Einrasten(Zeile({1, kMin}), 9223372036854775808.0), 9223372036854775808.0);
}

// lsg[0] is the count and slots 1 to 6 hold the solutions. The seventh to ninth calls change
// nothing, and a count of -1 (all reals) stays as it is.
TEST(Speichern, CountsAndNeverWritesBeyondTheArray) {
    SolArray lsg{};
    for (int i = 1; i <= 9; ++i) Speichern(lsg, i);
    EXPECT_EQ(lsg, (SolArray{6, 1, 2, 3, 4, 5, 6}));
    SolArray alle{-1, 0, 0, 0, 0, 0, 0};
    Speichern(alle, 5);
    EXPECT_EQ(alle[0], -1);
}

} // namespace
} // namespace quadrova::test
