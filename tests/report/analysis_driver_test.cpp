#include "report/analysis_driver.h"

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
    EXPECT_EQ(l.ui.ausgabe, "");
    EXPECT_FALSE(l.r.eingelesen);
    EXPECT_FALSE(l.st.SkizzeBereit);
    EXPECT_TRUE(l.ui.fragen.empty());
}

const std::string kGrad = "Eingabe muss Polynom 3. bis 5. Grades sein!";
const std::string kHoechstens5 = "Der Grad darf höchstens 5 sein.";
const std::string kNachX = "Nach x darf keine Ziffer folgen: Hochzahlen werden mit ^ geschrieben (x^3), "
                           "Koeffizienten stehen vor dem x (3x).";
const std::string kDach = "Das Zeichen ^ muss direkt hinter x stehen und eine Hochzahl von 1 bis 5 tragen.";
const std::string kStern = "Zwischen zwei Zahlen darf kein * stehen.";
const std::string kBereich = "Die Koeffizienten müssen zwischen -2147483648 und 2147483647 liegen.";
std::string zeichen(const std::string& c) {
    return "Das Zeichen »" + c + "« ist im Funktionsterm nicht erlaubt.";
}
std::string mitEinsen(int n) {
    std::string s = "x^3";
    for (int i = 0; i < n; ++i) s += "+1";
    return s;
}

// Each term keeps its own text, except where the parse succeeded and the degree check failed.
Ablehnung wie(const std::string& term, const std::string& grund) {
    return {term, grund, term};
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, Abgelehnt,
    ::testing::Values(
        Ablehnung{"", kGrad, "0"}, Ablehnung{"x^2+1", kGrad, " x^2 + 1"}, Ablehnung{"17", kGrad, " 17"},
        wie("3x^3 + 2y", zeichen("y")), wie("f(x) = x^3", zeichen("f")), wie("x^3 - 2,5x", zeichen(",")),
        wie("1e5x^3", zeichen("e")), wie("x^3 + 2π", zeichen("π")), wie("x^3 + 2y + x^9", zeichen("y")),
        wie("x^3\n+1", zeichen("\u240A")),     // a control character as its picture
        wie("x^3+\xFF" "1", zeichen("\uFFFD")), // a byte that is no UTF-8
        wie("x^12 + 1", kHoechstens5), wie("x^6", kHoechstens5), wie("x^0006", kHoechstens5),
        wie("xxxxxx", kHoechstens5), wie("x^3*x^3", kHoechstens5), wie("3^x", kDach), wie("x^05", kDach),
        wie("2*3x^3", kStern), wie("x^3 + x*2", kNachX), wie("2x2+x^3", kNachX),
        wie("x3y", kNachX), // the raw-text check comes before the character rule
        wie(mitEinsen(250), "Der Funktionsterm ist zu lang."), wie("2147483648x^3", kBereich),
        wie("2147483647x^3+x^3", kBereich)));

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
    Starte(l, "x^2");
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
