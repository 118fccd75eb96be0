// The sketch renderer painted into images: the special points and their school names, numbers in
// German style, ticks and labels that never overlap, the views (everything, the critical points,
// the cluster of example 6), and the export as PNG and SVG.
#include "analysis/analysis_driver.h"
#include "scheme/complete_scheme.h"
#include "scheme/scheme_text.h"
#include "sketch/plot_view.h"
#include "sketch/sketch_export.h"
#include "sketch/sketch_mapping.h"
#include "sketch/sketch_numbers.h"
#include "sketch/sketch_points.h"
#include "sketch/sketch_renderer.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using quadrova::Analyseergebnis;

// The result as the main window keeps it; the sketch reads nothing else.
Analyseergebnis analysiere(const char* term) {
    Analyseergebnis r = quadrova::Analysieren(term);
    quadrova::Fortsetzen(r, true); // accept the approximation where school methods do not finish
    EXPECT_TRUE(r.skizze.has_value()) << term;
    return r;
}

std::vector<quadrova::Skizzenpunkt> punkte(const Analyseergebnis& r) {
    return r.skizze ? r.skizze->punkte : std::vector<quadrova::Skizzenpunkt>{};
}

constexpr const char* kBeispiel6 = "x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12";

struct Bild {
    QImage bild;
    SketchLayout lay;
};

Bild male(const Analyseergebnis& r, const quadrova::SketchView& v, const SketchOptionen& o = {},
          QSize groesse = SketchRenderer::kCanvas) {
    Bild b{QImage(groesse, QImage::Format_ARGB32), {}};
    b.bild.fill(Qt::gray); // the renderer must paint its own background
    QPainter g(&b.bild);
    b.lay = SketchRenderer(r).zeichnen(g, QRectF(QPointF(0, 0), QSizeF(groesse)), v, o);
    return b;
}

// Pixels in r that differ clearly from the background white: the text was really drawn there.
int tinte(const QImage& bild, const QRectF& r) {
    int n = 0;
    const QRect q = r.toAlignedRect().intersected(bild.rect());
    for (int y = q.top(); y <= q.bottom(); ++y)
        for (int x = q.left(); x <= q.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 140) ++n;
    return n;
}

std::vector<std::string> namen(const Analyseergebnis& r) {
    std::vector<std::string> n;
    for (const auto& p : punkte(r)) n.push_back(p.name);
    return n;
}

TEST(SkizzenZahlen, GermanDecimalCommaTypographicMinusAndNiceSteps) {
    struct Fall {
        double v;
        int nk;
        const char* text;
    };
    const Fall faelle[] = {{2.5, 2, "2,5"}, {-3, 1, "\u22123"}, {0.126, 2, "0,13"}, {-0.0, 2, "0"},
                           {1234.5678, 3, "1234,568"}, {0.000123456, 2, "0,000123"}, {-1e-7, 1, "\u22121e\u221207"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(quadrova::Zahltext(f.v, quadrova::SkizzenZahl(f.nk)), f.text) << f.v;
    const std::pair<double, double> schritte[] = {{0.7, 1}, {1, 1}, {1.01, 2}, {3, 5}, {6, 10}, {0.013, 0.02}, {420, 500}};
    for (const auto& [mindestens, schritt] : schritte)
        EXPECT_DOUBLE_EQ(quadrova::SchoeneSchrittweite(mindestens), schritt) << mindestens;
    EXPECT_EQ(quadrova::NachkommaFuer(0.05), 2);
    EXPECT_EQ(quadrova::NachkommaFuer(20), 0);
    const auto t = quadrova::Teilstriche(-1.05, 1.05, 0.5);
    EXPECT_EQ(t, (std::vector<double>{-1, -0.5, 0, 0.5, 1}));
    EXPECT_EQ(quadrova::MitKoordinaten("H", 0, 0), "H(0 | 0)");
    EXPECT_EQ(quadrova::MitKoordinaten("T", 4, -32), "T(4 | \u221232)");
}

TEST(SkizzenPunkte, ZerosExtremaInflectionAndSaddlePointsGetSchoolNames) {
    struct Fall {
        const char* term;
        std::vector<std::string> namen;
    };
    const Fall faelle[] = {
        // 0 is a double zero and a maximum; 2 the inflection point; 4 the minimum; 6 a zero.
        {"x^3-6x^2", {"H = N\u2081", "W", "T", "N\u2082"}},
        // f = f' = f'' = 0 and f''' != 0 at 0: a saddle point on the x-axis.
        {"x^3", {"S = N"}},
        {"x^4+x^3", {"N\u2081", "T", "W", "S = N\u2082"}},
        // Symmetric quartic: three zeros, three extrema, two inflection points.
        {"x^4-2x^2", {"N\u2081", "T\u2081", "W\u2081", "H = N\u2082", "W\u2082", "T\u2082", "N\u2083"}},
        // Zeros ±√(2 ± √3), minima ±√2, inflection points ±√(2/3), the maximum at 0.
        {"x^4-4x^2+1",
         {"N\u2081", "T\u2081", "W\u2081", "N\u2082", "H", "N\u2083", "W\u2082", "T\u2082", "N\u2084"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(namen(analysiere(f.term)), f.namen) << f.term;

    // x^5: f'' = 0 at 0 without a change of sign of f'' would not be an inflection point, but
    // f''' = 0 and f'''' = 0 there too: the first derivative left is f^(5), odd, so a saddle point.
    EXPECT_EQ(namen(analysiere("x^5")), (std::vector<std::string>{"S = N"}));
    // A zero is 0 by knowledge, never rounding noise; the letters follow the report.
    const Analyseergebnis r = analysiere("x^3-6x^2");
    const auto p = punkte(r);
    ASSERT_EQ(p.size(), 4U);
    EXPECT_EQ(p[3].y, 0.0);
    EXPECT_EQ(p[0].buchstabe, 'B');
    EXPECT_EQ(p[3].buchstabe, 'E');
    EXPECT_EQ(r.skizze->anfang.buchstabe, 'A');
    EXPECT_EQ(r.skizze->ende.buchstabe, 'F');
    EXPECT_EQ(r.skizze->ende.y, 49);
}

// The exact supplement names the extrema, inflection and saddle points as the sketch does: the same
// names in the same order.
TEST(SkizzenPunkte, SameNamesAsTheExactSupplement) {
    for (const char* term : {"x^4-4x^2+1", "x^4-2x^2", "x^3-6x^2", "3x^4-36x^3+138x^2-180x", "x^5-5x^3+4x",
                             "x^4+x^3", kBeispiel6}) {
        const Analyseergebnis r = analysiere(term);
        std::vector<std::string> skizze;
        for (const auto& p : punkte(r))
            if (quadrova::Artbuchstabe(p.art) != 0) skizze.push_back(p.name.substr(0, p.name.find(" = ")));
        // "Tiefpunkt T₁(−√2 | −3) ≈ T₁(−1.41421 | −3)": the name between the kind's word and the bracket.
        std::vector<std::string> schema;
        std::string text = quadrova::schema::PunkteText(quadrova::schema::BerechneSchema(r.f));
        for (std::size_t a = 0; a < text.size();) {
            const std::size_t e = std::min(text.find('\n', a), text.size());
            const std::string zeile = text.substr(a, e - a);
            const std::size_t leer = zeile.find(' ');
            std::size_t name = leer + 1;
            if (zeile.compare(name, 4, "\u2248 ") == 0) name += 4; // a point without closed form
            schema.push_back(zeile.substr(name, zeile.find('(') - name));
            a = e + 1;
        }
        EXPECT_EQ(skizze, schema) << term;
    }
}

// The classic mapping of the main window's xBild and yBild stays as it was.
TEST(SkizzenAnsicht, ClassicScaleOfBothViews) {
    const Analyseergebnis r = analysiere("x^3-6x^2");
    const auto erw = quadrova::SketchAnsicht(*r.skizze, true);
    EXPECT_EQ(quadrova::xBild(erw, -1), 20);
    EXPECT_EQ(quadrova::xBild(erw, 7), 710);
    EXPECT_EQ(quadrova::yBild(erw, 49), 40);
    EXPECT_EQ(quadrova::yBild(erw, -32), 630);
    const auto krit = quadrova::SketchAnsicht(*r.skizze, false);
    EXPECT_EQ(quadrova::xBild(krit, 6), 710);
    EXPECT_EQ(quadrova::yBild(krit, 0), 40);
}

TEST(SkizzenAnsicht, StartViewHoldsEveryPointWithAMarginAndZoomIsReversible) {
    for (const char* term : {"x^3-6x^2", "x^3", kBeispiel6, "3x^4-36x^3+138x^2-180x+1", "x^5-32"}) {
        const Analyseergebnis r = analysiere(term);
        const auto v = quadrova::StartAnsicht(*r.skizze);
        ASSERT_TRUE(quadrova::Brauchbar(v)) << term;
        const double rx = (v.right - v.left) * 0.05;
        const double ry = (v.top - v.bottom) * 0.05;
        for (const auto& p : punkte(r)) {
            EXPECT_GT(p.x, v.left + rx) << term;
            EXPECT_LT(p.x, v.right - rx) << term;
            EXPECT_GT(p.y, v.bottom + ry) << term;
            EXPECT_LT(p.y, v.top - ry) << term;
        }
        EXPECT_LE(v.left, r.skizze->xlinks);
        EXPECT_GE(v.right, r.skizze->xrechts);
    }
    const quadrova::SketchView v{-1, 7, -32, 49};
    const auto z = quadrova::Zoomen(quadrova::Zoomen(v, 1.25, 2.3, 10.7), 1 / 1.25, 2.3, 10.7);
    EXPECT_NEAR(z.left, v.left, 1e-12);
    EXPECT_NEAR(z.top, v.top, 1e-12);
    EXPECT_FALSE(quadrova::Brauchbar({1, 1, 0, 1}));
    EXPECT_FALSE(quadrova::Brauchbar({0, 1, 0, NAN}));
    EXPECT_FALSE(quadrova::Brauchbar({1e6, 1e6 + 1e-12, 0, 1}));
    EXPECT_FALSE(quadrova::Brauchbar({0, 1e-300, 0, 1}));
}

// Every tick number and every point label: drawn, inside the picture, clear of all others.
void pruefeBeschriftung(const Bild& b, const std::string& was, std::size_t punkte, std::size_t zahlen = 3) {
    SCOPED_TRACE(was);
    EXPECT_GE(b.lay.xZahlen.size(), zahlen);
    EXPECT_GE(b.lay.yZahlen.size(), zahlen);
    std::vector<QRectF> alle;
    for (const auto* liste : {&b.lay.xZahlen, &b.lay.yZahlen, &b.lay.punktNamen})
        for (const auto& t : *liste) {
            EXPECT_TRUE(QRectF(b.bild.rect()).contains(t.rahmen)) << t.text.toStdString();
            EXPECT_GT(tinte(b.bild, t.rahmen), 4) << t.text.toStdString();
            alle.push_back(t.rahmen);
        }
    for (std::size_t i = 0; i < alle.size(); ++i)
        for (std::size_t j = i + 1; j < alle.size(); ++j)
            EXPECT_FALSE(alle[i].intersects(alle[j])) << i << " " << j;
    EXPECT_EQ(b.lay.punktNamen.size(), punkte);
    EXPECT_EQ(b.lay.punktOrte.size(), punkte);
}

TEST(SkizzenBild, TicksAndLabelsArePresentInsideAndNeverOverlap) {
    struct Fall {
        const char* term;
        QSize groesse;
        bool koordinaten;
        bool klassisch;
        double schrift = SketchOptionen{}.schriftPixel;
        std::size_t zahlen = 3; // tick numbers at least on each axis
    };
    const Fall faelle[] = {
        {"x^3-6x^2", SketchRenderer::kCanvas, false, false},
        {"x^3-6x^2", SketchRenderer::kCanvas, true, false},
        {"x^3-6x^2", QSize(420, 300), true, false},
        {"x^3-6x^2", SketchRenderer::kCanvas, false, true},
        {"4x^5-20x^3", QSize(900, 600), true, false},
        {"x^4-2x^2", QSize(520, 380), true, false},
        {"3x^4-36x^3+138x^2-180x", SketchRenderer::kCanvas, true, true},
        {"123456789x^3-987654321x+555555555", SketchRenderer::kCanvas, true, false},
        // The examples that school methods do not finish, the crowded example 6 among them.
        {kBeispiel6, SketchRenderer::kCanvas, true, false},
        {"x^5-9x^4+23x^3-15x^2", SketchRenderer::kCanvas, true, false},
        {"3x^4-36x^3+138x^2-180x+1", SketchRenderer::kCanvas, false, true},
        {"x^5-9x^4+31x^3-51x^2+40x-12", SketchRenderer::kCanvas, true, false},
        // The projector zoom's labels up to four times their size (40 pt beside a 10 pt report),
        // where a small picture keeps fewer numbers and the crowded labels lose their coordinates.
        {"x^3-6x^2", SketchRenderer::kCanvas, true, false, 26},
        {"x^3-6x^2", SketchRenderer::kCanvas, true, false, 52, 2},
        {"x^3-6x^2", SketchRenderer::kCanvas, false, true, 52, 2},
        {"4x^5-20x^3", QSize(900, 600), true, false, 52, 1},
        {"x^4-2x^2", QSize(1200, 800), true, true, 40},
        {kBeispiel6, SketchRenderer::kCanvas, false, false, 52, 1},
        {kBeispiel6, QSize(1600, 900), true, false, 52, 2},
        {"3x^4-36x^3+138x^2-180x", QSize(1366, 700), true, true, 52, 2},
    };
    for (const Fall& f : faelle) {
        const Analyseergebnis r = analysiere(f.term);
        SketchOptionen o;
        o.koordinaten = f.koordinaten;
        o.klassisch = f.klassisch;
        o.schriftPixel = f.schrift;
        std::size_t n = 0;
        for (const auto& p : punkte(r)) n += f.klassisch || !p.name.empty();
        if (f.klassisch) n += 2;
        const Bild b = male(r, quadrova::StartAnsicht(*r.skizze), o, f.groesse);
        pruefeBeschriftung(b, std::string(f.term) + (f.koordinaten ? " coord" : "") + (f.klassisch ? " classic" : "") + " " +
                                  std::to_string(f.schrift) + "px",
                          n, f.zahlen);
    }
}

// Zoomed out, the axes' ends come close to the numbers of their own and of the other axis: no
// number stands at an arrowhead, on any picture size.
TEST(SkizzenBild, TickNumbersKeepClearOfTheArrowheads) {
    int pfeile = 0, zahlen = 0;
    for (const char* term : {"x^3-6x^2", "x^4-2x^2", kBeispiel6, "x^5-32"}) {
        const Analyseergebnis r = analysiere(term);
        const auto start = quadrova::StartAnsicht(*r.skizze);
        for (const QSize groesse : {SketchRenderer::kCanvas, QSize(1070, 650), QSize(400, 300)})
            for (const double faktor : {1.0, 1 / 1.25, 1 / 3.0, 1 / 9.0, 1 / 40.0, 1 / 300.0}) {
                const auto v = quadrova::Zoomen(start, faktor, (start.left + start.right) / 2,
                                                (start.bottom + start.top) / 2);
                const Bild b = male(r, v, {}, groesse);
                pfeile += static_cast<int>(b.lay.pfeile.size());
                for (const auto* liste : {&b.lay.xZahlen, &b.lay.yZahlen})
                    for (const auto& z : *liste) {
                        ++zahlen;
                        for (const QRectF& p : b.lay.pfeile)
                            EXPECT_FALSE(z.rahmen.intersects(p.adjusted(-3, -3, 3, 3)))
                                << term << " " << faktor << " " << z.text.toStdString();
                    }
            }
    }
    EXPECT_GT(pfeile, 100);
    EXPECT_GT(zahlen, 500);
}

// Where the curve runs through a tick number, it stays visible around the glyphs: the number is
// kept readable by a thin rim, not by a box over the curve.
TEST(SkizzenBild, TickNumbersLeaveTheCurveVisible) {
    int unter = 0, sichtbar = 0;
    for (const char* term : {"x^3-6x^2", "x^5-32", "4x^5-20x^3"}) {
        const Analyseergebnis r = analysiere(term);
        const auto start = quadrova::StartAnsicht(*r.skizze);
        for (const double faktor : {1 / 4.0, 1 / 16.0}) {
            const Bild b = male(r, quadrova::Zoomen(start, faktor, 0, 0));
            // The curve in steps of a pixel; where it crosses a number's rectangle away from the
            // axes and the point labels, its colour must show through in a good part.
            for (const QPolygonF& zug : b.lay.kurve)
                for (int i = 1; i < zug.size(); ++i) {
                    const QPointF d = zug[i] - zug[i - 1];
                    const int n = std::max(1, static_cast<int>(std::hypot(d.x(), d.y())));
                    for (int k = 0; k < n; ++k) {
                        const QPointF q = zug[i - 1] + d * (static_cast<double>(k) / n);
                        bool inZahl = false;
                        for (const auto* liste : {&b.lay.xZahlen, &b.lay.yZahlen})
                            for (const auto& z : *liste) inZahl = inZahl || z.rahmen.contains(q);
                        if (!inZahl) continue;
                        ++unter;
                        const QRgb p = b.bild.pixel(std::clamp(static_cast<int>(q.x()), 0, b.bild.width() - 1),
                                                    std::clamp(static_cast<int>(q.y()), 0, b.bild.height() - 1));
                        sichtbar += qRed(p) < 150 && qBlue(p) > 150;
                    }
                }
        }
    }
    ASSERT_GT(unter, 40); // the cases do cross numbers
    // A box behind the number (even a translucent one) would leave none of the curve's blue.
    EXPECT_GT(sichtbar * 4, unter) << sichtbar << " of " << unter;
}

TEST(SkizzenBild, CurveIsDrawnThroughEveryPointAndAtSteepPartsWithoutGaps) {
    const Analyseergebnis r = analysiere("x^5-32");
    const quadrova::SketchView v = quadrova::StartAnsicht(*r.skizze);
    const Bild b = male(r, v);
    const quadrova::Abbildung a{v, 0, 0, 725, 677};
    // Along the steep right part every pixel row the curve crosses holds its blue within two
    // pixels of the exact abscissa (rows under labels and dots excepted).
    int luecken = 0;
    int zeilen = 0;
    for (int y = 5; y < 672; ++y) {
        const double x = std::pow(a.ebeneY(y + 0.5) + 32, 0.2); // f(x) = x^5 - 32 solved for x
        if (!(x > 1.5 && x < v.right)) continue;
        const int px = static_cast<int>(a.px(x));
        bool verdeckt = false;
        for (const auto& t : b.lay.punktNamen) verdeckt = verdeckt || t.rahmen.adjusted(-3, -3, 3, 3).contains(px, y);
        for (const auto& q : b.lay.punktOrte) verdeckt = verdeckt || std::hypot(q.x() - px, q.y() - y) < 6;
        if (verdeckt) continue;
        ++zeilen;
        bool blau = false;
        for (int dx = -2; dx <= 2 && !blau; ++dx) {
            const QRgb p = b.bild.pixel(std::clamp(px + dx, 0, 724), y);
            blau = qBlue(p) > 150 && qRed(p) < 150 && qGreen(p) < 170;
        }
        luecken += !blau;
    }
    EXPECT_GT(zeilen, 200);
    EXPECT_EQ(luecken, 0);
}

TEST(SkizzenBild, Example6ClusterViewSeparatesItsPointsByTenPixels) {
    const Analyseergebnis r = analysiere(kBeispiel6);
    const auto p = punkte(r);
    ASSERT_GE(p.size(), 6U);
    const auto ausschnitt = quadrova::Ausschnitt(*r.skizze, 725, 677);
    ASSERT_TRUE(ausschnitt.has_value());
    const Bild b = male(r, *ausschnitt, SketchOptionen{}, SketchRenderer::kCanvas);
    ASSERT_GE(b.lay.punktOrte.size(), 4U);
    for (std::size_t i = 0; i < b.lay.punktOrte.size(); ++i)
        for (std::size_t j = i + 1; j < b.lay.punktOrte.size(); ++j) {
            const QPointF d = b.lay.punktOrte[i] - b.lay.punktOrte[j];
            EXPECT_GE(std::hypot(d.x(), d.y()), 10.0) << i << " " << j;
        }
    pruefeBeschriftung(b, "example 6 cluster", b.lay.punktOrte.size());
    // Curves whose points all show in the start view need no cluster view.
    for (const char* term : {"x^3-6x^2", "x^4-2x^2", "3x^4-36x^3+138x^2-180x", "x^5-32"})
        EXPECT_FALSE(quadrova::Ausschnitt(*analysiere(term).skizze, 725, 677).has_value()) << term;
}

TEST(SkizzenBild, NothingToDrawLeavesTheBackgroundOnly) {
    Analyseergebnis leer;
    const Bild b = male(leer, {-1, 1, -1, 1});
    EXPECT_EQ(b.bild.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(b.bild.pixel(362, 338), qRgb(255, 255, 255));
    EXPECT_TRUE(b.lay.kurve.empty());
    const Analyseergebnis r = analysiere("x^3");
    EXPECT_TRUE(male(r, {0, 0, -1, 1}).lay.kurve.empty());
}

TEST(SkizzenBild, DarkPaletteOnScreenExportAlwaysLight) {
    QPalette dunkel;
    dunkel.setColor(QPalette::Base, QColor(30, 30, 30));
    dunkel.setColor(QPalette::Text, QColor(235, 235, 235));
    const SketchFarben f = SketchFarben::ausPalette(dunkel);
    EXPECT_EQ(f.grund, QColor(30, 30, 30));
    EXPECT_GT(f.kurve.lightness(), 128);
    EXPECT_GT(f.achsen.lightness(), 128);
    const Analyseergebnis r = analysiere("x^3-6x^2");
    SketchOptionen o;
    o.farben = f;
    EXPECT_EQ(male(r, quadrova::StartAnsicht(*r.skizze), o).bild.pixel(3, 3), qRgb(30, 30, 30));
    EXPECT_EQ(SkizzeBild(r, quadrova::StartAnsicht(*r.skizze), o, 300, 200).pixel(3, 3), qRgb(255, 255, 255));
}

// At 150 % scaling the plot of 1070 × 650 pixels fills 1605 × 975 device pixels: the screen-size
// picture has those, drawn at 1.5 times the size, so that it looks as the screen does.
TEST(SkizzenExport, ScreenSizeFollowsTheScreensScaling) {
    const auto t = Bildaufloesungen(QSize(1070, 650), 1.5);
    EXPECT_EQ(t[0].text, QStringLiteral("Bildschirmgröße (1605 × 975 Pixel)"));
    EXPECT_EQ(t[1].text, QStringLiteral("Doppelte Auflösung (3210 × 1950 Pixel)"));
    const Analyseergebnis r = analysiere("x^3-6x^2");
    const auto v = quadrova::StartAnsicht(*r.skizze);
    const QImage gross = SkizzeBild(r, v, {}, t[0].breite, t[0].hoehe, t[0].dpi);
    EXPECT_EQ(gross.size(), QSize(1605, 975));
    // The curve where the screen's picture has it, at 1.5 times the coordinates.
    const QImage schirm = SkizzeBild(r, v, {}, 1070, 650);
    int gleich = 0, kurve = 0;
    for (int y = 2; y < 648; y += 3)
        for (int x = 2; x < 1068; x += 3) {
            const QRgb p = schirm.pixel(x, y);
            if (!(qBlue(p) > 150 && qRed(p) < 100)) continue;
            ++kurve;
            bool da = false;
            for (int dy = -2; dy <= 2 && !da; ++dy)
                for (int dx = -2; dx <= 2 && !da; ++dx) {
                    const QRgb q = gross.pixel(std::clamp(static_cast<int>(x * 1.5) + dx, 0, 1604),
                                               std::clamp(static_cast<int>(y * 1.5) + dy, 0, 974));
                    da = qBlue(q) > 150 && qRed(q) < 100;
                }
            gleich += da;
        }
    EXPECT_GT(kurve, 100);
    EXPECT_GT(gleich * 100, kurve * 95) << gleich << " of " << kurve;
}

TEST(SkizzenExport, PngAtPrintResolutionAndSvgWithTheCurvePath) {
    const Analyseergebnis r = analysiere("x^3-6x^2");
    const auto v = quadrova::StartAnsicht(*r.skizze);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("skizze.png"));
    ASSERT_EQ(SkizzeSpeichern(png, r, v, {}, Bildaufloesungen(SketchRenderer::kCanvas)[2]), QString());
    const QImage bild(png);
    EXPECT_EQ(bild.size(), QSize(2480, 1748));
    EXPECT_NEAR(bild.dotsPerMeterX() * 0.0254, 300, 0.5);

    const QString svg = dir.filePath(QStringLiteral("skizze.svg"));
    ASSERT_EQ(SkizzeSpeichern(svg, r, v, {}, Bildaufloesungen(SketchRenderer::kCanvas)[0]), QString());
    QFile datei(svg);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&datei);
    int kurvenZuege = 0;
    int punkteImZug = 0;
    bool svgWurzel = false;
    const QString blau = SketchFarben::hell().kurve.name();
    std::vector<QString> striche{QString()}; // the stroke in force, inherited from the groups
    while (!xml.atEnd()) {
        const auto art = xml.readNext();
        if (art == QXmlStreamReader::EndElement) striche.pop_back();
        if (art != QXmlStreamReader::StartElement) continue;
        const auto attr = xml.attributes();
        striche.push_back(attr.hasAttribute(QStringLiteral("stroke")) ? attr.value(QStringLiteral("stroke")).toString()
                                                                      : striche.back());
        if (xml.name() == QStringLiteral("svg")) svgWurzel = true;
        if (xml.name() == QStringLiteral("polyline") && striche.back() == blau) {
            ++kurvenZuege;
            punkteImZug = std::max(punkteImZug, static_cast<int>(attr.value(QStringLiteral("points")).count(u',')));
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(svgWurzel);
    EXPECT_GE(kurvenZuege, 1);
    EXPECT_GE(punkteImZug, 100); // the whole curve, not a stub

    // A folder that does not exist: the reason is given and nothing is left behind.
    const QString falsch = dir.filePath(QStringLiteral("fehlt/skizze.png"));
    EXPECT_FALSE(SkizzeSpeichern(falsch, r, v, {}, Bildaufloesungen(SketchRenderer::kCanvas)[0]).isEmpty());
    EXPECT_FALSE(QFile::exists(falsch));
}

} // namespace
