// The JSON output and the classic text say the same: for the example terms and generated ones the
// zero sets, critical points and point kinds in the JSON are those the text states, the text is the
// renderer's text of the same result, and every number reads back to the very double computed.

#include "analysis/analysis_driver.h"
#include "report/analysis_json.h"
#include "report/classic_text.h"

#include "core/number_text.h"
#include "tests/support/recorded_run.h"
#include "core/set_format.h"
#include "golden_cases.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace quadrova {
namespace {

using nlohmann::json;

struct Lauf {
    AnalysisState st;
    quadrova::test::Aufzeichnung ui;
    Analyseergebnis r;
    json j;
};

std::unique_ptr<Lauf> Analysiere(const std::string& term, bool extras, bool ja) {
    auto l = std::make_unique<Lauf>();
    l->ui.eingabe = term;
    l->ui.antwort = ja;
    l->st.ExtrasAktiviert = extras;
    quadrova::test::Aufzeichnen(l->st, l->ui, l->r);
    if (l->r.eingelesen) l->j = json::parse(AlsJson(l->r));
    return l;
}

// The set as the text writes it, from the JSON numbers.
std::string MengeAusJson(const json& werte) {
    std::string t = "{";
    for (std::size_t k = 0; k < werte.size(); ++k) t += (k ? ", " : "") + Str(Runden(werte[k].get<double>()));
    return t + "}";
}

// The kind words of the description for the kinds the JSON lists.
std::string ArtWorte(const json& arten) {
    static const std::map<std::vector<std::string>, std::string> kWorte = {
        {{}, ""},
        {{"wendepunkt"}, "Wendepunkt "},
        {{"sattelpunkt"}, "Sattelpunkt "},
        {{"nullpunkt"}, "Nullpunkt "},
        {{"nullpunkt", "wendepunkt"}, "Null- und Wendepunkt "},
        {{"nullpunkt", "sattelpunkt"}, "Null- und Sattelpunkt "},
        {{"hochpunkt"}, "lokalen Hochpunkt "},
        {{"tiefpunkt"}, "lokalen Tiefpunkt "},
        {{"nullpunkt", "hochpunkt"}, "Nullpunkt und lokalen Hochpunkt "},
        {{"nullpunkt", "tiefpunkt"}, "Nullpunkt und lokalen Tiefpunkt "}};
    return kWorte.at(arten.get<std::vector<std::string>>());
}

std::string ZeileNach(const std::string& text, const std::string& anfang) {
    const auto p = text.rfind(anfang);
    if (p == std::string::npos) return "";
    return text.substr(p, text.find('\n', p) - p);
}

bool GleichesBitmuster(double a, const json& b) {
    return !b.is_null() && std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b.get<double>());
}

void PruefeEinklang(const Lauf& l, const std::string& wo) {
    SCOPED_TRACE(wo);
    const std::string& text = l.ui.ausgabe;
    ASSERT_TRUE(l.r.eingelesen);
    EXPECT_EQ(KlassischerText(l.r), text);
    const json& j = l.j;

    // N(i) as the text ends with it.
    for (int i = 0; i <= 3; ++i) {
        const json& m = j["nullstellenmengen"][i];
        const std::string menge = m["alle_reellen"].get<bool>() ? "ganz R" : MengeAusJson(m["werte"]);
        EXPECT_EQ(ZeileNach(text, "N(" + Str(i) + ") = "), "N(" + Str(i) + ") = " + menge);
    }
    if (!j.contains("kritische_stellen")) {
        EXPECT_EQ(j["weg"], "schulweg_unvollstaendig");
        EXPECT_TRUE(text.ends_with("erfolgt keine Beschreibung des Kurvenverlaufs."));
        return;
    }
    json xs = json::array();
    for (const json& s : j["kritische_stellen"]["stellen"]) xs.push_back(s["x"]);
    EXPECT_EQ(ZeileNach(text, "Menge der kritischen Stellen: "), "Menge der kritischen Stellen: " + MengeAusJson(xs));

    // Every inner point of the description: its words, letter and kind are those of the JSON, and
    // the kind of critical point k is that of inner point k.
    const json& punkte = j["beschreibung"]["punkte"];
    ASSERT_EQ(punkte.size(), j["kritische_stellen"]["stellen"].size());
    for (std::size_t k = 0; k < punkte.size(); ++k) {
        const json& p = punkte[k];
        const std::string zeile = std::string(" -  ") + (p["richtung"] == "fallend" ? "fällt " : "steigt ") +
                                  (p["drehung"] == "rechts" ? "rechtsdrehend " : "linkksdrehend ") + "zum " +
                                  ArtWorte(p["arten"]) + p["buchstabe"].get<std::string>() + " (" +
                                  Str(p["x"].get<double>()) + " | ";
        EXPECT_NE(text.find("\n" + zeile), std::string::npos) << zeile;
        EXPECT_EQ(p["arten"], j["kritische_stellen"]["stellen"][k]["arten"]);
    }

    // The numbers are the doubles computed, to the last bit.
    const Auswertung& a = *l.r.auswertung;
    for (std::size_t c = 0; c < a.werte.spalten.size(); ++c) {
        EXPECT_TRUE(GleichesBitmuster(a.werte.spalten[c], j["wertetabelle"]["spalten"][c]));
        EXPECT_TRUE(GleichesBitmuster(a.werte.f[c], j["wertetabelle"]["f"][c]));
        EXPECT_TRUE(GleichesBitmuster(a.werte.fStrich[c], j["wertetabelle"]["f_strich"][c]));
    }
}

TEST(JsonUndText, BeispieleSagenDasselbe) {
    for (const testing::GoldenFall& c : testing::kGoldenFaelle) {
        const auto l = Analysiere(c.term, c.extras, c.ja);
        PruefeEinklang(*l, c.name);
    }
}

// A term of degree 3 to 5 from the generator: small and larger coefficients, many of them zero,
// so that every road and most solver methods occur.
std::string Zufallsterm(std::mt19937& rng) {
    const auto zahl = [&](int grenze) { return static_cast<int>(rng() % (2 * grenze + 1)) - grenze; };
    const int grad = 3 + static_cast<int>(rng() % 3);
    std::string t = Str(static_cast<std::int64_t>(rng() % 2 ? 1 : -2)) + "x^" + Str(grad);
    for (int k = grad - 1; k >= 0; --k) {
        const int c = rng() % 3 == 0 ? 0 : (rng() % 4 == 0 ? zahl(400) : zahl(9));
        if (c == 0) continue;
        t += (c > 0 ? "+" : "") + Str(c) + (k == 0 ? "" : k == 1 ? "x" : "x^" + Str(k));
    }
    return t;
}

TEST(JsonUndText, ErzeugteTermeSagenDasselbe) {
    std::mt19937 rng(15);
    std::map<std::string, int> wege;
    for (int n = 0; n < 300; ++n) {
        const std::string term = Zufallsterm(rng);
        const auto l = Analysiere(term, n % 2 == 0, n % 3 != 0);
        PruefeEinklang(*l, term);
        ++wege[l->j["weg"].get<std::string>()];
    }
    EXPECT_EQ(wege.size(), 3U) << "every road should occur";
}

TEST(JsonUndText, AbgelehnterTermGibtNurFehlerzeilen) {
    const auto l = Analysiere("x", false, true);
    EXPECT_FALSE(l->r.eingelesen);
    EXPECT_EQ(l->ui.ablehnungen.size(), 1U);
    // Each line of a message is one member, in order.
    const json f = json::parse(FehlerAlsJson({"Grund\nzweite Zeile", "Bitte"}));
    EXPECT_EQ(f, json::parse(R"({"fehler": ["Grund", "zweite Zeile", "Bitte"]})"));
}

} // namespace
} // namespace quadrova
