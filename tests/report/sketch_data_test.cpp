// The sketch's part of the result: set exactly when the report is finished, with the
// description's kinds, the report's letters and the school names, checked against the exact
// mathematics of f(x) = x^3 - 6x^2 = x^2 (x - 6): f' = 3x(x - 4), f'' = 6(x - 2).
#include "analysis/analysis_with_state.h"
#include "analysis/approximation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quadrova {
namespace {

struct Erwartet {
    double x, y, steigung;
    Punktart art;
    char buchstabe;
    const char* name;
};

// Zeros 0 (double) and 6, extrema at 0 and 4, inflection point at 2.
const std::vector<Erwartet> kPunkte = {
    {0, 0, 0, Punktart::NullUndHochpunkt, 'B', "H = N\u2081"},
    {2, -16, -12, Punktart::Wendepunkt, 'C', "W"},
    {4, -32, 0, Punktart::Tiefpunkt, 'D', "T"},
    {6, 0, 36, Punktart::Nullpunkt, 'E', "N\u2082"},
};

void Pruefe(const Analyseergebnis& r, bool extras, const std::string& wie) {
    ASSERT_TRUE(r.skizze.has_value()) << wie;
    const Skizzendaten& d = *r.skizze;
    ASSERT_EQ(d.punkte.size(), kPunkte.size()) << wie;
    for (std::size_t i = 0; i < kPunkte.size(); ++i) {
        const Skizzenpunkt& p = d.punkte[i];
        const Erwartet& e = kPunkte[i];
        EXPECT_NEAR(p.x, e.x, 1e-9) << wie << " " << i;
        EXPECT_NEAR(p.y, e.y, 1e-9) << wie << " " << i;
        EXPECT_EQ(p.art, e.art) << wie << " " << i;
        EXPECT_EQ(p.buchstabe, e.buchstabe) << wie << " " << i;
        EXPECT_EQ(p.name, e.name) << wie << " " << i;
        EXPECT_EQ(p.steigung.has_value(), extras) << wie << " " << i;
        if (p.steigung) EXPECT_NEAR(*p.steigung, e.steigung, 1e-9) << wie << " " << i;
    }
    // A zero is 0 by what the analysis knows, not by rounding.
    EXPECT_EQ(d.punkte[0].y, 0.0) << wie;
    EXPECT_EQ(d.punkte[3].y, 0.0) << wie;
    EXPECT_EQ(d.anfang.buchstabe, 'A') << wie;
    EXPECT_EQ(d.ende.buchstabe, 'F') << wie;
    EXPECT_DOUBLE_EQ(d.anfang.x, d.xlinks) << wie;
    EXPECT_DOUBLE_EQ(d.ende.x, d.xrechts) << wie;
    // The interval holds every critical point; each road chooses its own ends.
    EXPECT_LT(d.xlinks, 0) << wie;
    EXPECT_GT(d.xrechts, 6) << wie;
    const auto f = [](double x) { return x * x * (x - 6); };
    EXPECT_DOUBLE_EQ(d.anfang.y, f(d.xlinks)) << wie;
    EXPECT_DOUBLE_EQ(d.ende.y, f(d.xrechts)) << wie;
    ASSERT_EQ(d.ableitungen[0].size(), r.f.size()) << wie;
    for (std::size_t k = 0; k < r.f.size(); ++k) EXPECT_EQ(d.ableitungen[0][k], static_cast<double>(r.f[k])) << wie;
    EXPECT_TRUE(d.buchstaben) << wie;
    EXPECT_EQ(d.extras, extras) << wie;
    // One area, below the x-axis between the zeros 0 and 6.
    ASSERT_EQ(d.flaechen.size(), extras ? 1U : 0U) << wie;
    if (extras) {
        EXPECT_NEAR(d.flaechen[0].x1, 0, 1e-9) << wie;
        EXPECT_NEAR(d.flaechen[0].x2, 6, 1e-9) << wie;
        EXPECT_FALSE(d.flaechen[0].oberhalb) << wie;
    }
}

TEST(Skizzendaten, PunkteArtenBuchstabenUndNamenAufBeidenWegen) {
    for (const bool extras : {false, true}) {
        AnalysisState st;
        st.ExtrasAktiviert = extras;
        Analyseergebnis r = Analysieren(st, "x^3-6x^2", {.extras = extras});
        ASSERT_FALSE(r.frageOffen);
        Pruefe(r, extras, extras ? "Schulweg, Zusaetze" : "Schulweg");
        // The hidden button: the approximation path on the same term.
        Start2(st, r);
        Pruefe(r, extras, extras ? "Start2, Zusaetze" : "Start2");
    }
}

// Only a finished report has a sketch: not a rejected term, not a declined approximation.
TEST(Skizzendaten, NurNachFertigemBericht) {
    AnalysisState st;
    EXPECT_FALSE(Analysieren(st, "2x + 1").skizze.has_value());
    const char* beispiel6 = "x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12";
    Analyseergebnis nein = Analysieren(st, beispiel6);
    ASSERT_TRUE(nein.frageOffen);
    EXPECT_FALSE(nein.skizze.has_value());
    Fortsetzen(st, nein, false);
    EXPECT_FALSE(nein.skizze.has_value());
    Analyseergebnis ja = Analysieren(st, beispiel6);
    Fortsetzen(st, ja, true);
    ASSERT_TRUE(ja.skizze.has_value());
    // Every critical point of the description, with its kind.
    const auto& stellen = ja.auswertung->kritisch.stellen;
    ASSERT_EQ(ja.skizze->punkte.size(), stellen.size());
    for (std::size_t i = 0; i < stellen.size(); ++i) {
        EXPECT_EQ(ja.skizze->punkte[i].x, stellen[i].x);
        EXPECT_EQ(ja.skizze->punkte[i].art, stellen[i].art);
    }
}

} // namespace
} // namespace quadrova
