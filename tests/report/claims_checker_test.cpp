// The claims checker: runs the whole analysis on a fixed set of polynomials and holds every fact the
// report states against exact mathematics computed here, independently of the program.

#include "claims_check.h"
#include "claims_exact.h"
#include "claims_polys.h"
#include "claims_report.h"

#include "solver/analysis_state.h"
#include "core/number_text.h"
#include "tests/support/recorded_run.h"
#include "analysis/analysis_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace claims {
namespace {

struct Analysis {
    quadrova::test::Aufzeichnung ui;
    quadrova::AnalysisState st;
};

// One run as the main window does it, with the extras switched on.
void RunAnalysis(Analysis& a, const std::string& term, bool answer) {
    a.st.ExtrasAktiviert = true;
    a.ui.eingabe = term;
    a.ui.antwort = answer;
    quadrova::test::Aufzeichnen(a.st, a.ui);
}

// Analyses one polynomial with both answers to the question and checks every report.
void CheckPolynomial(const std::array<std::int64_t, 6>& coeff, Tally& tally) {
    const std::string term = TermText(coeff);
    const ExactCurve curve = Analyse(coeff);
    for (const bool answer : {true, false}) {
        Analysis a;
        RunAnalysis(a, term, answer);
        const bool asked = !a.ui.fragen.empty();
        if (!answer && !asked) {
            break; // without the question both runs are the same
        }
        bool parsed = true;
        for (std::size_t k = 0; k < 6; ++k) {
            parsed = parsed && a.st.Poly[k] == coeff[k];
        }
        if (!parsed) {
            ++tally.reports;
            ++tally.claims;
            ++tally.claimsByFamily["Eingabe"];
            ++tally.falseByFamily["Eingabe"];
            tally.discrepancies.push_back(term + ": Eingabe: the term was not read as typed");
            return;
        }
        const ParsedReport report = ParseReport(a.ui.ausgabe);
        CheckReport({term, &curve, &report, &a.st, asked, answer}, tally);
    }
}

std::string Listing(const Tally& t, std::size_t most) {
    std::string s;
    for (std::size_t k = 0; k < t.discrepancies.size() && k < most; ++k) {
        s += t.discrepancies[k] + "\n";
    }
    return s;
}

TEST(ClaimsExact, ZerosSignsAndCriticalPoints) {
    // x^3 - 6x^2: zeros 0 (double) and 6; f' zeros 0, 4; f'' zero 2.
    const ExactCurve c = Analyse({0, 0, -6, 1, 0, 0});
    EXPECT_EQ(c.zeros[0], (std::vector<double>{0, 6}));
    EXPECT_EQ(c.changes[0], (std::vector<bool>{false, true}));
    EXPECT_EQ(c.zeros[1], (std::vector<double>{0, 4}));
    EXPECT_EQ(c.zeros[2], (std::vector<double>{2}));
    EXPECT_TRUE(c.zeros[3].empty());
    ASSERT_EQ(c.crit.size(), 4u);
    EXPECT_EQ(c.crit[0].x, 0);
    EXPECT_TRUE(c.crit[0].zero[0] && c.crit[0].zero[1] && !c.crit[0].zero[2]);
    EXPECT_EQ(c.crit[0].left[0], -1);
    EXPECT_EQ(c.crit[0].right[0], -1);
    EXPECT_EQ(c.crit[0].left[1], 1);
    EXPECT_EQ(c.crit[0].right[1], -1);
    EXPECT_EQ(c.crit[1].at[0], -1);
    EXPECT_EQ(c.crit[3].x, 6);

    // x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12 = (x - 1)^2 (x - 2)(x + 2)(x - 3).
    const ExactCurve e = Analyse({12, -28, 17, 3, -5, 1});
    EXPECT_EQ(e.zeros[0], (std::vector<double>{-2, 1, 2, 3}));
    ASSERT_EQ(e.zeros[1].size(), 4u);
    EXPECT_NEAR(e.zeros[1][0], -1.29078, 1e-5);
    EXPECT_NEAR(e.zeros[2][2], 2.27673, 1e-5);
    EXPECT_NEAR(e.zeros[3][0], 0.16334, 1e-5);
    EXPECT_EQ(e.crit.size(), 10u);

    // Rational and irrational zeros: (2x - 1)(x^2 - 2).
    const ExactCurve r = Analyse({2, -4, -1, 2, 0, 0});
    ASSERT_EQ(r.zeros[0].size(), 3u);
    // The square root of IEEE arithmetic is the double nearest to √2.
    EXPECT_NEAR(r.zeros[0][0], -std::sqrt(2.0), 1e-15);
    EXPECT_EQ(r.zeros[0][1], 0.5);
    EXPECT_NEAR(r.zeros[0][2], std::sqrt(2.0), 1e-15);
}

TEST(ClaimsReport, ReadsTheWorkedExample) {
    Analysis a;
    RunAnalysis(a, "x^3-6x^2", true);
    const ParsedReport r = ParseReport(a.ui.ausgabe);
    ASSERT_EQ(r.error, "") << a.ui.ausgabe;
    EXPECT_EQ(r.school[0].kind, SetKind::Complete);
    ASSERT_EQ(r.school[0].set.members.size(), 2u);
    EXPECT_EQ(r.school[0].set.members[1].value, 6);
    ASSERT_TRUE(r.hasDiscussion);
    EXPECT_EQ(r.discussion.crit.members.size(), 4u);
    EXPECT_EQ(r.discussion.left.value, -1);
    EXPECT_EQ(r.discussion.signRows[0].size(), 6u);
    ASSERT_EQ(r.discussion.points.size(), 4u);
    EXPECT_EQ(r.discussion.points[0].kind, "Nullpunkt und lokalen Hochpunkt ");
    EXPECT_EQ(r.discussion.end.label, 'F');
}

// The checker itself: each lie planted into a true report is found.
TEST(ClaimsChecker, FindsPlantedFalseClaims) {
    const std::array<std::int64_t, 6> coeff{0, 0, -6, 1, 0, 0};
    const ExactCurve curve = Analyse(coeff);
    Analysis a;
    RunAnalysis(a, "x^3-6x^2", true);
    struct Lie {
        const char* truth;
        const char* lie;
    };
    const std::vector<Lie> lies{
        {"Lösungsmenge ist also {0, 6} .", "Lösungsmenge ist also {0, 5} ."},
        {"Lösungsmenge ist also {0, 4} .", "Lösungsmenge ist also {0} ."},
        {"Lösungsmenge ist also {2} .", "Eine Teilmenge der Lösungsmenge ist also {2} ."},
        {"N(1) = {0, 4}", "N(1) = {0, 3}"},
        {"Menge der kritischen Stellen: {0, 2, 4, 6}", "Menge der kritischen Stellen: {0, 2, 4}"},
        {"Intervalls [ -1; 7 ]", "Intervalls [ 1; 7 ]"},
        {"  f(x) |---------", "  f(x) |+++++++++"},
        {" f''(x)|------------------____||___", " f''(x)|---------____||___---------"},
        {"_-16___", "_-15___"},
        {"zum Wendepunkt C", "zum lokalen Hochpunkt C"},
        {"steigt rechtsdrehend zum Nullpunkt", "steigt linkksdrehend zum Nullpunkt"},
        {"fällt linkksdrehend zum lokalen Tiefpunkt D", "steigt linkksdrehend zum lokalen Tiefpunkt D"},
        {"D (4 | -32 )", "D (4 | -31 )"},
        {"rechtsdrehend und steigend mit der Steigung 15", "rechtsdrehend und fallend mit der Steigung 15"},
    };
    for (const Lie& l : lies) {
        std::string text = a.ui.ausgabe;
        const auto at = text.find(l.truth);
        ASSERT_NE(at, std::string::npos) << l.truth;
        text.replace(at, std::string(l.truth).size(), l.lie);
        const ParsedReport report = ParseReport(text);
        Tally t;
        CheckReport({"x^3-6x^2", &curve, &report, &a.st, false, true}, t);
        EXPECT_FALSE(t.discrepancies.empty()) << "not found: " << l.lie;
    }
}

// -2x^4 - 2146906367x^3 + 7x^2 + 2x has the zeros -3.052005e-05, 0 and 3.052331e-05 close to 0, where
// f is small everywhere: the zeros of f' between them are no zeros of f although |f| < 0.0001 there.
TEST(ClaimsChecker, ApproximationTakesOnlyTrueZerosAtSplitPoints) {
    Analysis a;
    RunAnalysis(a, "-2x^4-2146906367x^3+7x^2+2x", true);
    const auto& row = a.st.Nullstellen[0];
    ASSERT_EQ(row[0], 4);
    EXPECT_NEAR(row[1], -1073453183.5, 1e-3);
    // The exact zeros, isolated with Sturm sequences.
    const ExactCurve exakt = Analyse({0, 2, 7, -2146906367, -2, 0});
    ASSERT_EQ(exakt.zeros[0].size(), 4u);
    EXPECT_NEAR(row[2], exakt.zeros[0][1], 1e-9);
    EXPECT_NEAR(row[3], 0, 1e-9);
    EXPECT_NEAR(row[4], exakt.zeros[0][3], 1e-9);
}

// Cases that once held a false claim; each must now pass every check.
TEST(ClaimsChecker, FormerFalseClaims) {
    const std::vector<std::array<std::int64_t, 6>> cases{
        {0, 0, -6, 1, 0, 0}, // the worked example
        // Approximation path: split points near 0 where |f| < 0.0001 without f vanishing were taken
        // as zeros, and the zeros before them never searched.
        {0, 2, 7, -2146906367, -2, 0},
        {-10, 0, 8, 6, -2147130052, -7},
    };
    Tally t;
    for (const auto& c : cases) {
        CheckPolynomial(c, t);
    }
    EXPECT_TRUE(t.discrepancies.empty()) << Listing(t, 40);
}

TEST(ClaimsChecker, EveryClaimOfTwoThousandReportsHolds) {
    const std::vector<TestPolynomial> polys = ClaimPolynomials();
    ASSERT_GE(polys.size(), 2000u);
    Tally total;
    for (const auto& p : polys) {
        CheckPolynomial(p.coeff, total);
    }
    std::cout << "polynomials: " << quadrova::Str(static_cast<std::int64_t>(polys.size())) << "\n"
              << total.Summary();
    // CLAIMS_LIST=1 lists every false claim, not only the first ones.
    EXPECT_TRUE(total.discrepancies.empty())
        << Listing(total, std::getenv("CLAIMS_LIST") ? total.discrepancies.size() : 60);
}

} // namespace
} // namespace claims
