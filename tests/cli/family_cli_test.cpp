// quadrova-report with a family of functions: the JSON member "schar" of the textbook example,
// the German refusals, and the options that belong only to families.

#include "tests/support/process_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using quadrova::testing::Ausfuehren;

TEST(ScharCli, JsonGivesTheFamilyOfTheTextbookExample) {
    // The parameter t is restricted to t > 0, and two conditions are given: the point P(3|0) and
    // f'(1) = 0.
    const auto r = Ausfuehren(QUADROVA_REPORT_EXE, {"--json", "--bereich", "t > 0", "--bedingung", "P(3|0)",
                                                    "--bedingung", "f'(1) = 0", "x^3 - t x^2"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    // Exact values are strings in t. For x^3 - t x^2, f(3) = 27 - 9t = 0 gives t = 3, and f'(1) =
    // 3 - 2t = 0 gives t = 3/2.
    const auto erwartet = nlohmann::json::parse(R"j({"parameter": "t", "bereich": "t > 0",
        "faelle": [{"bedingung": "t > 0", "untersucht": true,
            "nullstellen": [{"x": "0", "vielfachheit": 2}, {"x": "t", "vielfachheit": 1}],
            "punkte": [{"art": "Hochpunkt", "x": "0", "y": "0"}, {"art": "Wendepunkt", "x": "t/3", "y": "-2*t^3/27"},
                       {"art": "Tiefpunkt", "x": "2*t/3", "y": "-4*t^3/27"}]}],
        "ortskurven": [{"art": "Wendepunkt", "gleichung": "y = -2*x^3", "bereich": "x > 0"},
                       {"art": "Tiefpunkt", "gleichung": "y = -1/2*x^3", "bereich": "x > 0"}],
        "gemeinsame_punkte": [{"x": "0", "y": "0"}],
        "bedingungen": [{"eingabe": "P(3|0)", "fuer_alle": false, "loesungen": ["3"]},
                        {"eingabe": "f'(1) = 0", "fuer_alle": false, "loesungen": ["3/2"]}]})j");
    // Compared as parsed JSON, so key order and spacing do not matter, but every member and value
    // must match.
    EXPECT_EQ(j.at("schar"), erwartet);
    // The text member gives the same locus in school notation, with a Unicode minus and a
    // superscript.
    EXPECT_NE(j.at("text").get<std::string>().find("Ortskurve der Tiefpunkte (t > 0): y = −x³/2 für x > 0"),
              std::string::npos);
}

TEST(ScharCli, RefusesWithAGermanReason) {
    struct Fall {
        std::vector<std::string> args;
        const char* grund;
    };
    // Each term or range is refused with exit 1; stderr must hold the reason: two parameters, a
    // parameter in the exponent, a contradictory range, a term without x.
    const Fall faelle[] = {
        {{"x^3 - t x + k"}, "nur einen Parameter"},
        {{"x^t"}, "Parameter im Exponenten"},
        {{"--bereich", "t > 0 und t < 0", "x^3 - t x"}, "widersprechen sich"},
        {{"t^2 + 1"}, "enthält kein x"},
    };
    for (const auto& f : faelle) {
        const auto r = Ausfuehren(QUADROVA_REPORT_EXE, f.args);
        EXPECT_EQ(r.status, 1) << f.args.back();
        EXPECT_NE(r.err.find(f.grund), std::string::npos) << r.err;
    }
}

TEST(ScharCli, FamilyOptionsNeedAParameter) {
    // --bereich with a term that has no parameter is a usage error (exit 2), not a rejected term.
    const auto r = Ausfuehren(QUADROVA_REPORT_EXE, {"--bereich", "t > 0", "x^3 - 6x^2"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("nur für eine Funktionenschar"), std::string::npos);
}

} // namespace
