// Every accepted term ends in a finished report on either road, with either answer and with the
// extras on or off; the report's structure follows the number of critical points.

#include "analysis/analysis_driver.h"

#include "tests/support/recorded_run.h"
#include "analysis/critical_points.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace quadrova {
namespace {

// Counts non-overlapping occurrences, because the search resumes after the whole match: "----"
// occurs twice in "--------", not five times.
std::size_t Zaehle(const std::string& s, const std::string& teil) {
    std::size_t n = 0;
    for (std::size_t p = s.find(teil); p != std::string::npos; p = s.find(teil, p + teil.size())) ++n;
    return n;
}

// Runs the term in all four ways and checks what must hold for any finished report.
void PruefeAlleWege(const std::string& term) {
    SCOPED_TRACE(term);
    // Bit 0 of weg gives the answer to the approximation question and bit 1 switches the extras
    // on, so the four passes cover every combination on the same term.
    for (int weg = 0; weg < 4; ++weg) {
        AnalysisState st;
        quadrova::test::Aufzeichnung ui;
        ui.eingabe = term;
        ui.antwort = (weg & 1) != 0;
        st.ExtrasAktiviert = (weg & 2) != 0;
        quadrova::test::Aufzeichnen(st, ui);
        ASSERT_TRUE(ui.meldungen.empty()) << ui.meldungen.front();
        ASSERT_FALSE(ui.ausgabe.empty());
        // When the term asks the question and the answer is no, the report stops without a sketch,
        // and the checks on its structure do not apply.
        if (!ui.fragen.empty() && !ui.antwort) {
            EXPECT_FALSE(st.SkizzeBereit);
            continue;
        }
        ASSERT_TRUE(st.SkizzeBereit);
        const int n = KritischAnzahl(st);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 12);
        // The critical points must be strictly ascending and lie strictly inside [xlinks;
        // xrechts].
        for (int k = 2; k <= n; ++k) EXPECT_LT(st.Kritisch[k - 1], st.Kritisch[k]);
        EXPECT_LT(st.xlinks, st.Kritisch[1]);
        EXPECT_GT(st.xrechts, st.Kritisch[n]);
        // One description line per point: the start, every critical point and the end.
        const std::size_t d = ui.ausgabe.find("Der auf das abgeschlossene Intervall [ ");
        ASSERT_NE(d, std::string::npos);
        const std::string beschreibung = ui.ausgabe.substr(d);
        EXPECT_EQ(Zaehle(beschreibung, "\n -  "), static_cast<std::size_t>(n + 2));
        // The start is letter A and the critical points run from B, so the end gets 'B' + n; for n
        // = 4 that is " im Endpunkt F ( ".
        EXPECT_NE(beschreibung.find(std::string(" im Endpunkt ") + static_cast<char>('B' + n) + " ( "),
                  std::string::npos);
        // A table rule is 9(n + 3) dashes wide: 8 for the label, 9 for each of the n + 2 columns
        // and 1 for the closing bar. For n = 4 that is 63. The sign table has five rules and the
        // value table four, which makes 9.
        EXPECT_EQ(Zaehle(ui.ausgabe, std::string(static_cast<std::size_t>(9 * (n + 3)), '-') + "\n"), 9u);
    }
}

// Hand-picked terms: 32-bit extreme coefficients, coefficients far apart in size, and (x - 1)^5
// with its fivefold zero.
TEST(Robust, AusgewaehlteTerme) {
    for (const char* t : {"x^3",
                          "-x^3",
                          "x^4",
                          "x^5",
                          "2147483647x^5",
                          "-2147483647x^5 + 2147483647",
                          "x^5 - 2147483647",
                          "x^3 - 20000000x^2 + x + 1",
                          "x^3 - 3x + 1",
                          "x^5 + x + 3",
                          "15x^4 + x^3",
                          "x^4 - 2x^3",
                          "x^3 + 3x^2",
                          "x^5 - x",
                          "x^4 + 1",
                          "x^4 - 2",
                          "1000x^5 - x",
                          "x^3 - 2147483647x",
                          "3x^5 - 5x^3",
                          "x^5 - 5x^4 + 10x^3 - 10x^2 + 5x - 1"})
        PruefeAlleWege(t);
}

TEST(Robust, Zufallsterme) {
    // The fixed seed makes every run test the same 150 terms.
    std::mt19937_64 zufall(20260611);
    // One draw of art in ten gives a coefficient from the full 32-bit range; the rest are small.
    std::uniform_int_distribution<int> grad(3, 5), klein(-12, 12), art(0, 9);
    std::uniform_int_distribution<std::int64_t> gross(-2147483647, 2147483647);
    for (int lauf = 0; lauf < 150; ++lauf) {
        const int g = grad(zufall);
        std::string term;
        for (int k = g; k >= 0; --k) {
            std::int64_t c = art(zufall) == 0 ? gross(zufall) : klein(zufall);
            // A zero leading coefficient would lower the degree, so it becomes 1.
            if (k == g && c == 0) c = 1;
            // Every coefficient is written with its sign, zeros included, and the constant has no
            // x. For g = 3 with coefficients 1, -2, 0, 5 the term is "+1x^3-2x^2+0x^1+5".
            term += (c < 0 ? "-" : "+") + std::to_string(c < 0 ? -c : c) +
                    (k > 0 ? "x^" + std::to_string(k) : "");
        }
        PruefeAlleWege(term);
    }
}

} // namespace
} // namespace quadrova
