// The contract of quadrova-steckbrief: conditions as arguments or on stdin, text and JSON, exit codes.
#include "tests/support/process_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Ausgabe = quadrova::testing::Prozessergebnis;

// Runs the tool with the arguments as given (no shell) and eingabe as its standard input.
Ausgabe Aufruf(const std::vector<std::string>& args, const std::string& eingabe = "") {
    // Runs the executable whose path the QUADROVA_STECKBRIEF_EXE macro supplies; the result is
    // read through its status, out and err members.
    return quadrova::testing::Ausfuehren(QUADROVA_STECKBRIEF_EXE, args, eingabe);
}

TEST(SteckbriefCli, ConditionsAsArgumentsOrOnStdin) {
    const Ausgabe arg = Aufruf({"--grad", "3", "N(0)", "H(2|4)", "W(1)"});
    EXPECT_EQ(arg.status, 0);
    EXPECT_EQ(arg.err, "");
    EXPECT_NE(arg.out.find("f(x) = \u2212x\u00b3 + 3x\u00b2\n"), std::string::npos) << arg.out;
    EXPECT_NE(arg.out.find("Probe bestanden.\n"), std::string::npos);

    // The stdin run uses the "--grad=3" spelling and mixes LF and CRLF line ends. Its output must
    // equal the argument run exactly, so both input paths and both line endings give the same
    // text.
    const Ausgabe ein = Aufruf({"--grad=3"}, "N(0)\nH(2|4)\r\nW(1)\n");
    EXPECT_EQ(ein.status, 0);
    EXPECT_EQ(ein.out, arg.out);
}

TEST(SteckbriefCli, Json) {
    const Ausgabe a = Aufruf({"--json", "--grad", "4", "achsensymmetrisch", "P(0|2)", "T(1|0)"});
    EXPECT_EQ(a.status, 0);
    const auto j = nlohmann::json::parse(a.out);
    EXPECT_EQ(j["koeffizienten"], nlohmann::json::parse(R"(["2", "0", "-4", "0", "2"])"));
    EXPECT_EQ(j["art"], "eindeutig");
    EXPECT_EQ(j["probe"], true);
    EXPECT_NE(j["text"].get<std::string>().find("f(x) = 2x\u2074 \u2212 4x\u00b2 + 2\n"), std::string::npos);

    // One condition leaves a cubic with free coefficients, so the answer is "unendlich" and the
    // probe is not reported as passed.
    const auto unendlich = nlohmann::json::parse(Aufruf({"--json", "--grad", "3", "N(0)"}).out);
    EXPECT_EQ(unendlich["art"], "unendlich");
    EXPECT_EQ(unendlich["probe"], false);
}

TEST(SteckbriefCli, UnreadableTaskAndUsageErrors) {
    // The unclosed H(2|4 is the second condition, hence "Zeile 2". An unreadable task exits with 1
    // and leaves stdout empty in text mode; with --json the same message, without its newline,
    // goes to stdout under "fehler".
    const Ausgabe a = Aufruf({"--grad", "3", "N(0)", "H(2|4"});
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err, "Zeile 2 »H(2|4«: erwartet »)« nach »H(2|4«.\n");
    const Ausgabe j = Aufruf({"--json", "--grad", "3", "N(0)", "H(2|4"});
    EXPECT_EQ(j.status, 1);
    EXPECT_EQ(nlohmann::json::parse(j.out)["fehler"][0], "Zeile 2 »H(2|4«: erwartet »)« nach »H(2|4«.");
    EXPECT_EQ(Aufruf({"--grad", "3"}, "").status, 1); // no condition at all

    // Usage errors exit with 2, unlike the 1 of an unreadable task. The cases are no --grad,
    // --grad without a value, degree 6, a non-numeric degree and the misspelt option --gard.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"N(0)"}, {"--grad"}, {"--grad", "6", "N(0)"}, {"--grad", "x", "N(0)"}, {"--grad", "3", "--gard"}}) {
        const Ausgabe u = Aufruf(args);
        EXPECT_EQ(u.status, 2) << args.back();
        EXPECT_NE(u.err.find("Aufruf: quadrova-steckbrief"), std::string::npos);
    }
    const Ausgabe h = Aufruf({"--help"});
    EXPECT_EQ(h.status, 0);
    EXPECT_TRUE(h.out.starts_with("Aufruf: quadrova-steckbrief"));
}

} // namespace
