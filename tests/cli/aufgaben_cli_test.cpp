// The contract of quadrova-aufgaben: JSON and text of a generated set, refusals, usage errors.

#include "tests/support/process_run.h"

#include "core/school_term.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using Lauf = quadrova::testing::Prozessergebnis;

// Runs the built quadrova-aufgaben executable with the given arguments and returns its exit
// status, standard output and standard error.
Lauf Aufgaben(const std::vector<std::string>& args) {
    return quadrova::testing::Ausfuehren(QUADROVA_AUFGABEN_EXE, args);
}

TEST(Aufgaben, JsonMitTermenDieDerLeserZurueckliest) {
    // 3 tasks × 2 groups with seed 11 gives 6 entries. The first three belong to group A, the rest
    // to group B.
    const Lauf l = Aufgaben({"--niveau", "leicht", "--anzahl", "3", "--gruppen", "2", "--seed", "11", "--format", "json"});
    ASSERT_EQ(l.status, 0) << l.err;
    const auto j = nlohmann::json::parse(l.out);
    EXPECT_EQ(j["seed"], 11);
    ASSERT_EQ(j["aufgaben"].size(), 6U);
    // Collecting the terms in a set lets the size check after the loop prove that no term repeats,
    // not even across groups.
    std::set<std::string> terme;
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& a = j["aufgaben"][i];
        EXPECT_EQ(a["gruppe"], i < 3 ? "A" : "B");
        const std::string term = a["term"];
        terme.insert(term);
        // The coefficients as exact rationals, lowest power first, are what the reader makes of the term.
        const auto p = quadrova::SchulTermLesen(term);
        // Each term must read back as a polynomial. Its coefficients are then compared with the
        // JSON list by their textual form.
        ASSERT_TRUE(p.polynom) << term;
        std::vector<std::string> k;
        for (const auto& c : p.polynom->Koeffizienten()) k.push_back(c.get_str());
        EXPECT_EQ(a["koeffizienten"].get<std::vector<std::string>>(), k);
        // Level leicht promises every task integer zeros and integer coefficients.
        const auto e = a["eigenschaften"].get<std::vector<std::string>>();
        EXPECT_NE(std::find(e.begin(), e.end(), "ganzzahlige_nullstellen"), e.end());
        EXPECT_NE(std::find(e.begin(), e.end(), "ganzzahlige_koeffizienten"), e.end());
    }
    EXPECT_EQ(terme.size(), 6U);
    // A request that can be met produces no messages.
    EXPECT_TRUE(j["meldungen"].empty());
    // The same seed, the same set; as text the same terms.
    EXPECT_EQ(Aufgaben({"--niveau", "leicht", "--anzahl", "3", "--gruppen", "2", "--seed", "11", "--format", "json"}).out, l.out);
    // The option=value form is accepted as well. Without --format the output is text, with one
    // "f(x) = term" line per task and a heading for group B.
    const Lauf t = Aufgaben({"--niveau=leicht", "--anzahl=3", "--gruppen=2", "--seed=11"});
    EXPECT_EQ(t.status, 0);
    for (const auto& term : terme) EXPECT_NE(t.out.find("f(x) = " + term + "\n"), std::string::npos) << term;
    EXPECT_NE(t.out.find("Gruppe B"), std::string::npos);
}

TEST(Aufgaben, UnmoeglichesUndAufruffehler) {
    // An impossible request exits with 1 but still prints JSON, with no tasks and the reason as
    // the first message. In text form (the next case) the reason goes to standard error.
    const Lauf u = Aufgaben({"--grad", "2", "--eigenschaft", "ganzzahlige_wendepunkte", "--format", "json"});
    EXPECT_EQ(u.status, 1);
    const auto j = nlohmann::json::parse(u.out);
    EXPECT_TRUE(j["aufgaben"].empty());
    EXPECT_EQ(j["meldungen"][0], "Eine Funktion 2. Grades hat keinen Wendepunkt, denn ihre zweite Ableitung ist konstant.");
    const Lauf t = Aufgaben({"--grad", "4", "--eigenschaft", "punktsymmetrisch"});
    EXPECT_EQ(t.status, 1);
    EXPECT_NE(t.err.find("kann nicht punktsymmetrisch sein"), std::string::npos);
    // Each of these is a usage error: exit 2 and the usage line on standard error. They cover an
    // unknown degree, property, level, format or option, count 0, three groups, a negative seed,
    // and pdf asked for without -o.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--grad", "6"}, {"--eigenschaft", "schoen"}, {"--niveau", "schwer"}, {"--anzahl", "0"},
             {"--gruppen", "3"}, {"--format", "doc"}, {"--seed", "-1"}, {"--bunt"}, {"--gruppen", "2", "--format", "pdf"}}) {
        const Lauf l = Aufgaben(args);
        // The first argument names the failing case in the test output.
        EXPECT_EQ(l.status, 2) << args.front();
        EXPECT_NE(l.err.find("Aufruf: quadrova-aufgaben"), std::string::npos);
    }
    const Lauf h = Aufgaben({"--help"});
    EXPECT_EQ(h.status, 0);
    EXPECT_NE(h.out.find("--eigenschaft"), std::string::npos);
}

// The worksheet is quadrova-report's: "Aufgaben", then one solution per task; two groups, two files.
TEST(Aufgaben, ArbeitsblattJeGruppe) {
    // With one group, 3 tasks give exactly solutions 1 to 3 after the task section, and no fourth.
    const Lauf h = Aufgaben({"--niveau", "leicht", "--anzahl", "3", "--seed", "4", "--format", "html"});
    ASSERT_EQ(h.status, 0) << h.err;
    EXPECT_NE(h.out.find("<h2>Aufgaben</h2>"), std::string::npos);
    EXPECT_NE(h.out.find(">Lösungen</h1>"), std::string::npos);
    for (const char* n : {"Lösung zu Aufgabe 1<", "Lösung zu Aufgabe 2<", "Lösung zu Aufgabe 3<"})
        EXPECT_NE(h.out.find(n), std::string::npos) << n;
    EXPECT_EQ(h.out.find("Lösung zu Aufgabe 4<"), std::string::npos);

    // mkdtemp replaces the XXXXXX in place with a unique new directory name.
    char vorlage[] = "/tmp/aufgaben_cli_XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    const std::string ordner = vorlage;
    // Two groups with -o blatt.pdf are written as blatt_A.pdf and blatt_B.pdf beside the given
    // name.
    const Lauf p = Aufgaben({"--niveau", "leicht", "--anzahl", "2", "--gruppen", "2", "--seed", "4", "--format", "pdf",
                             "-o", ordner + "/blatt.pdf"});
    EXPECT_EQ(p.status, 0) << p.err;
    for (const char* g : {"A", "B"}) {
        const std::string datei = ordner + "/blatt_" + g + ".pdf";
        EXPECT_EQ(quadrova::testing::DateiLesen(datei).substr(0, 5), "%PDF-") << datei;
        // The files are removed first, because rmdir only removes an empty directory.
        std::remove(datei.c_str());
    }
    rmdir(ordner.c_str());
}

} // namespace
