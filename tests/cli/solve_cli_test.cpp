// The contract of quadrova-solve: answer text, JSON, standard input, exit codes.

#include "tests/support/process_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Lauf = quadrova::testing::Prozessergebnis;

// Runs quadrova-solve with the arguments as given (no shell) and the text as standard input.
Lauf Loese(const std::vector<std::string>& args, const std::string& eingabe = "") {
    // The text is handed to the process as standard input; by default that input is empty.
    return quadrova::testing::Ausfuehren(QUADROVA_SOLVE_EXE, args, eingabe);
}

TEST(Solve, AnswerTextAsTheWindowShowsIt) {
    // Coefficients are given from the constant up: -6 11 -6 1 is -6 + 11x - 6x^2 + x^3, and its
    // roots 1, 2 and 3 are listed in ascending order, the last one closed by a period.
    const Lauf l = Loese({"-6", "11", "-6", "1"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.out, "\nDie Gleichung     -6 + 11x - 6x^2 + x^3   =  0 hat die Lösungen \n\n          x1  =  1 ,\n"
                     "          x2  =  2 ,\n          x3  =  3 .\n");
    EXPECT_EQ(l.err, "");
}

TEST(Solve, JsonWithMultiplicitiesAndSeventeenDigits) {
    // (3x - 1)^2 (x + 2) = 9x^3 + 12x^2 - 11x + 2
    const Lauf l = Loese({"--json", "2", "-11", "12", "9"});
    EXPECT_EQ(l.status, 0);
    // The part before "text" is compared as text to fix the number format: roots ascending, and
    // 1/3 printed with 17 significant digits, which read back as the same double.
    EXPECT_EQ(l.out.substr(0, l.out.find("\"text\"")),
              "{\"loesungen\": [{\"x\": -2, \"vielfachheit\": 1}, {\"x\": 0.33333333333333331, \"vielfachheit\": 2}], ");
    const auto j = nlohmann::json::parse(l.out);
    EXPECT_EQ(j["loesungen"][1]["x"].get<double>(), 1.0 / 3);
    // The answer text rounds to seven decimals and names the double root.
    EXPECT_NE(j["text"].get<std::string>().find("x2  =  0.3333333 (doppelte Lösung) ."), std::string::npos);
}

TEST(Solve, RejectedInputsAndUsageErrors) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* out;
    } faelle[] = {
        {{"--json", "1", "abc"}, 1, "{\"fehler\": \"Der Koeffizient von x^1 ist keine Zahl: »abc«\"}\n"},
        {{"--json", "5"}, 1, "{\"fehler\": \"Bitte eine Gleichung mindestens ersten Grades eingeben\"}\n"},
        {{"--json", "1", "1e999"}, 1, "{\"fehler\": \"Die Koeffizienten sind zu groß.\"}\n"},
        {{"1", "--", "--"}, 1, ""}, // after "--" a field text "--", which is no number
        {{}, 2, ""},
        {{"--bunt", "1", "2"}, 2, ""},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, 2, ""},
        {{"-"}, 2, ""}, // standard input only with --json
    };
    for (const auto& f : faelle) {
        const Lauf l = Loese(f.args);
        EXPECT_EQ(l.status, f.status) << (f.args.empty() ? "" : f.args.back());
        EXPECT_EQ(l.out, f.out);
        if (f.status == 2) {
            EXPECT_NE(l.err.find("Aufruf: quadrova-solve"), std::string::npos);
        }
    }
    // Without --json the same rejection goes to stderr instead.
    EXPECT_EQ(Loese({"1", "--", "--"}).err, "Der Koeffizient von x^1 ist keine Zahl: »--«\n");
    const Lauf hilfe = Loese({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    // rfind with start 0 equals 0 only when the help text begins with the usage line.
    EXPECT_EQ(hilfe.out.rfind("Aufruf: quadrova-solve", 0), 0u);
}

TEST(Solve, OneJsonObjectPerLineOfStandardInput) {
    // Each input line gets one JSON line, an empty line too; fields are split at spaces or tabs,
    // and "2,5E3" with a decimal comma is read as a number. "0 0 1" is x^2, a double root at 0.
    const Lauf l = Loese({"--json", "-"}, "-1 0 1\n\n1 2,5E3\t x\n0 0 1\n");
    EXPECT_EQ(l.status, 1); // the empty line and the "x" are rejected
    std::istringstream zeilen(l.out);
    std::vector<nlohmann::json> objekte;
    for (std::string z; std::getline(zeilen, z);) objekte.push_back(nlohmann::json::parse(z));
    ASSERT_EQ(objekte.size(), 4u);
    EXPECT_EQ(objekte[0]["loesungen"].size(), 2u);
    EXPECT_EQ(objekte[1]["fehler"], "Bitte eine Gleichung mindestens ersten Grades eingeben");
    EXPECT_EQ(objekte[2]["fehler"], "Der Koeffizient von x^2 ist keine Zahl: »x«");
    EXPECT_EQ(objekte[3]["loesungen"][0]["vielfachheit"], 2);
    // Exit 1 above comes only from the rejected lines; input whose lines are all valid exits 0.
    EXPECT_EQ(Loese({"--json", "-"}, "1 -1\n").status, 0);
}

} // namespace

namespace {

// An equation in school notation is solved as the equation cleared of denominators in the
// coefficient form: the same answer text; the roots are the doubles nearest to the exact ones
// (sqrt is correctly rounded).
TEST(Solve, EquationInSchoolNotation) {
    const struct {
        std::vector<std::string> gleichung, koeffizienten;
        std::vector<double> wurzeln;
        std::vector<int> vielfachheiten;
    } faelle[] = {
        {{"x^2 - 2 = 0"}, {"-2", "0", "1"}, {-std::sqrt(2.0), std::sqrt(2.0)}, {1, 1}},
        {{"1/3x^3 = x"}, {"0", "-3", "0", "1"}, {-std::sqrt(3.0), 0, std::sqrt(3.0)}, {1, 1, 1}},
        {{"x^2", "-", "2", "=", "0"}, {"-2", "0", "1"}, {-std::sqrt(2.0), std::sqrt(2.0)}, {1, 1}},
        {{"(x-1)^2(x+2)"}, {"2", "-3", "0", "1"}, {-2, 1}, {1, 2}},
        {{"0,5x² − 1 = 2"}, {"-6", "0", "1"}, {-std::sqrt(6.0), std::sqrt(6.0)}, {1, 1}},
        {{"x^10 = 1024"}, {"-1024", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}, {-2, 2}, {1, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung.front());
        const Lauf l = Loese(f.gleichung);
        EXPECT_EQ(l.status, 0);
        EXPECT_EQ(l.err, "");
        // The answer text must equal that of the coefficient form exactly.
        EXPECT_EQ(l.out, Loese(f.koeffizienten).out);
        std::vector<std::string> json = f.gleichung;
        json.insert(json.begin(), "--json");
        const auto j = nlohmann::json::parse(Loese(json).out);
        ASSERT_EQ(j["loesungen"].size(), f.wurzeln.size());
        for (std::size_t i = 0; i < f.wurzeln.size(); ++i) {
            // Exact double equality: each root must be the nearest double, such as the value
            // std::sqrt returns.
            EXPECT_EQ(j["loesungen"][i]["x"].get<double>(), f.wurzeln[i]);
            EXPECT_EQ(j["loesungen"][i]["vielfachheit"].get<int>(), f.vielfachheiten[i]);
        }
    }
}

// A refused equation names the reason and its place in the whole equation.
TEST(Solve, RefusedEquationNamesThePlace) {
    const struct {
        std::string gleichung, fehler;
    } faelle[] = {
        {"x^2 = 1/x", "Division durch einen Term mit x ist bei Polynomen nicht möglich: »/x« an Stelle 8"},
        {"x^2 = = 1", "Eine Gleichung hat nur ein Gleichheitszeichen: »=« an Stelle 7"},
        {"x^2 =", "Auf einer Seite des Gleichheitszeichens fehlt der Term: »=« an Stelle 5"},
        {"x^2 + y = 0", "Dieses Zeichen ist im Funktionsterm nicht erlaubt: »y« an Stelle 7"},
        {"x^2 = x^2 + 1", "Bitte eine Gleichung mindestens ersten Grades eingeben"},
    };
    for (const auto& f : faelle) {
        const Lauf l = Loese({f.gleichung});
        EXPECT_EQ(l.status, 1) << f.gleichung;
        EXPECT_EQ(l.out, "");
        EXPECT_EQ(l.err, f.fehler + "\n");
    }
    // Standard input: a line with "=" is an equation, any other line coefficients.
    const Lauf s = Loese({"--json", "-"}, "x^2 - 2 = 0\n-2 0 1\nx = 1/x\n");
    EXPECT_EQ(s.status, 1);
    std::istringstream zeilen(s.out);
    std::vector<nlohmann::json> objekte;
    for (std::string z; std::getline(zeilen, z);) objekte.push_back(nlohmann::json::parse(z));
    ASSERT_EQ(objekte.size(), 3u);
    EXPECT_EQ(objekte[0], objekte[1]);
    EXPECT_EQ(objekte[2]["fehler"], "Division durch einen Term mit x ist bei Polynomen nicht möglich: »/x« an Stelle 6");
}

} // namespace
