// quadrova-report --format html|pdf: the hand-over to the document tool, worksheets of several
// terms with a rejected one in the middle, and files written whole or not at all.

#include "tests/support/process_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Ergebnis = quadrova::testing::Prozessergebnis;

// Reads the whole file as one string through the shared helper.
std::string Lies(const std::string& pfad) {
    return quadrova::testing::DateiLesen(pfad);
}

// Runs quadrova-report; groesse > 0 limits the size of every file it writes.
Ergebnis Aufruf(const std::vector<std::string>& args, long groesse = 0) {
    // Standard input stays empty; groesse is handed on as the limit for files the tool writes.
    return quadrova::testing::Ausfuehren(QUADROVA_REPORT_EXE, args, "", groesse);
}

// Runs a shell command through popen and returns its stdout; if popen fails the result is just
// empty. It serves for rm, ls, pdftotext and pdfinfo.
std::string Befehl(const std::string& befehl) {
    std::string r;
    FILE* p = popen(befehl.c_str(), "r");
    char puffer[4096];
    std::size_t n = 0;
    while (p != nullptr && (n = std::fread(puffer, 1, sizeof puffer, p)) > 0) r.append(puffer, n);
    if (p != nullptr) pclose(p);
    return r;
}

std::size_t Anzahl(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    // The search resumes one past each hit, so overlapping hits count: "aa" occurs twice in "aaa".
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

class DokumentCli : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place and creates the directory; ASSERT stops the test if
        // that fails.
        char name[] = "/tmp/quadrova_doc_dir_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        ordner = name;
    }
    // The single quotes keep the directory path one shell word for rm -rf.
    void TearDown() override { Befehl("rm -rf '" + ordner + "'"); }
    std::string ordner;
};

TEST_F(DokumentCli, TextBleibtDerKlassischeBericht) {
    const std::string golden = Lies(std::string(QUADROVA_TEST_DATA) + "/../report/golden/x3_minus_6x2_extras.txt");
    // --format text is byte for byte the classic extras report; with -o the same text goes into
    // the file and stdout stays empty.
    EXPECT_EQ(Aufruf({"--format", "text", "--extras", "x^3 - 6x^2"}).out, golden);
    const std::string datei = ordner + "/bericht.txt";
    const Ergebnis e = Aufruf({"--extras", "-o", datei, "x^3 - 6x^2"});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.out, "");
    EXPECT_EQ(Lies(datei), golden);
}

TEST_F(DokumentCli, ArbeitsblattMitAbgelehntemTermInDerMitte) {
    const std::string datei = ordner + "/blatt.pdf";
    // Three terms with a degree-1 term in the middle: the PDF is still written, but the run exits
    // 1.
    const Ergebnis e = Aufruf({"--format=pdf", "-o", datei, "x^3 - 6x^2", "2x + 1", " 4xxxxx-20xxx"});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.out, "");
    EXPECT_NE(e.err.find("Term 2 (\"2x + 1\") übersprungen: Eingabe muss Polynom 3. bis 5. Grades sein!"),
              std::string::npos)
        << e.err;
    // A single newline on stderr means the skipped term is the only message.
    EXPECT_EQ(Anzahl(e.err, "\n"), 1U);
    const std::string text = Befehl("pdftotext -enc UTF-8 '" + datei + "' -");
    EXPECT_NE(text.find("Aufgaben"), std::string::npos);
    EXPECT_EQ(Anzahl(text, "Untersuche die Funktion f mit"), 2U);
    EXPECT_NE(text.find("1. Untersuche"), std::string::npos);
    // The third term is numbered 2 because the rejected one gets no task number; its text is
    // extracted as "4x5 − 20x3".
    EXPECT_NE(text.find("2. Untersuche die Funktion f mit f(x) = 4x5 − 20x3."), std::string::npos);
    EXPECT_EQ(Anzahl(text, "Lösung zu Aufgabe 1\n"), 1U);
    EXPECT_EQ(Anzahl(text, "Lösung zu Aufgabe 2\n"), 1U);
    // No "Aufgabe 3" anywhere, so the rejected term gets neither a task nor a solution.
    EXPECT_EQ(text.find("Aufgabe 3"), std::string::npos);
    // Each solution starts a page of its own: the page of a solution's heading holds no other.
    const std::string info = Befehl("pdfinfo '" + datei + "'");
    // The page count is the number after "Pages:" in pdfinfo's output; stoi skips the spaces
    // before it.
    const int seiten = std::stoi(info.substr(info.find("Pages:") + 6));
    int gefunden = 0;
    // Each page is extracted alone with -f and -l; exactly two pages may carry a solution heading,
    // one each, with no task text on them.
    for (int s = 1; s <= seiten; ++s) {
        const std::string seite =
            Befehl("pdftotext -enc UTF-8 -f " + std::to_string(s) + " -l " + std::to_string(s) + " '" + datei + "' -");
        const std::size_t l = Anzahl(seite, "Lösung zu Aufgabe");
        EXPECT_LE(l, 1U) << "Seite " << s;
        if (l == 1) {
            ++gefunden;
            EXPECT_EQ(seite.find("Untersuche"), std::string::npos) << "Seite " << s;
        }
    }
    EXPECT_EQ(gefunden, 2);
}

// A worksheet mixes a classic term, a classic term typed as a product and a textbook term: each has
// its solution, the expanded ones name their expansion, the textbook term its school reasoning.
TEST_F(DokumentCli, ArbeitsblattMitKlassischenUndLehrbuchTermen) {
    const std::string datei = ordner + "/gemischt.pdf";
    // A classic term, a product of classic factors and a textbook term with a fraction; two of
    // them are expanded, so "Ausmultipliziert" appears twice, and "Hauptnenner" must appear in the
    // school reasoning.
    const Ergebnis e = Aufruf({"--format=pdf", "-o", datei, "x^3 - 6x^2", "(x-2)^2(x+1)", "1/4x^4 - 2x^2"});
    EXPECT_EQ(e.status, 0) << e.err;
    const std::string text = Befehl("pdftotext -enc UTF-8 '" + datei + "' -");
    EXPECT_EQ(Anzahl(text, "Lösung zu Aufgabe"), 3U);
    EXPECT_EQ(Anzahl(text, "Ausmultipliziert"), 2U) << text;
    EXPECT_NE(text.find("Hauptnenner"), std::string::npos);
    EXPECT_NE(text.find("Tiefpunkt T"), std::string::npos);
}

TEST_F(DokumentCli, HtmlAufDieStandardausgabe) {
    // Without -o the HTML goes to stdout, starting with the doctype and holding an inline SVG;
    // with --dezimalpunkt the value 1.532089 appears written with a point.
    const Ergebnis e = Aufruf({"--format", "html", "--dezimalpunkt", "x^3-3x+1"});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.err, "");
    EXPECT_TRUE(e.out.starts_with("<!DOCTYPE html>\n"));
    EXPECT_NE(e.out.find("<svg"), std::string::npos);
    EXPECT_NE(e.out.find("1.532089"), std::string::npos);
}

TEST_F(DokumentCli, FehlschlagLaesstDieAlteDatei) {
    // For both pdf and text, a file with known content is overwritten while writes are limited to
    // 1000 bytes.
    for (const std::string format : {"pdf", "text"}) {
        const std::string datei = ordner + "/bericht." + format;
        std::ofstream(datei) << "alter Inhalt";
        const Ergebnis e = Aufruf({"--format", format, "--extras", "-o", datei, "x^3 - 6x^2"}, 1000);
        EXPECT_EQ(e.status, 2) << format;
        EXPECT_NE(e.err.find("quadrova-report: " + datei + " lässt sich nicht schreiben: "), std::string::npos) << e.err;
        EXPECT_EQ(Lies(datei), "alter Inhalt") << format;
        // The directory must hold only the original file, so no partial or leftover file is
        // accepted.
        EXPECT_EQ(Befehl("ls '" + ordner + "'"), "bericht." + format + "\n") << "a temporary file is left";
        // Removing the file lets the next format start with an empty directory, so the ls check
        // there sees only its own file.
        std::remove(datei.c_str());
    }
}

TEST_F(DokumentCli, Aufruffehler) {
    // An unknown format, --format or -o without a value, and two terms with text format all exit 2
    // with empty stdout; several terms are only accepted for document formats, as the worksheet
    // tests show.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--format", "bunt", "x^3"}, {"--format"}, {"-o"}, {"--format", "text", "x^3", "x^4"}}) {
        const Ergebnis e = Aufruf(args);
        EXPECT_EQ(e.status, 2) << args[0];
        EXPECT_EQ(e.out, "");
    }
}

} // namespace
