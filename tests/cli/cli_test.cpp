// The contract of quadrova-report: streams, exit codes and options.

#include "tests/support/process_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ergebnis = quadrova::testing::Prozessergebnis;
using quadrova::testing::DateiLesen;

// Reads the whole file as one string, so golden reports can be compared byte for byte.
std::string Lies(const std::string& pfad) {
    return DateiLesen(pfad);
}

// Runs the built quadrova-report binary with each argument passed as it stands, so a term with
// spaces or a leading minus reaches the tool as one argument; the result carries exit status,
// stdout and stderr.
Ergebnis Aufruf(const std::vector<std::string>& args) {
    return quadrova::testing::Ausfuehren(QUADROVA_REPORT_EXE, args);
}

// Golden reports are reached from the test data directory through "..", so these tests compare
// against the report tests' own fixtures.
std::string Golden(const char* datei) {
    return Lies(std::string(QUADROVA_TEST_DATA) + "/../report/golden/" + datei);
}

// Written in the classic notation with repeated x for the powers; the textbook test below pairs it
// with its bracketed form and the expansion line x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12.
const std::string kBeispiel6 = "xxxxx-5xxxx+3xxx+17xx-28x+12";
// The closing sentence of a report whose results stay incomplete when --no-approx forbids
// approximation.
const std::string kSchluss =
    "Wegen der Unvollständigkeit der Ergebnisse erfolgt keine Beschreibung des Kurvenverlaufs.\n";

TEST(Cli, SchulwegAufStdout) {
    // The leading space and the spaced operators are accepted; the report goes to stdout only,
    // with exit 0.
    const Ergebnis e = Aufruf({" xxxxx + xxx + x"});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.err, "");
    EXPECT_EQ(e.out, Golden("beispiel1.txt"));
}

TEST(Cli, NaeherungJaUndNein) {
    const Ergebnis ja = Aufruf({kBeispiel6});
    EXPECT_EQ(ja.status, 0);
    EXPECT_EQ(ja.err, "");
    EXPECT_EQ(ja.out, Golden("beispiel6_ja.txt"));
    const Ergebnis nein = Aufruf({"--no-approx", kBeispiel6});
    EXPECT_EQ(nein.status, 0);
    EXPECT_EQ(nein.err, "");
    // Checked before the golden comparison, so a failure names the missing blank line and closing
    // sentence directly.
    EXPECT_TRUE(nein.out.ends_with("\n\n" + kSchluss));
    EXPECT_EQ(nein.out, Golden("beispiel6_nein.txt"));
}

TEST(Cli, ExtrasInBeliebigerReihenfolge) {
    const std::string erwartet = Golden("x3_minus_6x2_extras.txt");
    // Option position does not matter, and --no-approx changes nothing for this cubic, because all
    // three argument lists must give the same golden file.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--extras", "x^3 - 6x^2"},
                                               {"x^3 - 6x^2", "--extras"},
                                               {"--no-approx", "--extras", "x^3 - 6x^2"}}) {
        const Ergebnis e = Aufruf(args);
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.out, erwartet);
    }
    const Ergebnis ohne = Aufruf({"x^3 - 6x^2"});
    // Without --extras the output's last line names the end point F ( 7 | 49 ).
    EXPECT_TRUE(ohne.out.ends_with(" im Endpunkt F ( 7 | 49 ) .\n"));
}

TEST(Cli, AbgelehnteEingabe) {
    // A degree-1 term is refused with exit 1 and nothing on stdout; the reason and the request to
    // retype it go to stderr.
    const Ergebnis grad = Aufruf({"2x+1"});
    EXPECT_EQ(grad.status, 1);
    EXPECT_EQ(grad.out, "");
    EXPECT_EQ(grad.err,
              "Eingabe muss Polynom 3. bis 5. Grades sein!\nBitte Funktionsterm korrekt eingeben\n");
    const Ergebnis leer = Aufruf({""});
    EXPECT_EQ(leer.status, 1);
    EXPECT_EQ(leer.out, "");
    // Positions count from 1 in the typed term: in "3x^3 + 2y" the y is the ninth character.
    const Ergebnis falsch = Aufruf({"3x^3 + 2y"});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_EQ(falsch.out, "");
    EXPECT_EQ(falsch.err, "Dieses Zeichen ist im Funktionsterm nicht erlaubt: »y« an Stelle 9\n"
                          "Bitte Funktionsterm korrekt eingeben\n");
    // With --json a rejection still exits 1 but goes to stdout as one JSON line, holding the
    // messages as an array plus position and length of the marked part: "/(x+1)" starts at
    // character 4 of "x^3/(x+1)" and is 6 characters long.
    const Ergebnis bruch = Aufruf({"--json", "x^3/(x+1)"});
    EXPECT_EQ(bruch.status, 1);
    EXPECT_EQ(bruch.out, "{\"fehler\":[\"Division durch einen Term mit x ist bei Polynomen nicht möglich: "
                         "»/(x+1)« an Stelle 4\",\"Bitte Funktionsterm korrekt eingeben\"],\"stelle\":4,\"laenge\":6}\n");
}

// A textbook term the classic reader refuses: the classic report of its expansion, in every text
// form byte for byte that of the expansion typed classically, after the one line that names it.
TEST(Cli, LehrbuchtermeAusmultipliziert) {
    // Each case gives the textbook term, the same polynomial in classic notation, and the line
    // naming the expansion; the cases use a middle dot, ¼, superscripts and a Unicode minus.
    const struct {
        std::string term, klassisch, zeile;
    } faelle[] = {
        {"(x-2)^2(x+1)", "x^3-3x^2+4", "Ausmultipliziert: f(x) =  x^3 - 3x^2 + 4\n"},
        {"f(x) = x(x-3)^2", "x^3-6x^2+9x", "Ausmultipliziert: f(x) =  x^3 - 6x^2 + 9x\n"},
        {"4·(¼x⁴ − 2x²)", "x^4-8x^2", "Ausmultipliziert: f(x) =  x^4 - 8x^2\n"},
        {"-(x^2-4)(x^2-1)x", "-x^5+5x^3-4x", "Ausmultipliziert: f(x) =  - x^5 + 5x^3 - 4x\n"},
        {"(x^5-5x^4+3x^3+17x^2-28x+12)", kBeispiel6, "Ausmultipliziert: f(x) =  x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        // The same option set goes before both terms, so the expansion line must be the only
        // difference in plain, --extras, --no-approx and --vollstaendig output, and stderr must
        // match too.
        for (const std::vector<std::string>& optionen :
             {std::vector<std::string>{}, {"--extras"}, {"--no-approx"}, {"--vollstaendig"}}) {
            std::vector<std::string> a = optionen, b = optionen;
            a.push_back(f.term);
            b.push_back(f.klassisch);
            const Ergebnis lehrbuch = Aufruf(a);
            const Ergebnis klassisch = Aufruf(b);
            EXPECT_EQ(lehrbuch.status, 0);
            EXPECT_EQ(lehrbuch.err, klassisch.err);
            EXPECT_EQ(lehrbuch.out, f.zeile + klassisch.out);
        }
    }
}

TEST(Cli, TermMitMinusAmAnfang) {
    // Only "--" starts an option: a term may begin with a minus sign, and "--" ends the options.
    const Ergebnis e = Aufruf({"-x^3+x"});
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.out.starts_with("Untersuchung der Funktion f mit f(x) =  - x^3 + x mit"));
    // After "--" the next argument is the term even though it starts with "--"; "--x^3" is
    // reported as x^3, the two minus signs cancelling.
    const Ergebnis g = Aufruf({"--", "--x^3"});
    EXPECT_EQ(g.status, 0);
    EXPECT_TRUE(g.out.starts_with("Untersuchung der Funktion f mit f(x) =  x^3 mit"));
}

TEST(Cli, Aufruffehler) {
    // Each list is a usage error: no term, an option without a term, an unknown option, two terms,
    // and "--" with nothing after it. All exit 2, unlike the 1 of a rejected term, and all print
    // the usage line on stderr.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"--extras"}, {"--bunt", "x^3"}, {"x^3", "x^4"}, {"--no-approx", "--"}}) {
        const Ergebnis e = Aufruf(args);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.out, "");
        EXPECT_NE(e.err.find("Aufruf: quadrova-report [--json] [--extras] [--no-approx] [--vollstaendig] TERM\n"), std::string::npos);
    }
}

// --vollstaendig appends the complete scheme after one blank line; the classic report before it
// stays byte for byte. The supplements are checked fixtures (every value verified exactly).
TEST(Cli, VollstaendigHaengtDasSchemaAn) {
    struct Fall {
        const char* term;
        const char* datei;
    };
    for (const Fall& f : {Fall{"x^3 - 3x^2 - 3x + 1", "vollstaendig_kubisch.txt"},
                          Fall{"3x^4 - 36x^3 + 138x^2 - 180x", "vollstaendig_quartisch.txt"},
                          Fall{"x^5 - x - 1", "vollstaendig_quintisch.txt"}}) {
        SCOPED_TRACE(f.term);
        // Supplements come from the test data's own golden folder, not the report golden folder
        // that Golden() reads.
        const std::string ergaenzung = Lies(std::string(QUADROVA_TEST_DATA) + "/golden/" + f.datei);
        // ASSERT ends the case if the fixture does not open like a supplement, so an empty or
        // wrong file cannot pass by accident.
        ASSERT_TRUE(ergaenzung.starts_with("Ergänzung: exakte Werte und Eigenschaften\n\nSymmetrie:\n"));
        const Ergebnis klassisch = Aufruf({f.term});
        const Ergebnis e = Aufruf({"--vollstaendig", f.term});
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.err, "");
        ASSERT_TRUE(klassisch.out.ends_with("\n"));
        // The classic output's final newline is dropped and "\n\n" added, leaving exactly one
        // blank line between the classic report and the supplement.
        EXPECT_EQ(e.out, klassisch.out.substr(0, klassisch.out.size() - 1) + "\n\n" + ergaenzung);
    }
    // A rejected term stays rejected, with nothing appended.
    const Ergebnis abgelehnt = Aufruf({"--vollstaendig", "x^11"});
    EXPECT_EQ(abgelehnt.status, 1);
    EXPECT_EQ(abgelehnt.out, "");
}

TEST(Cli, HilfeUndVersion) {
    // --help prints the usage on stdout with exit 0, whereas a usage error prints it on stderr
    // with exit 2.
    const Ergebnis h = Aufruf({"--help"});
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.err, "");
    EXPECT_TRUE(h.out.starts_with("Aufruf: quadrova-report [--json] [--extras] [--no-approx] [--vollstaendig] TERM\n"));
    const Ergebnis v = Aufruf({"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "Quadrova V0.2\n");
    EXPECT_EQ(v.err, "");
}

} // namespace
