// Degrees 0 to 2 and the closing sentence of the dispatch.

#include "solver_fixture.h"

namespace quadrova::test {
namespace {

// Same layout as the other tables. x^2 - 5x + 6 gives (5/2)^2 - 6 = 0.25, so x = 2.5 ± 0.5. When D
// is exactly 0, the sentence names one solution ("die Lösung 1"). The sentence prints more digits
// than the solution set, as in -0.3333333 against -0.33333.
const Fall kFaelle[] = {
    {"NonZeroConstant",
     Zeile({5}),
     "\nDie Gleichung 5 = 0  ist unerfüllbar.\nLösungsmenge ist also {} .",
     {},
     true,
     false},
    {"NegativeConstant",
     Zeile({-7}),
     "\nDie Gleichung -7 = 0  ist unerfüllbar.\nLösungsmenge ist also {} .",
     {},
     true,
     false},
    {"LinearHalf",
     Zeile({2, -3}),
     "\nDie Gleichung  2x - 3 = 0 hat die Lösung 1.5 .\nLösungsmenge ist also {1.5} .",
     {1.5},
     true,
     false},
    {"LinearThird",
     Zeile({3, 1}),
     "\nDie Gleichung  3x + 1 = 0 hat die Lösung -0.3333333 .\nLösungsmenge ist also {-0.33333} .",
     {-1.0 / 3},
     true,
     false},
    {"LinearZeroSolution",
     Zeile({-1, 0}),
     "\nDie Gleichung  - x = 0 hat die Lösung 0 .\nLösungsmenge ist also {0} .",
     {0},
     true,
     false},
    {"QuadraticTwo",
     Zeile({1, -5, 6}),
     "\nDie quadratische Gleichung  x^2 - 5x + 6 = 0 hat die Lösungen 2 und 3 .\nLösungsmenge ist also {2, "
     "3} .",
     {2, 3},
     true,
     false},
    {"QuadraticNone",
     Zeile({1, 0, 1}),
     "\nDie quadratische Gleichung  x^2 + 1 = 0 hat keine Lösungen .\nLösungsmenge ist also {} .",
     {},
     true,
     false},
    {"QuadraticDoubleExact",
     Zeile({1, -2, 1}),
     "\nDie quadratische Gleichung  x^2 - 2x + 1 = 0 hat die Lösung 1 .\nLösungsmenge ist also {1} .",
     {1},
     true,
     false},
    {"QuadraticIrrational",
     Zeile({1, 0, -2}),
     "\nDie quadratische Gleichung  x^2 - 2 = 0 hat die Lösungen -1.414214 und 1.414214 .\n"
     "Lösungsmenge ist also {-1.41421, 1.41421} .",
     {-std::sqrt(2.0), std::sqrt(2.0)},
     true,
     false},
    // The p-q formula gives 5.999999999999999 here; 6 is an exact zero, so 6 is printed and stored.
    {"QuadraticWholeStaysWhole",
     Zeile({-6, 52, -96}),
     "\nDie quadratische Gleichung  - 6x^2 + 52x - 96 = 0 hat die Lösungen 2.666667 und 6 .\n"
     "Lösungsmenge ist also {2.66667, 6} .",
     {8.0 / 3, 6},
     true,
     false},
    // (5x - 1)^2: D is a rounding error above 0, the two solutions differ by 5e-9 and count as one.
    {"QuadraticNearDoubleRoot",
     Zeile({25, -10, 1}),
     "\nDie quadratische Gleichung  25x^2 - 10x + 1 = 0 hat die Lösungen 0.2 und 0.2 .\n"
     "Lösungsmenge ist also {0.2} .",
     {0.2},
     true,
     false},
};

class NiedrigerGrad : public ::testing::TestWithParam<Fall> {};

TEST_P(NiedrigerGrad, WritesTheSentencesAndStoresTheSolutions) {
    Pruefe(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Faelle, NiedrigerGrad, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Loese on an empty IntVec, the zero polynomial: the text calls it an identity, lsg[0] = -1 marks
// all reals as solutions, and neither flag is set.
TEST(Dispatch, ZeroPolynomialIsAnIdentity) {
    const Loesung l = Loese(IntVec{});
    EXPECT_EQ(l.text, "\nDie Gleichung 0 = 0  ist eine Identität, also stets erfuellt.\nAlle reellen Zahlen "
                      "sind Lösungen.");
    EXPECT_EQ(l.lsg[0], -1);
    EXPECT_FALSE(l.lkomplett);
    EXPECT_FALSE(l.schulfern);
}

// Loesung012345 resets the count and slots 1 to 5 before solving but does not touch slot 6. After
// x - 1, the count is 1, slot 1 holds 1, and 42 remains.
TEST(Dispatch, ClearsTheSolutionsButLeavesElementSix) {
    AnalysisState st;
    init(st);
    SolArray lsg = {4, 9, 9, 9, 9, 9, 42};
    IntVec a = Zeile({1, -1}); // x - 1
    Saetze text(1);
    text[0] << "vorher";
    Loesung012345(st, a, lsg, text);
    EXPECT_EQ(lsg[0], 1);
    EXPECT_EQ(lsg[1], 1);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(lsg[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(lsg[6], 42);
    // At least the old sentence plus one new one.
    ASSERT_GE(text.size(), 2U);
    EXPECT_EQ(SatzText(text[0]), "vorher") << "the sentences are only appended to";
}

// schulfern, once set by an equation without an integer zero, survives a later call, while
// lkomplett is true again after x - 1.
TEST(Dispatch, SchulfernStaysSetOverLaterCompleteEquations) {
    AnalysisState st;
    init(st);
    SolArray lsg{};
    Saetze text;
    IntVec offen = Zeile({1, 0, 1, 1}); // x^3 + x + 1: no integer zero
    Loesung012345(st, offen, lsg, text);
    EXPECT_TRUE(st.schulfern);
    IntVec einfach = Zeile({1, -1});
    Loesung012345(st, einfach, lsg, text);
    EXPECT_TRUE(st.lkomplett);
    EXPECT_TRUE(st.schulfern);
}

} // namespace
} // namespace quadrova::test
