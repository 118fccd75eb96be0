// A family of functions in the typeset document: a worksheet of one function and one family, read
// back from the PDF as a pupil reads it, against the family's own result.
#include "document/outputs.h"
#include "family/family_analysis.h"
#include "family/family_text.h"
#include "poppler.h"
#include "tests/support/document_run.h"

#include <gtest/gtest.h>

#include <string>

namespace quadrova::doc {
namespace {

using exact::Schreibweise;

// The PDF's text with its no-break spaces as blanks and its word joiners dropped.
std::string Lesbar(std::string s) {
    for (const std::string_view unsichtbar : {"\u00A0", "\u2060"})
        for (std::size_t p = s.find(unsichtbar); p != std::string::npos; p = s.find(unsichtbar, p))
            s.replace(p, unsichtbar.size(), unsichtbar == "\u00A0" ? " " : "");
    return s;
}

// The family's task names it with its domain; its solution holds every point of every case, each
// locus and the answer to the condition as the result has them, and its sketch the legend of the
// members; the single function keeps its task and solution beside it.
TEST(ScharDokument, ArbeitsblattMitEinerFunktionenschar) {
    const auto einzeln = testing::DokumentAnalyse("x^3 - 6x^2", false, true);
    const schar::Scharanalyse s = schar::ScharAnalysieren("x^3 - t x^2", "t > 0", {"P(3|0)"});
    ASSERT_TRUE(s.ergebnis) << s.ablehnung;
    const schar::Scharergebnis& e = *s.ergebnis;
    const std::vector<Bericht> b = {einzeln.bericht(), {nullptr, &s}};
    Ausgabeoptionen o;
    o.datum = "01.02.2027";
    const std::string text = Lesbar(testing::PdfDatei(PdfDokument(b, o)).text());

    for (const char* erwartet : {"1. Untersuche die Funktion f mit f(x) = x3 \u2212 6x2.",
                                 "2. Untersuche die Funktionenschar ft mit ft(x) = x\u00B3 \u2212 tx\u00B2 f\u00FCr t > 0.",
                                 "L\u00F6sung zu Aufgabe 2", "Fallunterscheidung", "t=1", "t=3",
                                 "Gemeinsame Punkte aller Graphen"})
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet;
    const std::size_t loesung = text.find("L\u00F6sung zu Aufgabe 2");
    std::size_t punkte = 0;
    for (const schar::Fall& f : e.faelle)
        for (const schar::Punkt& p : f.punkte) {
            const std::string punkt = std::string(schar::ArtName(p.art)) + " " + schar::ArtName(p.art)[0] + "(" +
                                      p.x.Text('t', Schreibweise::Schule) + " | " + p.y.Text('t', Schreibweise::Schule) + ")";
            EXPECT_NE(text.find(punkt, loesung), std::string::npos) << punkt;
            ++punkte;
        }
    EXPECT_EQ(punkte, 3u); // H(0 | 0), T(2t/3 | −4t³/27), W(t/3 | −2t³/27)
    ASSERT_FALSE(e.ortskurven.empty());
    for (const schar::Ortskurve& k : e.ortskurven)
        EXPECT_NE(text.find(schar::OrtskurveGleichung(k, 't', Schreibweise::Schule), loesung), std::string::npos);
    ASSERT_EQ(s.antworten.size(), 1u);
    ASSERT_EQ(s.antworten[0].loesungen.size(), 1u);
    EXPECT_NE(text.find("t = " + schar::ZahlText(s.antworten[0].loesungen[0], Schreibweise::Schule) + "."), std::string::npos);

    // The browser's file: both sketches inline, the family's with its own description.
    const std::string html = HtmlDokument(b, o);
    EXPECT_NE(html.find("Skizze der Funktionenschar"), std::string::npos);
    EXPECT_NE(html.find("<i>f</i><sub><i>t</i></sub>(x) = x³ − tx² für t &gt; 0"), std::string::npos);
    // Every name has its index set, and the sketch stands between the loci and the common points.
    EXPECT_EQ(html.find("f_"), std::string::npos);
    EXPECT_EQ(html.find("S_y"), std::string::npos);
    const std::size_t gemeinsam = html.find("Gemeinsame Punkte aller Graphen");
    ASSERT_NE(gemeinsam, std::string::npos);
    const std::size_t skizze = html.rfind("<h2>Skizze</h2>", gemeinsam);
    const std::size_t ortskurven = html.rfind("<h2>Ortskurven</h2>", gemeinsam);
    ASSERT_NE(skizze, std::string::npos);
    ASSERT_NE(ortskurven, std::string::npos);
    EXPECT_GT(skizze, ortskurven);
}

} // namespace
} // namespace quadrova::doc
