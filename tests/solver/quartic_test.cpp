// Quartic equations: same-sign and opposite-sign pure quartics, the biquadratic equation, the
// divisor step down to the quadratic, and the zero-factor step.

#include "solver_fixture.h"

#include "core/exact/algebraic.h"
#include "solver/solver_steps.h"

#include <limits>

namespace quadrova::test {
namespace {

// Used when a4 and a0 share a sign and the middle coefficients are 0: a4 x^4 + a0 then never
// vanishes, so the set is empty.
const std::string kStetsPositiv =
    "  kann keine Lösung haben, da der Ausdruck links vom Gleichheitszeichen stets positiv ist.";
// With opposite signs, the left side is split as (sqrt|a4| x^2 + sqrt|a0|)(sqrt|a4| x^2 -
// sqrt|a0|). Only the second factor vanishes, at x = ±(|a0| / |a4|)^(1/4); for example, 16 gives
// ±2 and 1/4 gives ±0.7071068.
const std::string kBinomisch = " nach der 3. binomischen Formel führt zu\n";
// For x^4 + p x^2 + q, the printed number is (p/2)^2 - q. x^4 - 5x^2 + 4 gives 6.25 - 4 = 2.25, so
// x^2 = 2.5 ± 1.5, that is 1 or 4. x^4 - 3x^2 - 4 gives 6.25 and x^2 = -1 or 4, where only 4
// yields solutions.
const std::string kBiquadratisch = " ist eine biquadratische Gleichung mit der Diskriminante ";

// Same layout as the cubic table. DivisorStepTwice goes from quartic to cubic to quadratic,
// recomputing the divisor set of 24 at each stage. NoIntegerZero here reads "Diese letzte
// Gleichung". Zero-factor cases merge 0 with the rest's solutions into one ascending set: x^4 -
// x^2 = x^2(x^2 - 1) gives {-1, 0, 1}, and -3x^4 + 8x^3 - 7x^2 + 2x = -x(x - 1)^2(3x - 2) lists 1
// once.
const Fall kFaelle[] = {
    {"SameSignsPositive",
     Zeile({1, 0, 0, 0, 1}),
     "\nDie Gleichung  x^4 + 1 = 0" + kStetsPositiv + "\nLösungsmenge ist also {} .",
     {},
     true,
     false},
    {"SameSignsNegative",
     Zeile({-1, 0, 0, 0, -1}),
     "\nDie Gleichung  - x^4 - 1 = 0" + kStetsPositiv + "\nLösungsmenge ist also {} .",
     {},
     true,
     false},
    {"BinomialSquareLeading",
     Zeile({1, 0, 0, 0, -16}),
     "\nFaktorzerlegung der linken Seite von  x^4 - 16 = 0" + kBinomisch +
         "(x^2 + 4) * (x^2 - 4) = 0  mit den Lösungen -2 und 2 .\nLösungsmenge ist also {-2, 2} .",
     {-2, 2},
     true,
     false},
    {"BinomialLeadingSquareNine",
     Zeile({-9, 0, 0, 0, 144}),
     "\nFaktorzerlegung der linken Seite von  - 9x^4 + 144 = 0" + kBinomisch +
         "(3x^2 + 12) * (3x^2 - 12) = 0  mit den Lösungen -2 und 2 .\nLösungsmenge ist also {-2, 2} .",
     {-2, 2},
     true,
     false},
    {"BinomialIrrationalAbsoluteTerm",
     Zeile({4, 0, 0, 0, -1}),
     "\nFaktorzerlegung der linken Seite von  4x^4 - 1 = 0" + kBinomisch +
         "(2x^2 + 1) * (2x^2 - 1) = 0  mit den Lösungen -0.7071068 und 0.7071068 .\n"
         "Lösungsmenge ist also {-0.70711, 0.70711} .",
     {-std::sqrt(0.5), std::sqrt(0.5)},
     true,
     false},
    // |a4| = 2 is no square: the factor shows sqrt(2) itself, so the line is a true factorisation.
    {"BinomialLeadingNotASquare",
     Zeile({2, 0, 0, 0, -8}),
     "\nFaktorzerlegung der linken Seite von  2x^4 - 8 = 0" + kBinomisch +
         "(1.414214x^2 + 2.828427) * (1.414214x^2 - 2.828427) = 0  mit den Lösungen -1.414214 und 1.414214 "
         ".\n"
         "Lösungsmenge ist also {-1.41421, 1.41421} .",
     {-std::sqrt(2.0), std::sqrt(2.0)},
     true,
     false},
    {"BiquadraticFourSolutions",
     Zeile({1, 0, -5, 0, 4}),
     "\n x^4 - 5x^2 + 4 = 0" + kBiquadratisch +
         "2.25 .\nSie reduziert sich daher auf x^2 = 1  oder   x^2 = 4\nmit den Lösungen -2 und 2\nsowie -1 "
         "und 1 ."
         "\nLösungsmenge ist also {-2, -1, 1, 2} .",
     {-2, -1, 1, 2},
     true,
     false},
    {"BiquadraticBothNegative",
     Zeile({1, 0, 5, 0, 4}),
     "\n x^4 + 5x^2 + 4 = 0" + kBiquadratisch +
         "2.25 .\nSie reduziert sich daher auf x^2 = -4  oder   x^2 = -1 .\nLösungsmenge ist also {} .",
     {},
     true,
     false},
    {"BiquadraticOneSquarePositive",
     Zeile({1, 0, -3, 0, -4}),
     "\n x^4 - 3x^2 - 4 = 0" + kBiquadratisch +
         "6.25 .\nSie reduziert sich daher auf x^2 = -1  oder   x^2 = 4\nmit den Lösungen -2 und 2 ."
         "\nLösungsmenge ist also {-2, 2} .",
     {-2, 2},
     true,
     false},
    {"BiquadraticNegativeDiscriminant",
     Zeile({1, 0, 1, 0, 1}),
     "\n x^4 + x^2 + 1 = 0" + kBiquadratisch +
         "-0.75 .\nSie hat daher keine Lösungen\nLösungsmenge ist also {} .",
     {},
     true,
     false},
    {"BiquadraticZeroDiscriminantSolutions",
     Zeile({1, 0, -2, 0, 1}),
     "\n x^4 - 2x^2 + 1 = 0" + kBiquadratisch +
         "0 .\nSie reduziert sich daher auf x^2 = 1   mit den Lösungen -1 und 1\nLösungsmenge ist also {-1, "
         "1} .",
     {-1, 1},
     true,
     false},
    {"BiquadraticZeroDiscriminantNoSolutions",
     Zeile({1, 0, 2, 0, 1}),
     "\n x^4 + 2x^2 + 1 = 0" + kBiquadratisch +
         "0 .\nSie reduziert sich daher auf x^2 = -1 und hat somit keine Lösungen\nLösungsmenge ist also {} "
         ".",
     {},
     true,
     false},
    {"DivisorStepTwice",
     Zeile({1, -10, 35, -50, 24}),
     "\nIn der Gleichung  x^4 - 10x^3 + 35x^2 - 50x + 24 = 0 hat das absolute Glied die Teilermenge "
     "{1, 2, 3, 4, 6, 8, 12, 24}.\n"
     "Mit x = 1 findet man eine ganzzahlige Nullstelle, man kann also (x - 1) ausklammern.\n"
     "Polynomdivision reduziert  auf die Gleichung:  x^3 - 9x^2 + 26x - 24 = 0 ."
     "\nIn der Gleichung  x^3 - 9x^2 + 26x - 24 = 0 hat das absolute Glied die Teilermenge "
     "{1, 2, 3, 4, 6, 8, 12, 24}.\n"
     "Mit x = 2 findet man eine ganzzahlige Nullstelle, man kann also (x - 2) ausklammern.\n"
     "Polynomdivision reduziert auf die Gleichung:  x^2 - 7x + 12 = 0 ."
     "\nDie quadratische Gleichung  x^2 - 7x + 12 = 0 hat die Lösungen 3 und 4 ."
     "\nLösungsmenge ist also {1, 2, 3, 4} .",
     {1, 2, 3, 4},
     true,
     false},
    {"NoIntegerZero",
     Zeile({1, 0, 0, 1, 1}),
     "\nIn der Gleichung  x^4 + x + 1 = 0 hat das absolute Glied die Teilermenge {1}.\n"
     "Diese letzte Gleichung hat keine ganzzahlige Lösung und ist mit den schulisch üblichen Mitteln nicht "
     "zu "
     "lösen.\nDie Lösungsmenge kann also mit schulischen Mitteln nicht bestimmt werden .",
     {},
     false,
     true},
    {"ZeroFactorTwoShifts",
     Zeile({1, 0, -1, 0, 0}),
     "\nDie Gleichung  x^4 - x^2 = 0 hat erkennbar 0 als Lösung und ist durch (ggf. mehrfaches) Ausklammern "
     "von x "
     "zu vereinfachen.\nDie quadratische Gleichung  x^2 - 1 = 0 hat die Lösungen -1 und 1 ."
     "\nLösungsmenge ist also {-1, 0, 1} .",
     {-1, 0, 1},
     true,
     false},
    // The last stage: x^3 factored out, Loesung1 on the linear rest.
    {"ZeroFactorThreeShiftsToLinear",
     Zeile({3, -4, 0, 0, 0}),
     "\nDie Gleichung  3x^4 - 4x^3 = 0 hat erkennbar 0 als Lösung und ist durch (ggf. mehrfaches) "
     "Ausklammern "
     "von x zu vereinfachen.\nDie Gleichung  3x - 4 = 0 hat die Lösung 1.333333 .\nLösungsmenge ist also {0, "
     "1.33333} .",
     {0, 4.0 / 3},
     true,
     false},
    // The cubic rest gives 1 from the divisor step and 1.0000000000000004 from the p-q formula.
    {"DoubleZeroCountedOnce",
     Zeile({-3, 8, -7, 2, 0}),
     "\nDie Gleichung  - 3x^4 + 8x^3 - 7x^2 + 2x = 0 hat erkennbar 0 als Lösung und ist durch (ggf. "
     "mehrfaches) "
     "Ausklammern von x zu vereinfachen."
     "\nIn der Gleichung  - 3x^3 + 8x^2 - 7x + 2 = 0 hat das absolute Glied die Teilermenge {1, 2}.\n"
     "Mit x = 1 findet man eine ganzzahlige Nullstelle, man kann also (x - 1) ausklammern.\n"
     "Polynomdivision reduziert auf die Gleichung:  - 3x^2 + 5x - 2 = 0 ."
     "\nDie quadratische Gleichung  - 3x^2 + 5x - 2 = 0 hat die Lösungen 0.6666667 und 1 ."
     "\nLösungsmenge ist also {0, 0.66667, 1} .",
     {0, 2.0 / 3, 1},
     true,
     false},
};

class Quartisch : public ::testing::TestWithParam<Fall> {};

TEST_P(Quartisch, WritesTheSentencesAndStoresTheSolutions) {
    Pruefe(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Quartisch, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Typ4 returns 1 for a4 x^4 + a0 with equal signs and 2 with opposite signs (a lone 3x^4 also
// lands here). It returns 3 for the biquadratic form, 4 otherwise, and 0 plus a message for
// anything that is not a quartic. kMax * kMax would overflow, so the signs must be compared
// directly.
TEST(Quartisch, TypComparesSignsWithoutMultiplying) {
    AnalysisState st;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(Typ4(st, Zeile({kMax, 0, 0, 0, kMax})), 1);
    EXPECT_EQ(Typ4(st, Zeile({kMin, 0, 0, 0, kMin})), 1);
    EXPECT_EQ(Typ4(st, Zeile({kMax, 0, 0, 0, kMin})), 2);
    EXPECT_EQ(Typ4(st, Zeile({3, 0, 0, 0, 0})), 2);
    EXPECT_EQ(Typ4(st, Zeile({1, 0, 7, 0, 1})), 3);
    EXPECT_EQ(Typ4(st, Zeile({1, 1, 0, 0, 1})), 4);
    // None of the quartic inputs records a message; only the degree-2 input does.
    EXPECT_TRUE(st.Meldungen.empty());
    EXPECT_EQ(Typ4(st, Zeile({1, 0, 1})), 0);
    EXPECT_EQ(st.Meldungen, std::vector<std::string>{"Schwerer Fehler in der Prozedur Typ4"});
}

// kMax x^4 - kMax = kMax(x^4 - 1): both factors carry sqrt(kMax), the zeros are exactly ±1, and
// the stored values must be the whole numbers -1 and 1 in ascending order.
TEST(Quartisch, HugeOppositeSignsStillFactor) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const Loesung l = Loese(Zeile({kMax, 0, 0, 0, -kMax}));
    EXPECT_TRUE(l.lkomplett);
    ASSERT_EQ(l.lsg[0], 2);
    EXPECT_EQ(l.lsg[1], -1); // exact zeros: snapped to whole numbers
    EXPECT_EQ(l.lsg[2], 1);
}

// Biquadratic equations whose small pair of zeros the plain formula for z = x^2 computed with
// cancellation: every stored zero is the double nearest an exact zero, to a few units of the last place.
TEST(Quartisch, BiquadratischeKleineNullstellenGenau) {
    // Each case pairs a huge x^2 coefficient with small outer ones, so the two values of x^2
    // differ by many orders of magnitude.
    for (const IntVec& a : {Zeile({830, 0, -1299783762, 0, 5}), Zeile({-17, 0, 1060762418, 0, 9}),
                            Zeile({1, 0, -2000000000, 0, 1})}) {
        const Loesung l = Loese(a);
        std::vector<double> exakt;
        // The reference zeros come from exact::ReelleNullstellen on slots 0 to 4 of a, the five
        // coefficients, each turned into a double by Naeherung.
        for (const auto& n : exact::ReelleNullstellen(std::span<const std::int64_t>(a.data(), 5)))
            exakt.push_back(n.x.Naeherung());
        // The counts must agree before any comparison. The loop then pairs zeros by index, so both
        // lists must be in the same order.
        ASSERT_EQ(static_cast<std::size_t>(l.lsg[0]), exakt.size()) << l.text;
        // The allowed error is four units of the last place relative to each exact zero: 4 *
        // epsilon * |exact|.
        for (std::size_t k = 0; k < exakt.size(); ++k)
            EXPECT_NEAR(l.lsg[k + 1], exakt[k], 4 * std::numeric_limits<double>::epsilon() * std::fabs(exakt[k]))
                << l.text;
    }
}

} // namespace
} // namespace quadrova::test
