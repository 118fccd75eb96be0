#include "analysis/critical_points.h"
#include "analysis/sign_table.h"
#include "analysis/value_table.h"

#include "core/build_config.h"
#include "report/classic_text.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace quadrova {
namespace {

using testing::Analyse;
using testing::MitPolynom;
using testing::SetzeNullstellen;
using testing::Zeilen;

// Each sign cell is nine characters wide; null is the cell of a zero.
const std::string plus = "+++++++++", minus = "---------", null = "____||___";

// f(x) = x^3 - 6x^2: zeros of f 0, 6; of f' 0, 4; of f'' 2; interval [-1; 7].
const Auswertung& Beispiel() {
    // Being static, the analysis runs once, and every test that calls Beispiel shares its result.
    static const Analyseergebnis r = Analyse("x^3 - 6x^2");
    return *r.auswertung;
}

std::string Vorzeichentabelle(const Auswertung& a) {
    return VorzeichentabelleText(a.vorzeichen);
}
std::string Wertetabelle(const Auswertung& a) {
    return WertetabelleText(a.werte);
}

TEST(Vorzeichentabelle, Arbeitsbeispiel) {
    const std::string d(63, '-');
    // Each column is a point: xlinks -1, the critical points 0, 2, 4 and 6, and xrechts 7. Each
    // cell is the sign of the function there; for example f(7) = 49 gives plus and f''(0) = -12
    // gives minus.
    const std::string erwartet =
        "\nVorzeichentabelle nach Intervallen\n" + d + "\n" +
        "   x   |  _-1____| _0_____| _2_____| _4_____| _6_____| _7_____| \n" + d + "\n" + "  f(x) |" + minus +
        null + minus + minus + null + plus + "|\n" + d + "\n" + "  f'(x)|" + plus + null + minus + null +
        plus + plus + "|\n" + d + "\n" + " f''(x)|" + minus + minus + null + plus + plus + plus + "|\n" + d +
        "\n\n" +
        "Das Verfahren zur Ermittlung der Vorzeichenbereiche (unter Umständen ohne Berechnung eines einzigen "
        "Funktionswertes) \n" +
        "ist in " + config::homepage + "/Media/Themen/Kurvendiskussion.html ausführlich beschrieben.";
    EXPECT_EQ(Vorzeichentabelle(Beispiel()), erwartet);
}

TEST(Vorzeichentabelle, StandardAdresseImSchlusssatz) {
    // The test is skipped when the build configures a different homepage.
    if (std::string(config::homepage) != "https://www.example.org/quadrova") GTEST_SKIP() << "eigene Adresse";
    const std::string t = Vorzeichentabelle(Beispiel());
    EXPECT_TRUE(t.ends_with("\nist in https://www.example.org/quadrova/Media/Themen/Kurvendiskussion.html "
                            "ausführlich beschrieben."));
}

TEST(Wertetabelle, Arbeitsbeispiel) {
    const std::string d(63, '-');
    const std::string erwartet =
        "\nWertetabelle für die kritischen Stellen\n" + d + "\n" +
        "   x   |  _-1____| _0_____| _2_____| _4_____| _6_____| _7_____| \n" + d + "\n" +
        "  f(x) |  _-7____| _0_____| _-16___| _-32___| _0_____| _49____| \n" + d + "\n" +
        "  f'(x)|  _15____| _0_____| _-12___| _0_____| _36____| _63____| \n" + d + "\n";
    EXPECT_EQ(Wertetabelle(Beispiel()), erwartet);
}

TEST(Vorzkette, NullzelleNurFuerGenauNull) {
    // Only +0 and -0 give the zero cell; even 1e-300 keeps its plus.
    EXPECT_EQ(Vorzkette(0.0), null);
    EXPECT_EQ(Vorzkette(-0.0), null);
    EXPECT_EQ(Vorzkette(1e-300), plus);
    EXPECT_EQ(Vorzkette(-0.0009), minus);
    EXPECT_EQ(Vorzkette(12345.0), plus);
}

// 15x^4 + x^3: at the zero -0.05 of f', f is -0.00003125, not zero (the zeros of f are -1/15 and 0).
TEST(Vorzeichentabelle, KleinerWertOhneMarkeBehaeltSeinVorzeichen) {
    const Analyseergebnis r = Analyse("15x^4 + x^3");
    ASSERT_TRUE(r.auswertung);
    const auto& stellen = r.auswertung->kritisch.stellen;
    ASSERT_EQ(stellen.size(), 4u);
    ASSERT_EQ(stellen[0].x, -1.0 / 15);
    ASSERT_EQ(stellen[1].x, -0.05);
    // Mark "1" declares the point a zero of f' only, so the tiny negative f there keeps its minus.
    ASSERT_EQ(stellen[1].marken, "1");
    const std::vector<std::string> z = Zeilen(Vorzeichentabelle(*r.auswertung));
    // 8 label characters plus two cells of 9 gives offset 26, the column of -0.05.
    const std::size_t zelle = 8 + 9 * 2; // f row: label, column xlinks, column of -1/15
    EXPECT_EQ(z[5].substr(zelle, 9), minus);
    EXPECT_EQ(z[7].substr(zelle, 9), null);
    EXPECT_EQ(z[9].substr(zelle, 9), plus);
}

// A mark wins over the computed value: the point 0.5 is declared a zero of f' and of f'' although
// neither vanishes there; f itself is evaluated (its value 0.125 gives plus).
TEST(Tabellen, MarkierteNullstelleOhneAuswertung) {
    // Marks that contradict the polynomial come from no term: the working memory is set by hand.
    AnalysisState st = MitPolynom({1, 0, 0, 0}); // x^3
    // f gets no zeros; f' and f'' both get 0.5. The columns are then -1, 0.5 and 1.
    SetzeNullstellen(st, {}, {0.5}, {0.5});
    KritischeStellenBestimmen(st);
    // "12" records that the point is a zero of both f' and f''.
    ASSERT_EQ(st.KTyp[1], "12");
    const std::vector<std::string> v = Zeilen(VorzeichentabelleText(VorzeichenErmitteln(st)));
    EXPECT_EQ(v[5], "  f(x) |" + minus + plus + plus + "|");
    EXPECT_EQ(v[7], "  f'(x)|" + plus + null + plus + "|");
    EXPECT_EQ(v[9], " f''(x)|" + minus + null + plus + "|");
    const std::vector<std::string> w = Zeilen(WertetabelleText(WerteErmitteln(st)));
    EXPECT_EQ(w[3], "   x   |  _-1____| _0.5___| _1_____| ");
    EXPECT_EQ(w[5], "  f(x) |  _-1____| _0.125_| _1_____| ");
    // The mark also sets the value of f' to 0, although 3·0.5² = 0.75.
    EXPECT_EQ(w[7], "  f'(x)|  _3_____| _0_____| _3_____| ");
}

// x(x + 3)(x + 1)(x - 1)(x - 2): five zeros, four of f', three of f'', all twelve apart.
TEST(Tabellen, ZwoelfKritischeStellen) {
    const Analyseergebnis r = Analyse("x^5 + x^4 - 7x^3 - x^2 + 6x");
    ASSERT_TRUE(r.auswertung);
    const Auswertung& a = *r.auswertung;
    // Twelve points give 14 columns: the rule is 9·15 = 135 dashes, and the x row is 136 long
    // because of its trailing space.
    ASSERT_EQ(a.kritisch.stellen.size(), 12u);
    for (const std::string& t : {Vorzeichentabelle(a), Wertetabelle(a)}) {
        const std::vector<std::string> z = Zeilen(t);
        EXPECT_EQ(z[2], std::string(135, '-'));
        EXPECT_EQ(z[3].size(), 136u);
    }
    const std::vector<std::string> v = Zeilen(Vorzeichentabelle(a));
    for (int z : {5, 7, 9}) EXPECT_EQ(v[z].size(), 135u) << z;
}

TEST(Tabellen, AnfangUndEnde) {
    const std::string v = Vorzeichentabelle(Beispiel()), w = Wertetabelle(Beispiel());
    EXPECT_TRUE(v.starts_with("\nVorzeichentabelle nach Intervallen\n"));
    EXPECT_TRUE(v.ends_with("ausführlich beschrieben."));
    EXPECT_TRUE(w.starts_with("\nWertetabelle für die kritischen Stellen\n"));
    EXPECT_TRUE(w.ends_with(std::string(63, '-') + "\n"));
}

} // namespace
} // namespace quadrova
