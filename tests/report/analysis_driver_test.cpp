#include "analysis/analysis_driver.h"

#include "tests/support/recorded_run.h"
#include "report_fixture.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <string>

namespace quadrova {
namespace {

struct Lauf {
    AnalysisState st;
    quadrova::test::Aufzeichnung ui;
    Analyseergebnis r;
};

// One run as the start button does it, with the given term in the input field.
void Starte(Lauf& l, const std::string& term, bool antwort = true, bool extras = false) {
    l.ui.eingabe = term;
    l.ui.antwort = antwort;
    l.st.ExtrasAktiviert = extras;
    quadrova::test::Aufzeichnen(l.st, l.ui, l.r);
}

const char* kSchluss =
    "Wegen der Unvollständigkeit der Ergebnisse erfolgt keine Beschreibung des Kurvenverlaufs.";

struct Ablehnung {
    std::string term;
    std::string grund;
    std::string bleibt; // the text the input field keeps
    std::size_t stelle = 0, laenge = 0; // the offending part in characters (0: none named)
};
void PrintTo(const Ablehnung& a, std::ostream* os) {
    *os << '"' << a.term.substr(0, 24) << '"';
}

class Abgelehnt : public ::testing::TestWithParam<Ablehnung> {};

// One rejection naming the reason of the first failing check; the output is emptied, the input
// keeps what was typed (or the canonical form when only the degree was wrong).
TEST_P(Abgelehnt, GrundUndEingabeBleibt) {
    Lauf l;
    l.ui.ausgabe = "alter Bericht";
    l.st.SkizzeBereit = true;
    Starte(l, GetParam().term);
    EXPECT_EQ(l.ui.ablehnungen, std::vector<std::string>{GetParam().grund});
    EXPECT_TRUE(l.ui.meldungen.empty());
    EXPECT_EQ(l.ui.eingabe, GetParam().bleibt);
    EXPECT_EQ(l.r.fehlerStelle, GetParam().stelle);
    EXPECT_EQ(l.r.fehlerLaenge, GetParam().laenge);
    EXPECT_FALSE(l.r.ausmultipliziert);
    EXPECT_EQ(l.ui.ausgabe, "");
    EXPECT_FALSE(l.r.eingelesen);
    EXPECT_FALSE(l.st.SkizzeBereit);
    EXPECT_TRUE(l.ui.fragen.empty());
}

const std::string kGrad = "Eingabe muss Polynom 3. bis 5. Grades sein!";
const std::string kBereich = "Die Koeffizienten müssen zwischen -2147483648 und 2147483647 liegen.";
std::string mitEinsen(int n) {
    std::string s = "x^3";
    for (int i = 0; i < n; ++i) s += "+1";
    return s;
}

// Each term keeps its own text, except where the parse succeeded and the degree check failed.
Ablehnung wie(const std::string& term, const std::string& grund) {
    return {term, grund, term};
}

// A term the classic reader refuses is read in school notation: the school reader's reason with the
// place of the offending part; a readable term whose expansion has the wrong degree, fractions or
// too large coefficients gets the classic text of that check (the fractions a sentence of their own).
Ablehnung schulgrund(const std::string& term, const std::string& grund, const std::string& teil,
                     std::size_t stelle, std::size_t laenge) {
    return {term, grund + ": »" + teil + "« an Stelle " + std::to_string(stelle), term, stelle, laenge};
}
const std::string kFremd = "Dieses Zeichen ist im Funktionsterm nicht erlaubt";

INSTANTIATE_TEST_SUITE_P(
    Eingaben, Abgelehnt,
    ::testing::Values(
        Ablehnung{"", kGrad, "0"}, Ablehnung{"2x+1", kGrad, " 2x + 1"}, Ablehnung{"17", kGrad, " 17"},
        schulgrund("3x^3 + 2y", kFremd, "y", 9, 1), schulgrund("1e5x^3", kFremd, "e", 2, 1),
        schulgrund("x^3 + 2π", kFremd, "π", 8, 1), schulgrund("x^3 + 2y + x^9", kFremd, "y", 8, 1),
        schulgrund("x^3\n+1", kFremd, "\u240A", 4, 1), // a control character as its picture
        schulgrund("x^3+\xFF" "1", "Dieses Zeichen ist kein gültiges UTF-8", "\uFFFD", 5, 1),
        schulgrund("x^12 + 1", "Der Grad des Terms ist größer als 10", "x^12", 1, 4),
        schulgrund("3^x", "Ein Exponent mit x ist bei Polynomen nicht möglich", "^x", 2, 2),
        schulgrund("2x2+x^3", "Zwischen diesen Faktoren fehlt ein Rechenzeichen", "x2", 2, 2),
        schulgrund("x^3/(x+1)", "Division durch einen Term mit x ist bei Polynomen nicht möglich", "/(x+1)", 4, 6),
        schulgrund("f(x) = 2x^3 +", "Der Term endet, wo noch eine Zahl, x oder eine Klammer fehlt", "+", 13, 1),
        // Readable in school notation, but of degree 0 or 1: everything of degree 2 to 10 is discussed.
        wie("(2x+1)", "Untersucht werden Polynome 2. bis 10. Grades; ausmultipliziert hat der Term den Grad 1."),
        wie("(x^3-1) - (x^3-1)",
            "Untersucht werden Polynome 2. bis 10. Grades; ausmultipliziert hat der Term den Grad 0.")));

// Textbook terms the classic reader refuses, with their expansion typed classically by hand. The
// report is the classic report of the expansion, preceded by one line; the field keeps the term.
struct Lehrbuchterm {
    std::string term, ausmultipliziert;
};
void PrintTo(const Lehrbuchterm& t, std::ostream* os) {
    *os << '"' << t.term << '"';
}
class Ausmultipliziert : public ::testing::TestWithParam<Lehrbuchterm> {};

TEST_P(Ausmultipliziert, KlassischerBerichtDerAusmultipliziertenFunktion) {
    for (const bool extras : {false, true}) {
        SCOPED_TRACE(extras ? "mit Extras" : "ohne Extras");
        Lauf klassisch;
        Starte(klassisch, GetParam().ausmultipliziert, true, extras);
        ASSERT_TRUE(klassisch.r.eingelesen) << klassisch.ui.ablehnungen.front();
        ASSERT_FALSE(klassisch.r.ausmultipliziert);

        Lauf l;
        Starte(l, GetParam().term, true, extras);
        ASSERT_TRUE(l.r.eingelesen) << l.ui.ablehnungen.front();
        EXPECT_TRUE(l.r.ausmultipliziert);
        EXPECT_EQ(l.ui.eingabe, GetParam().term);
        EXPECT_EQ(l.ui.ausgabe, "Ausmultipliziert: f(x) = " + klassisch.ui.eingabe + "\n" + klassisch.ui.ausgabe);
        EXPECT_EQ(l.ui.fragen.size(), klassisch.ui.fragen.size());
        EXPECT_EQ(l.ui.meldungen, klassisch.ui.meldungen);
        EXPECT_EQ(l.st.SkizzeBereit, klassisch.st.SkizzeBereit);
        EXPECT_EQ(l.st.Poly, klassisch.st.Poly);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lehrbuch, Ausmultipliziert,
    ::testing::Values(Lehrbuchterm{"(x-2)^2(x+1)", "x^3-3x^2+4"}, Lehrbuchterm{"x(x-3)^2", "x^3-6x^2+9x"},
                      Lehrbuchterm{"f(x) = x^3", "x^3"}, Lehrbuchterm{"y = x^3 - x", "x^3-x"},
                      Lehrbuchterm{"0,5(x-1)^2(x+2)·2", "x^3-3x+2"}, Lehrbuchterm{"4·(1/4x^4 - 2x^2)", "x^4-8x^2"},
                      Lehrbuchterm{"[x^2-1]·(x+3)", "x^3+3x^2-x-3"}, Lehrbuchterm{"(x^2-4)(x^2-1)x", "x^5-5x^3+4x"},
                      Lehrbuchterm{"x^3 - 6/2x", "x^3-3x"}, Lehrbuchterm{"2x(x-1)(x+1)", "2x^3-2x"},
                      Lehrbuchterm{"(x+1)³", "x^3+3x^2+3x+1"}, Lehrbuchterm{"-(x-1)^3", "-x^3+3x^2-3x+1"},
                      Lehrbuchterm{"0.5x^3·2 - x", "x^3-x"}, Lehrbuchterm{"(x - 2)(x + 2)(x² + 4) + 16x", "x^4+16x-16"},
                      Lehrbuchterm{"x^3/3·3 + 1", "x^3+1"},
                      // formerly refused notations
                      Lehrbuchterm{"x^05", "x^5"}, Lehrbuchterm{"2*3x^3", "6x^3"}, Lehrbuchterm{"x^3 + x*2", "x^3+2x"},
                      Lehrbuchterm{mitEinsen(250), "x^3+250"},
                      // school methods incomplete: the approximation question, answered yes
                      Lehrbuchterm{"(x^5-5x^4+3x^3+17x^2-28x+12)", "xxxxx-5xxxx+3xxx+17xx-28x+12"}));

TEST(Start, SchulwegBeispiel1) {
    Lauf l;
    Starte(l, " xxxxx + xxx + x");
    EXPECT_TRUE(l.ui.meldungen.empty());
    EXPECT_TRUE(l.ui.fragen.empty());
    EXPECT_EQ(l.ui.eingabe, " x^5 + x^3 + x");
    const std::string& a = l.ui.ausgabe;
    EXPECT_TRUE(a.starts_with("Untersuchung der Funktion f mit f(x) =  x^5 + x^3 + x mit schulüblichen "
                              "Mitteln.\n\nBestimmung der Nullstellen:"));
    EXPECT_NE(
        a.find("\n\nDie 1. Ableitung hat den Funktionsterm  5x^4 + 3x^2 + 1 ; Bestimmung der Nullstellen:"),
        std::string::npos);
    EXPECT_NE(a.find("\n\nDie 3. Ableitung hat den Funktionsterm  60x^2 + 6 ; Bestimmung der Nullstellen:"),
              std::string::npos);
    EXPECT_NE(a.find("\n\n\nZusammenfassung der Nullstellenmengen N(i) der i-Ableitungen (i=0, 1, 2, 3):\n\n"
                     "N(0) = {0}\nN(1) = {}\nN(2) = {0}\nN(3) = {}\n"),
              std::string::npos);
    EXPECT_EQ(a.find("Unvollständige"), std::string::npos);
    // The school part ends with the summary; the report goes on from there.
    EXPECT_TRUE(Schulteil(l.r).ends_with("N(3) = {}\n"));
    EXPECT_TRUE(a.starts_with(Schulteil(l.r) +
                              "\n\nMenge der kritischen Stellen: {0}\n"
                              "Alle kritischen Stellen liegen im Inneren des Intervalls [ -1; 1 ] .\n\n"
                              "\nVorzeichentabelle nach Intervallen\n"));
    EXPECT_TRUE(a.ends_with(" im Endpunkt C ( 1 | 3 ) ."));
    EXPECT_TRUE(l.st.SkizzeBereit);
}

TEST(Start, UnvollstaendigAbgelehnt) {
    Lauf l;
    Starte(l, "xxxxx-5xxxx+3xxx+17xx-28x+12", false);
    ASSERT_EQ(l.ui.fragen.size(), 1u);
    EXPECT_EQ(l.ui.fragen[0].message,
              "Nicht alle auftretenden Gleichungen können mit schulischen Mitteln gelöst "
              "werden.\fSoll mit Hilfe approximativer Methoden eine vollständige "
              "Kurvenuntersuchung erfolgen?");
    EXPECT_EQ(l.ui.fragen[0].action, "Ja, auch Näherungsverfahren benutzen");
    EXPECT_EQ(l.ui.fragen[0].cancel, "Nein danke");
    EXPECT_TRUE(l.ui.meldungen.empty());
    EXPECT_NE(Schulteil(l.r).find("\n\n\nUnvollständige Zusammenfassung der Nullstellenmengen"),
              std::string::npos);
    EXPECT_EQ(l.ui.ausgabe, Schulteil(l.r) + "\n\n" + kSchluss);
    EXPECT_FALSE(l.st.SkizzeBereit);
}

TEST(Start, UnvollstaendigAngenommen) {
    Lauf l;
    Starte(l, "xxxxx-5xxxx+3xxx+17xx-28x+12", true);
    ASSERT_EQ(l.ui.fragen.size(), 1u);
    const std::string& a = l.ui.ausgabe;
    const std::size_t teil = a.find("\n\nTeilmenge der erkannten kritischen Stellen: {");
    ASSERT_NE(teil, std::string::npos);
    const std::size_t linie = a.find(" ] .\n\n\n" + std::string(107, '_') +
                                     "\n\n\nUntersuchung der Funktion f mit f(x) "
                                     "=  x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12 mit Approximationsverfahren.");
    ASSERT_NE(linie, std::string::npos);
    EXPECT_NE(a.find("\nAlle erkannten kritischen Stellen liegen im Inneren des Intervalls [ ", teil),
              std::string::npos);
    EXPECT_EQ(a.find(kSchluss), std::string::npos);
    EXPECT_TRUE(l.st.SkizzeBereit);
}

// A rejected run after a completed one leaves nothing of the old report and locks the sketch again.
TEST(Start, NeuerLaufSetztZurueck) {
    Lauf l;
    Starte(l, "x^3-6x^2");
    ASSERT_TRUE(l.st.SkizzeBereit);
    Starte(l, "x");
    EXPECT_FALSE(l.st.SkizzeBereit);
    EXPECT_EQ(l.ui.ausgabe, "");
    EXPECT_FALSE(l.r.eingelesen);
}

// "%.5g" of an exact rational: how a value below 0.001 is printed.
std::string FuenfZiffern(const mpq_class& q) {
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), q.get_d(), std::chars_format::general, 5);
    return {buf.data(), res.ptr};
}

// Where the type mark says f or f' vanishes, the report prints 0, not the rounding noise of a
// steep curve; a small value that is not zero is printed, not rounded away. The zeros, extrema and
// values below were checked against exact roots: -3.0761754693..., -1.6329931692... with
// f = 1630777394.878..., -3162.2776601... with f' = -6.3245553203e10.
TEST(Start, GedruckteWerteFolgenDemWissen) {
    Lauf steil;
    Starte(steil, "123456789x^3 - 987654321x + 555555555");
    for (const char* zeile : {
             "\n -  steigt rechtsdrehend zum Nullpunkt B (-3.076175 | 0 ) mit Steigung 2.517107e+09 ,\n",
             "\n -  steigt rechtsdrehend zum lokalen Hochpunkt C (-1.632993 | 1.630777e+09 ) mit Steigung 0 ,\n",
             "\n -  fällt linkksdrehend zum Nullpunkt E (0.5878991 | 0 ) mit Steigung -8.596449e+08 ,\n",
             "\n -  fällt linkksdrehend zum lokalen Tiefpunkt F (1.632993 | -5.196663e+08 ) mit Steigung 0 ,\n",
             "\n -  steigt linkksdrehend zum Nullpunkt G (2.488276 | 0 ) mit Steigung 1.305501e+09 ,\n",
             // the f cells of the three zeros (columns 2, 5 and 7)
             "\n  f(x) |  _-3.4e9| _0_____| _1.63e9| _5.56e8| _0_____| _-5.2e8| _0_____| _9.26e8| \n",
         }) {
        EXPECT_NE(steil.ui.ausgabe.find(zeile), std::string::npos) << zeile;
    }

    Lauf breit;
    Starte(breit, "x^4 - 10000000x^2");
    EXPECT_NE(breit.ui.ausgabe.find("\n -  fällt linkksdrehend zum Nullpunkt B (-3162.278 | 0 ) mit Steigung "
                                    "-6.324555e+10 ,\n"),
              std::string::npos);

    // f' = -x^2 (2168381156x + 255768): the zeros 0 and -255768/2168381156, not {0, 0}.
    Lauf klein;
    Starte(klein, "-542095289x^4 - 85256x^3 + 2147483643");
    const std::string n1 = "N(1) = {" + FuenfZiffern(mpq_class(-255768, 2168381156)) + ", 0}\n";
    EXPECT_EQ(n1, "N(1) = {-0.00011795, 0}\n");
    EXPECT_NE(klein.ui.ausgabe.find(n1), std::string::npos);

    // 15x^4 + x^3 at the zero -1/20 of f' is exactly -1/32000: a minimum below the axis.
    Lauf flach;
    Starte(flach, "15x^4 + x^3");
    const std::string c = "lokalen Tiefpunkt C (-0.05 | " + FuenfZiffern(mpq_class(-1, 32000)) + " ) mit Steigung 0 ,";
    EXPECT_NE(flach.ui.ausgabe.find(c), std::string::npos) << c;
}

} // namespace
} // namespace quadrova
