// Steckbrief tasks solved end to end: textbook tasks with their exact results (each checked again
// against its conditions with independent exact arithmetic), contradictory and under-determined
// systems, the probe, the hand-over to the curve analysis, and the JSON answer.
#include "solver/analysis_state.h"
#include "exact_check.h"
#include "steckbrief/steckbrief.h"
#include "steckbrief/steckbrief_json.h"
#include "solver/term_input.h"

#include "core/school_term.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <cctype>
#include <numeric>
#include <sstream>
#include <string_view>

namespace quadrova::steckbrief {
namespace {

using testing::Erfuellt;
using testing::Qs;

// Fails the current test with the first reading error if Loesen reports any. When there is no
// result it returns a default Ergebnis, so callers inspect that instead of dereferencing an empty
// optional.
Ergebnis Geloest(int grad, const std::string& bedingungen) {
    const Lauf l = Loesen(grad, bedingungen);
    EXPECT_TRUE(l.fehler.empty()) << (l.fehler.empty() ? "" : l.fehler[0]);
    return l.ergebnis.value_or(Ergebnis{});
}

bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

TEST(Steckbrief, TextbookTasksHaveTheirExactPolynomial) {
    struct Aufgabe {
        int grad;
        const char* bedingungen;
        std::vector<std::string> f; // lowest power first
        const char* term;
    };
    // Coefficients are lowest power first, and term, when not null, is a whole line of the written
    // solution. First task: −x³ + 3x² gives f(2) = −8 + 12 = 4, f′(2) = −12 + 12 = 0 and f″(1) =
    // −6 + 6 = 0. Last task: x² − 4x + 3 meets all four conditions, so the extra one is dependent
    // rather than contradictory.
    const Aufgabe aufgaben[] = {
        {3, "N(0)\nH(2|4)\nW(1)", {"0", "0", "3", "-1"}, "f(x) = \u2212x\u00b3 + 3x\u00b2"},
        // a symmetric quartic: W-shaped curve through (0|2) touching the x-axis at ±1
        {4, "achsensymmetrisch\nP(0|2)\nT(1|0)", {"2", "0", "-4", "0", "2"}, "f(x) = 2x\u2074 \u2212 4x\u00b2 + 2"},
        {4, "achsensymmetrisch zur y-Achse\nH(-1|1)\nN(0)", {"0", "0", "2", "0", "-1"}, nullptr},
        // a saddle point
        {3, "S(0|1)\nP(1|3)", {"1", "0", "0", "2"}, "f(x) = 2x\u00b3 + 1"},
        {4, "S(1|0)\nN(0)\nf(2) = 2", {"0", "-1", "3", "-3", "1"}, "f(x) = x\u2074 \u2212 3x\u00b3 + 3x\u00b2 \u2212 x"},
        // a tangent condition
        {2, "Tangente in 1: y = 2x - 1\nP(0|0)", {"0", "0", "1"}, "f(x) = x\u00b2"},
        {3, "punktsymmetrisch\nTangente in 1: t(x) = -2x + 1/2", {"0", "-5/4", "0", "-1/4"},
         "f(x) = \u22121/4\u00b7x\u00b3 \u2212 5/4\u00b7x"},
        // fractions and decimal commas
        {2, "P(0|0,5)\nP(1|1,5)\nP(-1|2.5)", {"1/2", "-1/2", "3/2"}, "f(x) = 3/2\u00b7x\u00b2 \u2212 1/2\u00b7x + 1/2"},
        {3, "f(0) = 0\nf\u2032(0) = 0\nf(2) = 2,5\nf'(2) = \u22120,5", {"0", "0", "17/8", "-3/4"}, nullptr},
        {5, "punktsymmetrisch\nH(1|2)\nW(2)", {"0", "105/34", "0", "-20/17", "0", "3/34"}, nullptr},
        {3, "E(2|-4)\nf''(0) = 0\nf'''(5) = 6", {"12", "-12", "0", "1"}, nullptr},
        // more conditions than unknowns, one of them dependent
        {2, "N(1)\nN(3)\nP(0|3)\nT(2|-1)", {"3", "-4", "1"}, "f(x) = x\u00b2 \u2212 4x + 3"},
    };
    for (const Aufgabe& a : aufgaben) {
        SCOPED_TRACE(a.bedingungen);
        const Ergebnis e = Geloest(a.grad, a.bedingungen);
        ASSERT_EQ(e.art, Loesbarkeit::Eindeutig);
        const auto f = Qs(a.f);
        // Vector equality also compares lengths, so the solver must keep zero coefficients and
        // give grad + 1 entries, as every table row does.
        EXPECT_EQ(e.koeffizienten, f);
        // The expected polynomial is itself checked against every condition.
        for (const auto& b : BedingungenLesen(a.bedingungen).bedingungen) EXPECT_TRUE(Erfuellt(b, f)) << b.text;
        EXPECT_TRUE(e.probe);
        EXPECT_TRUE(Enthaelt(e.text, "Probe bestanden.\n"));
        // The newline makes the term end there: "f(x) = x²" would otherwise also be found inside
        // "f(x) = x² − 4x + 3".
        if (a.term) {
            EXPECT_TRUE(Enthaelt(e.text, std::string(a.term) + "\n"));
        }
    }
}

TEST(Steckbrief, WrittenSolutionOfTheStandardExample) {
    const Ergebnis e = Geloest(3, "N(0)\nH(2|4)\nW(1)");
    // Each fragment is looked for on its own, so their order in the text is not checked. The steps
    // trace as VI = 3·(4a + 2b + c) − 2·(6a + 2b) = 2b + 3c with 3·2 − 0 = 6, and VII = III − 2·IV
    // = c = 0. Then 2b = 6 gives b = 3, and 6a + 6 = 0 gives a = −1.
    const char* zeilen[] = {
        "  f(x) = ax\u00b3 + bx\u00b2 + cx + d\n",
        "  f'(x) = 3ax\u00b2 + 2bx + c\n",
        "  H(2|4)\n    II  f(2) = 4:  8a + 4b + 2c + d = 4\n    III  f'(2) = 0:  12a + 4b + c = 0\n",
        "    IV  f''(1) = 0:  6a + 2b = 0\n",
        "d = 0 aus I einsetzen:\n",
        "  V = (II mit d = 0) : 2:  4a + 2b + c = 2\n",
        "a eliminieren mit IV: 6a + 2b = 0\n",
        "  VI = 3\u00b7V \u2212 2\u00b7IV:  2b + 3c = 6\n",
        "  VII = III \u2212 2\u00b7IV:  c = 0\n",
        "  VIII = (VI mit c = 0) : 2:  b = 3\n",
        "  IV: 6a + 2\u00b73 = 0  \u21d2  a = \u22121\n",
        "Ergebnis: a = \u22121, b = 3, c = 0, d = 0\n",
        "  H(2|4): Bei x = 2 liegt ein Hochpunkt vor: f''(2) = \u22126 < 0.\n",
        "  W(1): Bei x = 1 liegt ein Wendepunkt vor: f'''(1) = \u22126 \u2260 0.\n",
    };
    for (const char* z : zeilen) EXPECT_TRUE(Enthaelt(e.text, z)) << z << "\nin\n" << e.text;
}

// A value put into an equation multiplies only that equation: a factor the division takes back
// at once is not written. Every written step over a table of tasks, and the steps of one task.
TEST(Steckbrief, NoStepMultipliesWhatItDividesAgain) {
    // Here b = 0 is put into V with no factor, so the step is written "V mit b = 0" without
    // parentheses or division. The result 3x − x³ gives f(1) = 2, f′(1) = 0 and f″(0) = 0.
    const Ergebnis e = Geloest(3, "N(0)\nW(0)\nH(1|2)");
    const char* zeilen[] = {
        "b = 0 aus II einsetzen:\n",
        "  VI = V mit b = 0:  a + c = 2\n",
    };
    for (const char* z : zeilen) EXPECT_TRUE(Enthaelt(e.text, z)) << z << "\nin\n" << e.text;
    EXPECT_EQ(e.koeffizienten, Qs({"0", "3", "0", "-1"}));

    const struct {
        int grad;
        const char* bedingungen;
    } aufgaben[] = {
        {3, "N(0)\nW(0)\nH(1|2)"},
        {3, "W(0|1)\nP(1|3)\nf'(1) = 4"},
        {3, "N(0)\nH(2|4)\nW(1)"},
        {4, "achsensymmetrisch\nP(0|2)\nT(1|0)"},
        {4, "f''(0) = 0\nf'''(0) = 6\nP(1|1)\nN(2)\nf'(0) = 0"},
        {4, "N(0)\nf'(0) = 0\nf''(0) = 4\nP(1|5)\nP(-1|3)"},
        {5, "punktsymmetrisch\nH(1|2)\nW(2)"},
        {5, "N(0)\nf'(0) = 0\nf''(0) = 0\nf'''(0) = 12\nP(1|3)\nf'(1) = 9"},
        {2, "N(1)\nN(3)\nP(0|3)\nT(2|-1)"},
    };
    int geprueft = 0;
    for (const auto& a : aufgaben) {
        SCOPED_TRACE(a.bedingungen);
        std::istringstream text(Geloest(a.grad, a.bedingungen).text);
        // Only lines containing both " = (" and ") : " are steps with a division; all other lines
        // are skipped.
        for (std::string zeile; std::getline(text, zeile);) {
            // "  VI = (2·V mit b = 0) : 2:  a + c = 2" or "  VI = (4·V − 6·I) : 2:  ..."
            const auto auf = zeile.find(" = (");
            const auto zu = zeile.find(") : ");
            if (auf == std::string::npos || zu == std::string::npos) continue;
            const std::string rechnung = zeile.substr(auf + 4, zu - auf - 4);
            // Reads the digits starting at ab and returns them as the factor only when "·" (two
            // bytes in UTF-8) follows them. With no digits, or no dot after them, the equation
            // counts as unmultiplied, with factor 1.
            const auto faktor = [&rechnung](std::size_t ab) {
                std::size_t ende = ab;
                while (ende < rechnung.size() && std::isdigit(static_cast<unsigned char>(rechnung[ende]))) ++ende;
                return ende > ab && rechnung.compare(ende, 2, "\u00b7") == 0 ? std::stol(rechnung.substr(ab, ende - ab)) : 1L;
            };
            // stol reads the divisor after ") : " and stops at the next colon. For "(4·V − 6·I) :
            // 2" the gcd of 2, 4 and 6 is 2, so the line fails; "(II mit d = 0) : 2" has factor 1
            // and passes.
            long gemeinsam = std::gcd(std::stol(zeile.substr(zu + 4)), faktor(0));
            // Only the first occurrence of each operator is read, giving at most one further
            // factor per operator besides the leading one.
            for (const char* op : {" \u2212 ", " + "}) {
                const auto stelle = rechnung.find(op);
                if (stelle != std::string::npos) gemeinsam = std::gcd(gemeinsam, faktor(stelle + std::string_view(op).size()));
            }
            EXPECT_EQ(gemeinsam, 1) << zeile;
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 0); // the pattern does find the written steps
}

TEST(Steckbrief, RationalEliminationKeepsFractions) {
    // A fractional abscissa: the schoolbook subtracts a fractional multiple.
    const Ergebnis e = Geloest(2, "P(1/2|1)\nP(1|0)\nf'(1/3) = 0");
    ASSERT_EQ(e.art, Loesbarkeit::Eindeutig);
    // P(1/2|1) in f = ax² + bx + c gives 1/4·a + 1/2·b + c = 1, written with the fractions kept
    // rather than multiplied out.
    EXPECT_TRUE(Enthaelt(e.text, "1/4\u00b7a + 1/2\u00b7b + c = 1\n")) << e.text;
    // III is f′(1/3) = 0, that is 2/3·a + b = 0. I − 1/2·III removes b and leaves (1/4 − 1/3)·a +
    // c = −1/12·a + c = 1.
    EXPECT_TRUE(Enthaelt(e.text, "  IV = I \u2212 1/2\u00b7III:  \u22121/12\u00b7a + c = 1\n")) << e.text;
    // Lowest power first: c = 4/5, b = 8/5 and a = −12/5. So f(1) = (−12 + 8 + 4)/5 = 0 and
    // f′(1/3) = −8/5 + 8/5 = 0.
    EXPECT_EQ(e.koeffizienten, Qs({"4/5", "8/5", "-12/5"}));
    for (const auto& b : BedingungenLesen("P(1/2|1)\nP(1|0)\nf'(1/3) = 0").bedingungen)
        EXPECT_TRUE(Erfuellt(b, e.koeffizienten)) << b.text;
}

TEST(Steckbrief, ContradictoryConditionsNameTheEquation) {
    // Four points of no parabola.
    const Ergebnis e = Geloest(2, "P(0|0)\nP(1|1)\nP(2|4)\nP(3|0)");
    EXPECT_EQ(e.art, Loesbarkeit::Keine);
    EXPECT_FALSE(e.probe);
    EXPECT_TRUE(e.koeffizienten.empty());
    EXPECT_TRUE(Enthaelt(e.text, "Die Bedingungen widersprechen sich: ")) << e.text;
    EXPECT_TRUE(Enthaelt(e.text, ": 0 = ")) << e.text;
    EXPECT_TRUE(Enthaelt(e.text, "Es gibt keine ganzrationale Funktion 2. Grades mit diesen Eigenschaften.\n"));

    // A condition that no quadratic can meet at all.
    const Ergebnis direkt = Geloest(2, "N(0)\nf'''(1) = 6");
    EXPECT_EQ(direkt.art, Loesbarkeit::Keine);
    EXPECT_TRUE(Enthaelt(direkt.text, "Die Bedingungen widersprechen sich: II: 0 = 6.\n")) << direkt.text;
}

TEST(Steckbrief, UnderDeterminedTasksGiveTheFamily) {
    struct Fall {
        int grad;
        const char* bedingungen;
        std::size_t freie;
        const char* fehlt;
        const char* schar;
    };
    // freie is the expected number of parameters. First case: N(0) gives d = 0, W(0) gives b = 0
    // and P(1|1) gives a + c = 1, leaving one free value t with c = t. In the last case the
    // repeated f(2) = 1 counts once, so a quintic's six coefficients keep five free.
    const Fall faelle[] = {
        {3, "N(0)\nP(1|1)\nW(0)", 1, "Es fehlt 1 Bedingung", "f_t(x) = (1 \u2212 t)x\u00b3 + tx\n"},
        {3, "N(0)\nW(0)", 2, "Es fehlen 2 Bedingungen", "f_s,t(x) = sx\u00b3 + tx\n"},
        {4, "achsensymmetrisch\nP(1|0)", 2, "Es fehlen 2 Bedingungen", nullptr},
        {5, "f(2) = 1\nf(2) = 1", 5, "Es fehlen 5 Bedingungen", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bedingungen);
        const Ergebnis e = Geloest(f.grad, f.bedingungen);
        ASSERT_EQ(e.art, Loesbarkeit::Unendlich);
        EXPECT_FALSE(e.probe);
        EXPECT_EQ(e.parameter.size(), f.freie);
        EXPECT_TRUE(Enthaelt(e.text, f.fehlt)) << e.text;
        if (f.schar) {
            EXPECT_TRUE(Enthaelt(e.text, f.schar)) << e.text;
        }
        // Every member of the family meets every condition: try a few parameter values.
        for (const long wert : {-3L, 0L, 1L, 7L}) {
            std::vector<mpq_class> koeff;
            for (const Affin& w : e.schar) {
                mpq_class k = w.konstante;
                // Parameter j gets wert + j, so several parameters take different values instead
                // of all sharing one.
                for (std::size_t j = 0; j < w.anteil.size(); ++j) k += w.anteil[j] * (wert + static_cast<long>(j));
                koeff.push_back(k);
            }
            for (const auto& b : BedingungenLesen(f.bedingungen).bedingungen) EXPECT_TRUE(Erfuellt(b, koeff)) << b.text;
        }
    }
}

TEST(Steckbrief, ProbeRejectsPointsOfTheWrongKind) {
    struct Fall {
        int grad;
        const char* bedingungen;
        const char* zeile;
    };
    // Each case is solved uniquely, but its named kind of point fails. First case: x² through
    // (0|0) and (1|1) has f″(0) = 2 > 0, a low point. Third case: x³ has f″(0) = 0 and f‴(0) = 6,
    // a saddle.
    const Fall faelle[] = {
        {2, "H(0|0)\nP(1|1)", "Bei x = 0 liegt kein Hochpunkt, sondern ein Tiefpunkt vor: f''(0) = 2 > 0.\n"},
        {3, "T(2|0)\nN(0)\nf''(0) = 6", nullptr},
        {3, "H(0|0)\nP(1|1)\nf''(0) = 0",
         "Bei x = 0 liegt kein Hochpunkt, sondern ein Sattelpunkt vor: f''(0) = 0, f'''(0) = 6 \u2260 0.\n"},
        {4, "W(0|0)\nf'(0) = 0\nf'''(0) = 0\nP(1|1)",
         "Bei x = 0 liegt kein Wendepunkt vor: f'''(0) = 0, f''''(0) = 24 > 0; f'' wechselt dort das Vorzeichen "
         "nicht.\n"},
        {4, "S(0|0)\nf'''(0) = 0\nP(1|1)\nP(-1|1)",
         "Bei x = 0 liegt kein Sattelpunkt, sondern ein Tiefpunkt vor: f'''(0) = 0, f''''(0) = 24 > 0.\n"},
        {3, "E(1|2)\nf'(0) = 0\nf''(0) = 0\nf'''(0) = 0", "Bei x = 1 liegt kein Extrempunkt vor: f ist konstant.\n"},
        {3, "W(1|0)\nN(0)\nN(2)\nf'''(1) = 0", "Bei x = 1 liegt kein Wendepunkt vor: f'' ist überall 0.\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bedingungen);
        const Ergebnis e = Geloest(f.grad, f.bedingungen);
        ASSERT_EQ(e.art, Loesbarkeit::Eindeutig) << e.text;
        EXPECT_FALSE(e.probe) << e.text;
        if (f.zeile) {
            EXPECT_TRUE(Enthaelt(e.text, f.zeile)) << e.text;
        }
        EXPECT_TRUE(Enthaelt(e.text, "Probe nicht bestanden: ")) << e.text;
        EXPECT_TRUE(Enthaelt(e.text, "Die Aufgabe hat im schulischen Sinn keine Lösung.\n"));
    }
    // A point named only as extremum passes as either kind and says which.
    const Ergebnis e = Geloest(2, "E(1|-1)\nN(0)");
    EXPECT_TRUE(e.probe);
    EXPECT_TRUE(Enthaelt(e.text, "Bei x = 1 liegt ein Extrempunkt (Tiefpunkt) vor: f''(1) = 2 > 0.\n")) << e.text;
}

TEST(Steckbrief, LowerDegreeThanAskedIsPointedOut) {
    // f‴(0) = 6a = 0 forces a = 0, and the two zeros with P(0|−1) leave x² − 1. The result is
    // unique but of degree 2.
    const Ergebnis e = Geloest(3, "N(1)\nN(-1)\nP(0|-1)\nf'''(0) = 0");
    ASSERT_EQ(e.art, Loesbarkeit::Eindeutig);
    EXPECT_EQ(e.koeffizienten, Qs({"-1", "0", "1", "0"}));
    EXPECT_TRUE(Enthaelt(e.text, "Hinweis: Der Koeffizient a ist 0; f hat nicht den Grad 3, sondern den Grad 2.\n"));
}

TEST(Steckbrief, HandOverGivesTheExactPolynomial) {
    struct Fall {
        std::vector<std::string> f;
        bool moeglich;
        const char* term;
    };
    const Fall faelle[] = {
        {{"0", "0", "3", "-1"}, true, "-x^3+3x^2"},
        {{"0", "105/34", "0", "-20/17", "0", "3/34"}, true, "3/34x^5-20/17x^3+105/34x"},
        {{"1/2", "0", "0", "1/4", "-1/6"}, true, "-1/6x^4+1/4x^3+1/2"},
        {{"3", "-4", "1"}, true, "x^2-4x+3"},                // a parabola
        {{"2147483648", "0", "0", "1"}, true, "x^3+2147483648"}, // beyond the classic 32-bit coefficients
        {{"5", "1"}, false, ""},                             // degree 1
        {{"0", "0", "0", "0", "0", "0"}, false, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        // Possible cases must have an empty grund and refused ones a non-empty one. The refused
        // cases here are a polynomial of degree 1 and the zero polynomial.
        const Uebergabe u = UebergabeFuer(Qs(f.f));
        EXPECT_EQ(u.moeglich, f.moeglich);
        EXPECT_EQ(u.grund.empty(), f.moeglich);
        if (!f.moeglich) continue;
        EXPECT_EQ(u.term, f.term);
        // The analysis' reader reads the term as exactly the polynomial found.
        const SchulTermLesung l = SchulTermLesen(u.term);
        ASSERT_TRUE(l.polynom);
        EXPECT_EQ(*l.polynom, exact::RationalesPolynom(Qs(f.f)));
    }
}

TEST(Steckbrief, UnreadableTaskComputesNothing) {
    const Lauf l = Loesen(3, "N(0)\nH(2|4\nW(1)\nXY");
    EXPECT_FALSE(l.ergebnis.has_value());
    ASSERT_EQ(l.fehler.size(), 2u);
    EXPECT_EQ(l.fehler[0], "Zeile 2 »H(2|4«: erwartet »)« nach »H(2|4«.");
    EXPECT_TRUE(l.fehler[1].starts_with("Zeile 4 »XY«: "));
    // Input of whitespace only counts as no condition, and degree 6 lies outside the allowed
    // range.
    EXPECT_EQ(Loesen(3, " \n").fehler, std::vector<std::string>{"Es ist keine Bedingung angegeben."});
    EXPECT_EQ(Loesen(6, "N(0)").fehler, std::vector<std::string>{"Der Grad muss zwischen 2 und 5 liegen."});
}

TEST(Steckbrief, JsonAnswer) {
    // This is the task from the table above, −1/4·x³ − 5/4·x, with the coefficients given in JSON
    // as exact fraction strings.
    const auto j = nlohmann::json::parse(AlsJson(Geloest(3, "punktsymmetrisch\nTangente in 1: y = -2x + 1/2")));
    EXPECT_EQ(j["koeffizienten"], nlohmann::json::parse(R"(["0", "-5/4", "0", "-1/4"])"));
    EXPECT_EQ(j["art"], "eindeutig");
    EXPECT_EQ(j["probe"], true);
    EXPECT_TRUE(j["text"].get<std::string>().starts_with("Steckbrief: ganzrationale Funktion 3. Grades\n"));

    const auto keine = nlohmann::json::parse(AlsJson(Geloest(2, "P(0|0)\nP(1|1)\nP(2|4)\nP(3|0)")));
    EXPECT_EQ(keine["art"], "keine");
    EXPECT_TRUE(keine["koeffizienten"].empty());
    EXPECT_EQ(keine["probe"], false);
    EXPECT_EQ(nlohmann::json::parse(AlsJson(Geloest(3, "N(0)")))["art"], "unendlich");

    // A line that is no UTF-8 still gives valid JSON.
    const auto f = nlohmann::json::parse(FehlerAlsJson(Loesen(3, "N(0)\n\xff\xfe").fehler));
    ASSERT_EQ(f["fehler"].size(), 1u);
    EXPECT_TRUE(f["fehler"][0].get<std::string>().starts_with("Zeile 2 »"));
}

} // namespace
} // namespace quadrova::steckbrief
