// The typeset report: its typography, its content in the order of the school scheme, the sign
// table held against exact arithmetic, and the PDF and HTML read back as a reader gets them.

#include "document/content.h"
#include "core/exact/formula_tree.h"
#include "document/formula_html.h"
#include "document/outputs.h"
#include "document/sign_rows.h"
#include "document/sketch_figure.h"
#include "sketch/plot_view.h"
#include "document/typesetter.h"
#include "core/number_text.h"
#include "poppler.h"
#include "../report/golden_cases.h"
#include "tests/support/document_run.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QXmlStreamReader>
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string_view>

namespace quadrova::doc {
namespace {

using quadrova::testing::PdfDatei;
using Analyse = quadrova::testing::DokumentLauf;

Analyse Analysieren(const std::string& term, bool extras, bool naeherung) {
    return quadrova::testing::DokumentAnalyse(term, extras, naeherung);
}

std::vector<std::string> Titel(const Dokument& d) {
    std::vector<std::string> t;
    for (const Abschnitt& a : d.abschnitte) t.push_back(a.titel);
    return t;
}

std::vector<std::string> ErsteAbschnitte(std::size_t n) {
    return {std::begin(kAbschnitte), std::begin(kAbschnitte) + static_cast<std::ptrdiff_t>(n)};
}

const std::string kBeispiel6 = "xxxxx-5xxxx+3xxx+17xx-28x+12";

// The closed forms in display notation, so that a test reads the document's text as a pupil does.
Dokument Aufbauen(const Analyseergebnis& r, Zahlformat z) {
    return doc::Aufbauen(r, z, [](const exact::Term& t) { return exact::Anzeige(t); });
}

// A point as the document holds it together: no-break spaces, a word joiner after the bar.
std::string Gebunden(std::string_view punkt) {
    std::string r;
    for (const char c : punkt) {
        if (c == ' ') r += "\u00A0";
        else r += c;
        if (c == '|') r += "\u2060";
    }
    return r;
}

// The text as a reader sees it: no-break spaces are blanks, word joiners nothing.
std::string Lesbar(std::string s) {
    for (const std::string_view unsichtbar : {"\u00A0", "\u2060"})
        for (std::size_t p = s.find(unsichtbar); p != std::string::npos; p = s.find(unsichtbar, p))
            s.replace(p, unsichtbar.size(), unsichtbar == "\u00A0" ? " " : "");
    return s;
}

TEST(Typografie, SaetzeDesBerichts) {
    struct Fall {
        const char* satz;
        bool komma;
        std::string html;
    };
    const Fall faelle[] = {
        {"Die Gleichung  x^3 - 6x^2 = 0 hat", true,
         "Die Gleichung <i>x</i><sup>3</sup> \u2212 6<i>x</i><sup>2</sup> = 0 hat"},
        {"Lösungsmenge ist also {0.16334, 1.83666} .", true, "Lösungsmenge ist also {0,16334; 1,83666}."},
        {"Lösungsmenge ist also {0.16334, 1.83666} .", false, "Lösungsmenge ist also {0.16334, 1.83666}."},
        {"im Anfangspunkt A ( -1 | -7 ) rechtsdrehend", true,
         "im Anfangspunkt " + Gebunden("A (\u22121 | \u22127)") + " rechtsdrehend"},
        // A hyphen for the end of a word that follows; the sign written against its number.
        {"steigt zum Null- und Wendepunkt B (0 | 0 ) mit", true,
         "steigt zum Null- und Wendepunkt " + Gebunden("B (0 | 0)") + " mit"},
        {"Null- oder Sattelpunkt", true, "Null- oder Sattelpunkt"},
        {"D: y = - 32", true, "D: y = \u221232"},
        {"C: y = - x + 4", true, "C: y = \u2212<i>x</i> + 4"},
        {"B: y = -12x + 8", true, "B: y = \u221212<i>x</i> + 8"},
        {"E: y = 36x - 216", true, "E: y = 36<i>x</i> \u2212 216"},
        {"Intervall [ -1 ; 7 ] eingeschränkte", true, "Intervall [\u22121; 7] eingeschränkte"},
        {"die p-q-Formel und die x-Achse, 2.5 < x & y", true,
         "die p-q-Formel und die <i>x</i>-Achse, 2,5 &lt; <i>x</i> &amp; y"},
        {"Approximation mit (x - 1) ausklammern", true, "Approximation mit (<i>x</i> \u2212 1) ausklammern"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(SatzHtml(f.satz, Zahlformat{f.komma}), f.html) << f.satz;
    EXPECT_EQ(Zahl(-1.290781, Zahlformat{true}), "\u22121,290781");
    EXPECT_EQ(Zahl(-1.290781, Zahlformat{false}), "\u22121.290781");
    EXPECT_EQ(TabellenZahl(52.55122, Zahlformat{true}), "52,551");
    EXPECT_EQ(TabellenZahl(-0.0004, Zahlformat{true}), "0");
}

TEST(Inhalt, AbschnitteInDerReihenfolgeDesSchulschemas) {
    const Analyse mitExtras = Analysieren("x^3 - 6x^2", true, true);
    EXPECT_EQ(Titel(Aufbauen(*mitExtras.ergebnis, {})), ErsteAbschnitte(std::size(kAbschnitte)));
    const Analyse ohne = Analysieren("x^3 - 6x^2", false, true);
    EXPECT_EQ(Titel(Aufbauen(*ohne.ergebnis, {})), ErsteAbschnitte(11));
    // Approximation declined: the school road stops after the zero sets, as the classic text does;
    // the exact values and intervals hold whichever road the report took.
    const Analyse nein = Analysieren(" xxxxx-9xxxx+23xxx-15xx", false, false);
    const Dokument d = Aufbauen(*nein.ergebnis, {});
    EXPECT_EQ(Titel(d), ErsteAbschnitte(7));
    EXPECT_FALSE(d.skizze);
    EXPECT_EQ(d.abschnitte.back().bloecke.back().zeilen.back(),
              "Wegen der Unvollständigkeit der Ergebnisse erfolgt keine Beschreibung des Kurvenverlaufs.");
}

// The document is made of the analysis result: the solver's sentences, the description with the
// curvature words of school books and the extras with the integral sign follow the model, whatever
// text the run wrote.
TEST(Inhalt, AusDemAnalyseergebnis) {
    const Analyse a = Analysieren("x^3 - 6x^2", true, true);
    const auto abschnitt = [](const Dokument& d, std::string_view titel) -> const Abschnitt& {
        for (const Abschnitt& ab : d.abschnitte)
            if (ab.titel == titel) return ab;
        throw std::runtime_error("kein Abschnitt " + std::string(titel));
    };
    const Dokument d = Aufbauen(*a.ergebnis, {});
    EXPECT_EQ(abschnitt(d, "Beschreibung des Graphen").bloecke[1].zeilen,
              (std::vector<std::string>{
                  "beginnt im Anfangspunkt " + Gebunden("A (\u22121 | \u22127)") +
                      " rechtsgekrümmt und steigend mit der Steigung 15,",
                  "steigt rechtsgekrümmt zum Nullpunkt und lokalen Hochpunkt " + Gebunden("B (0 | 0)") +
                      " mit Steigung 0,",
                  "fällt rechtsgekrümmt zum Wendepunkt " + Gebunden("C (2 | \u221216)") + " mit Steigung \u221212,",
                  "fällt linksgekrümmt zum lokalen Tiefpunkt " + Gebunden("D (4 | \u221232)") + " mit Steigung 0,",
                  "steigt linksgekrümmt zum Nullpunkt " + Gebunden("E (6 | 0)") + " mit Steigung 36,",
                  "und endet schließlich linksgekrümmt und steigend mit der Steigung 63 im Endpunkt " +
                      Gebunden("F (7 | 49)") + "."}));
    EXPECT_EQ(abschnitt(d, "Flächen").bloecke[1].zeilen,
              (std::vector<std::string>{"<i>A</i><sub>oberhalb</sub> = 0",
                                        "<i>A</i><sub>unterhalb</sub> = \u2212 \u222B<sub>0</sub><sup>6</sup> "
                                        "<i>f</i>(<i>x</i>) d<i>x</i> = 108",
                                        "Gesamtinhalt = 108"}));

    Analyseergebnis r = *a.ergebnis;
    r.schulweg[0].saetze = {quadrova::Satz{} << "Ein Satz mit " << Potenzteil(2) << " = " << Ganzteil(0) << " ."};
    r.auswertung->extras->tangenten.resize(1);
    r.auswertung->extras->tangentenschnittQ.reset();
    const Dokument g = Aufbauen(r, {});
    EXPECT_EQ(abschnitt(g, "Nullstellen").bloecke[0].zeilen,
              std::vector<std::string>{"Ein Satz mit <i>x</i><sup>2</sup> = 0."});
    const Abschnitt& tangenten = abschnitt(g, "Tangenten");
    EXPECT_EQ(tangenten.bloecke.size(), 1u);
    EXPECT_EQ(tangenten.bloecke[0].zeilen, std::vector<std::string>{"B: y = 0"});
}

// The exact values of the complete scheme in the document: closed forms beside the decimals (with
// the decimal comma), intervals with exact bounds, the y-intercept with its subscript.
TEST(Inhalt, ExakteWerteDesSchulschemas) {
    const Analyse a = Analysieren("x^3 - 3x^2 - 3x + 1", false, true);
    std::string alles;
    for (const Abschnitt& ab : Aufbauen(*a.ergebnis, {}).abschnitte)
        for (const Block& b : ab.bloecke)
            for (const std::string& z : b.zeilen) alles += z + "\n";
    // The text a reader sees: without the markup (the root's bar, sub- and superscripts).
    std::string text;
    for (bool inMarke = false; char c : alles) {
        if (c == '<') inMarke = true;
        else if (c == '>') inMarke = false;
        else if (!inMarke) text += c;
    }
    text = Lesbar(text);
    for (const char* s : {"T(1 + \u221A2 | \u22124 \u2212 4\u221A2) \u2248 T(2,41421 | \u22129,65685)",
                          "steigend auf ]\u2212\u221E; 1 \u2212 \u221A2]",
                          "punktsymmetrisch zu seinem Wendepunkt W(1 | \u22124)", "Sy(0 | 1)",
                          "x = 2 \u2212 \u221A3: einfache Nullstelle"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    EXPECT_NE(alles.find("<i>S</i><sub><i>y</i></sub>" + Gebunden("(0 | 1)")), std::string::npos);
}

TEST(Inhalt, VorzeichentabelleWieImSchulbuch) {
    const Analyse a = Analysieren("x^3 - 6x^2", false, true);
    const Tabelle t = VorzeichenTabelle(*a.ergebnis->auswertung, {});
    const std::string m = "\u2212", auf = "\u2197", ab = "\u2198", links = "\u222A", rechts = "\u2229";
    const std::vector<std::vector<std::string>> erwartet = {
        {"<i>x</i>", "", "0", "", "2", "", "4", "", "6", ""},
        {"<i>f</i>(<i>x</i>)", m, "0", m, m, m, m, m, "0", "+"},
        {"<i>f</i>\u2032(<i>x</i>)", "+", "0", m, m, m, "0", "+", "+", "+"},
        {"<i>f</i>\u2033(<i>x</i>)", m, m, m, "0", "+", "+", "+", "+", "+"},
        {"Monotonie", auf, "H", ab, "", ab, "T", auf, "", auf},
        {"Krümmung", rechts, "", rechts, "W", links, "", links, "", links},
    };
    EXPECT_EQ(t.zeilen, erwartet);
    // A saddle point interrupts neither the rise nor the curvature rows' letters; it stands in both.
    const Analyse s = Analysieren("x^3", false, true);
    const Tabelle ts = VorzeichenTabelle(*s.ergebnis->auswertung, {});
    ASSERT_EQ(ts.zeilen.size(), 6U);
    EXPECT_EQ(ts.zeilen[4], (std::vector<std::string>{"Monotonie", auf, "S", auf}));
    EXPECT_EQ(ts.zeilen[5], (std::vector<std::string>{"Krümmung", rechts, "S", links}));
}

// Exact sign of the derivative i of the analysed polynomial at the rational number x.
int ExaktesVorzeichen(const Analyseergebnis& r, int i, double x) {
    mpq_class wert = 0;
    const mpq_class q(x);
    const IntVec& c = r.ableitungen[static_cast<std::size_t>(i)];
    for (int k = 5; k >= 0; --k) wert = wert * q + mpq_class(std::to_string(c[static_cast<std::size_t>(k)]));
    return sgn(wert);
}

TEST(Inhalt, VorzeichenAufDenStreckenStimmenExakt) {
    std::vector<std::string> terme;
    for (const auto& f : quadrova::testing::kGoldenFaelle)
        if (f.ja) terme.emplace_back(f.term);
    for (const char* t : {"(x-1)(x+2)(x-3)", "x^4-4x^2+1", "x^5-5x", "x^3-3x+1", "-x^4+2x^2", "x^4", "x^5-x^4"})
        terme.emplace_back(t);
    for (const std::string& term : terme) {
        const Analyse a = Analysieren(term, false, true);
        if (!a.angenommen() || !a.ergebnis->auswertung) continue;
        // The columns of the result's table: the interval ends and the critical points between.
        const Vorzeichentafel& v = a.ergebnis->auswertung->vorzeichen;
        const std::size_t n = v.spalten.size() - 2;
        for (int i = 0; i <= 2; ++i) {
            const auto& strecke = v.aufStrecken[static_cast<std::size_t>(i)];
            for (std::size_t k = 0; k <= n; ++k) {
                // The midpoint of two doubles is an exact rational inside the stretch.
                const double x = k == 0 ? v.spalten[0] : k == n ? v.spalten[n + 1] : (v.spalten[k] + v.spalten[k + 1]) / 2;
                EXPECT_EQ(strecke[k], ExaktesVorzeichen(*a.ergebnis, i, x)) << term << " i=" << i << " k=" << k;
                // A sign changes only across a zero of its row.
                if (k > 0 && strecke[k] != strecke[k - 1]) {
                    EXPECT_EQ(v.anStellen[static_cast<std::size_t>(i)][k], 0) << term << " i=" << i << " k=" << k;
                }
            }
        }
    }
}

std::vector<Bericht> Berichte(const std::vector<Analyse>& a) {
    std::vector<Bericht> b;
    for (const Analyse& x : a) b.push_back(x.bericht());
    return b;
}

TEST(Pdf, AbschnitteWerteDezimalkommaUndSeiten) {
    std::vector<Analyse> a;
    a.push_back(Analysieren(kBeispiel6, true, true));
    Ausgabeoptionen o;
    o.datum = "01.02.2027";
    const PdfDatei pdf(PdfDokument(Berichte(a), o));
    const std::string text = Lesbar(pdf.text());
    for (const char* s : {"Kurvendiskussion", "01.02.2027", "erstellt mit Quadrova"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    std::size_t zuletzt = 0;
    // Each heading on a line of its own (after a line feed, or a form feed at the top of a page).
    for (const char* titel : kAbschnitte) {
        std::size_t p = zuletzt;
        while ((p = text.find(std::string(titel) + "\n", p + 1)) != std::string::npos)
            if (text[p - 1] == '\n' || text[p - 1] == '\f') break;
        EXPECT_NE(p, std::string::npos) << titel;
        if (p != std::string::npos) zuletzt = p;
    }
    // The first of the two local maxima, near −1.29, with the German decimal comma; the integer
    // zeros exactly.
    EXPECT_NE(text.find("H\u2081(\u22121,29078 | 52,55122)"), std::string::npos);
    EXPECT_NE(text.find("x = 1: doppelte Nullstelle, ohne Vorzeichenwechsel"), std::string::npos);
    EXPECT_NE(text.find("{\u22122; 1; 2; 3}"), std::string::npos);
    EXPECT_EQ(text.find("1.290781"), std::string::npos);
    const int seiten = pdf.seiten();
    EXPECT_GE(seiten, 2);
    EXPECT_NE(text.find("Seite " + std::to_string(seiten) + " von " + std::to_string(seiten)), std::string::npos);

    o.komma = false;
    const std::string punkt = Lesbar(PdfDatei(PdfDokument(Berichte(a), o)).text());
    EXPECT_NE(punkt.find("H\u2081(\u22121.29078 | 52.55122)"), std::string::npos);
    EXPECT_EQ(punkt.find("1,290781"), std::string::npos);
}

// A worksheet as a pupil reads it: the hyphen of "Null- und Wendepunkt", the sign against its
// number, and no point torn across two lines (each bar has its point's brackets on its line).
TEST(Pdf, ArbeitsblattMitBindestrichVorzeichenUndGanzenPunkten) {
    std::vector<Analyse> a;
    for (const std::string& t : {std::string("x^5 - 5x^3 + 4x"), std::string("x^3 - 6x^2"), kBeispiel6,
                                 std::string("x^4 - 4x^2 + 1"), std::string("3x^4 - 36x^3 + 138x^2 - 180x")})
        a.push_back(Analysieren(t, true, true));
    Ausgabeoptionen o;
    o.datum = "01.02.2027";
    const std::string text = Lesbar(PdfDatei(PdfDokument(Berichte(a), o)).text());
    EXPECT_NE(text.find("zum Null- und Wendepunkt"), std::string::npos);
    EXPECT_EQ(text.find("Null\u2212"), std::string::npos);
    EXPECT_NE(text.find("D: y = \u221232"), std::string::npos); // the minimum (4 | −32) of x³ − 6x²
    EXPECT_EQ(text.find("y = \u2212 "), std::string::npos);
    // In the layout: the brackets of every point on the line of its bar (a closed form is one
    // object of the line, so the text around it is what could break).
    const Satzvorlage v = SatzVorlage(Berichte(a), o);
    const Schriftsatz satz(v.teile, v.skizzen, v.formeln);
    int punkte = 0;
    for (const auto& d : satz.teile())
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
            const QString t = b.text();
            const auto zeile = [&](qsizetype i) {
                return b.layout()->lineForTextPosition(static_cast<int>(i)).lineNumber();
            };
            for (qsizetype p = t.indexOf(u'|'); p >= 0; p = t.indexOf(u'|', p + 1)) {
                const qsizetype auf = t.lastIndexOf(u'(', p), zu = t.indexOf(u')', p);
                if (auf < 0 || zu < 0) continue; // a table's "|" of a cell
                ++punkte;
                EXPECT_EQ(zeile(auf), zeile(p)) << t.toStdString();
                EXPECT_EQ(zeile(zu), zeile(p)) << t.toStdString();
            }
        }
    EXPECT_GT(punkte, 60);
}

// The document's sketch shows what the sketch window shows first; for x⁵ − 5x³ + 4x the values
// ±120 at the ends of [−3; 3] do not flatten the special points (between −3.7 and 3.7).
TEST(Inhalt, SkizzeMitDerErstenAnsichtDesSkizzenfensters) {
    const Analyse a = Analysieren("x^5 - 5x^3 + 4x", false, true);
    const SketchView v = SkizzenAnsicht(*a.ergebnis);
    ASSERT_TRUE(a.ergebnis->skizze.has_value());
    const SketchView fenster = StartAnsicht(*a.ergebnis->skizze);
    EXPECT_EQ(v.bottom, fenster.bottom);
    EXPECT_EQ(v.top, fenster.top);
    EXPECT_LE(v.left, fenster.left);
    EXPECT_GE(v.right, fenster.right);
    // Minima and maxima at x² = (15 ± √145)/10; the highest value 4x − 5x³ + x⁵ there bounds them.
    double hoechster = 0;
    for (const double x2 : {(15 - std::sqrt(145.0)) / 10, (15 + std::sqrt(145.0)) / 10}) {
        const double x = std::sqrt(x2);
        hoechster = std::max(hoechster, std::abs(x * (x2 * x2 - 5 * x2 + 4)));
    }
    EXPECT_GT(2 * hoechster, (v.top - v.bottom) / 2) << v.bottom << " " << v.top;
}

TEST(Pdf, SkizzenseiteHatKurvenpixel) {
    std::vector<Analyse> a;
    a.push_back(Analysieren("x^3 - 6x^2", false, true));
    const PdfDatei pdf(PdfDokument(Berichte(a), {}));
    int seite = 0;
    for (int s = 1; s <= pdf.seiten() && seite == 0; ++s)
        if (pdf.text(s).find("Maßstab") != std::string::npos) seite = s;
    ASSERT_GT(seite, 0);
    const QImage bild = pdf.bild(seite, 40);
    ASSERT_FALSE(bild.isNull());
    int blau = 0, dunkel = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.blue() > 180 && c.red() < 120 && c.green() < 120) ++blau;
            if (c.lightness() < 100) ++dunkel;
        }
    EXPECT_GT(blau, 100);  // the curve
    EXPECT_GT(dunkel, 300); // axes, ticks, labels, the scale line
}

TEST(Satz, KeineTabelleUeberDenSeitenrand) {
    std::vector<std::string> html;
    std::vector<Analyse> a;
    for (const char* t : {"xxxxx-5xxxx+3xxx+17xx-28x+12", "x^3 - 6x^2", " xxxxx + xxx + x"})
        a.push_back(Analysieren(t, true, true));
    // Several discussions in one flow move the tables to many different heights of a page.
    Ausgabeoptionen o;
    Satzvorlage v = SatzVorlage(Berichte(a), o);
    // Laid out as one flow, so that the tables come to many different heights of a page.
    std::string alles;
    for (const std::string& t : v.teile) alles += t;
    const Schriftsatz satz({alles}, std::move(v.skizzen), std::move(v.formeln));
    const QTextDocument& d = *satz.teile().front();
    const double hoehe = d.pageSize().height();
    int tabellen = 0;
    for (QTextFrame* f : d.rootFrame()->childFrames()) {
        if (qobject_cast<QTextTable*>(f) == nullptr) continue;
        ++tabellen;
        const QRectF r = d.documentLayout()->frameBoundingRect(f);
        EXPECT_EQ(std::floor(r.top() / hoehe), std::floor((r.bottom() - 1) / hoehe)) << r.top() << " " << r.bottom();
    }
    EXPECT_EQ(tabellen, 8); // example 6's two tables are continued below themselves
}

TEST(Html, ParstMitSvgUndDenUeberschriften) {
    std::vector<Analyse> a;
    a.push_back(Analysieren("x^3 - 6x^2", true, true));
    const std::string html = HtmlDokument(Berichte(a), {});
    QXmlStreamReader xml(QByteArray::fromStdString(html));
    std::vector<std::string> h2;
    int svg = 0, pfade = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QStringLiteral("h2")) {
            h2.push_back(xml.readElementText().toStdString());
        } else if (xml.name() == QStringLiteral("svg")) {
            ++svg;
        } else if (svg > 0 && (xml.name() == QStringLiteral("path") || xml.name() == QStringLiteral("polyline"))) {
            ++pfade;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " line " << xml.lineNumber();
    EXPECT_EQ(h2, ErsteAbschnitte(std::size(kAbschnitte)));
    EXPECT_EQ(svg, 1);
    EXPECT_GT(pfade, 0);
    EXPECT_NE(html.find("<style>"), std::string::npos);
    EXPECT_EQ(html.find("src=\""), std::string::npos); // nothing outside the file
}

} // namespace
} // namespace quadrova::doc
