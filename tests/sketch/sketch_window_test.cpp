// The sketch window: its controls, the views and what the window says about them, zoom and pan,
// the read-out, export, and the program's instance following every analysis of the main window.
#include "app/font_zoom.h"
#include "app/main_window.h"
#include "app/window_access.h"
#include "analysis/analysis_driver.h"
#include "sketch/image_dialog.h"
#include "sketch/sketch_canvas.h"
#include "sketch/sketch_window.h"
#include "tests/widgets/dialog_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

int blauePixel(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qBlue(p) > 150 && qRed(p) < 120 && qGreen(p) < 120) ++n;
        }
    return n;
}

QStringList punktNamen(SkizzenFlaeche* c) {
    c->grab(); // paints, and so lays out the labels
    QStringList n;
    for (const auto& t : c->layout().punktNamen) n << t.text;
    return n;
}

bool gleich(const quadrova::SketchView& a, const quadrova::SketchView& b) {
    const double tx = (b.right - b.left) * 1e-12;
    const double ty = (b.top - b.bottom) * 1e-12;
    return std::abs(a.left - b.left) <= tx && std::abs(a.right - b.right) <= tx && std::abs(a.bottom - b.bottom) <= ty &&
           std::abs(a.top - b.top) <= ty;
}

void rad(QWidget* w, QPointF p, int winkel) {
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, winkel), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

void maus(QWidget* w, QEvent::Type art, QPointF p, Qt::MouseButton knopf = Qt::LeftButton) {
    QMouseEvent e(art, p, w->mapToGlobal(p), knopf, art == QEvent::MouseMove ? Qt::MouseButtons(knopf) : knopf,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// "(1,5 | −10,125)" read back into numbers.
std::pair<double, double> zahlen(QString text) {
    text.remove(u'(').remove(u')').replace(u',', u'.').replace(QChar(0x2212), u'-');
    const QStringList teile = text.split(QStringLiteral(" | "));
    if (teile.size() != 2) return {NAN, NAN};
    return {teile[0].toDouble(), teile[1].toDouble()};
}

class GrafikFensterTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        analysiere("x^3-6x^2");
    }
    void TearDown() override {
        BildDialog::standard();
        DialogFixture::TearDown();
    }
    void analysiere(const char* term) {
        r = quadrova::Analysieren(term);
        quadrova::Fortsetzen(r, true);
        ASSERT_TRUE(r.skizze.has_value());
    }
    quadrova::Analyseergebnis r; // what the window draws, kept as the main window keeps it
};

TEST_F(GrafikFensterTest, TitleControlsAndTheViewShown) {
    GrafikFenster g(r);
    g.show();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Kurvenskizze: f(x) = x^3 - 6x^2"));
    EXPECT_TRUE(g.erweitert());
    EXPECT_EQ(g.GrafikK1()->text(), QStringLiteral("Kurve Skizzieren"));
    EXPECT_EQ(g.BackK()->text(), QStringLiteral("Zurueck zum Berechnungsprogramm"));
    EXPECT_EQ(g.QuitK()->text(), QStringLiteral("Programm Beenden"));
    EXPECT_EQ(g.SpeichernKnopf()->text(), QStringLiteral("Bild speichern…"));
    EXPECT_EQ(g.KopierenKnopf()->text(), QStringLiteral("Bild kopieren"));
    EXPECT_EQ(g.KlassischBox()->text(), QStringLiteral("Beschriftung wie im Bericht"));
    // Resizable, and the canvas grows with the window.
    EXPECT_NE(g.minimumSize(), g.maximumSize());
    const QSize vorher = g.GraphCansas()->size();
    g.resize(g.width() + 200, g.height() + 100);
    QApplication::processEvents();
    EXPECT_GT(g.GraphCansas()->width(), vorher.width());
    EXPECT_GT(blauePixel(g.GraphCansas()->grab().toImage()), 500);
    EXPECT_TRUE(g.AnsichtText()->text().startsWith(QStringLiteral("Gezeigt: Erweitertes Intervall")));
    EXPECT_TRUE(g.AnsichtText()->text().contains(QStringLiteral("x von ")));
    EXPECT_EQ(punktNamen(g.GraphCansas()),
              (QStringList{QStringLiteral("H = N₁"), QStringLiteral("W"), QStringLiteral("T"), QStringLiteral("N₂")}));

    g.KoordinatenBox()->click();
    EXPECT_EQ(punktNamen(g.GraphCansas()).at(0), QStringLiteral("H = N₁(0 | 0)"));
    g.KlassischBox()->click();
    EXPECT_EQ(punktNamen(g.GraphCansas()).join(u' '), QStringLiteral("B(0 | 0) C(2 | −16) D(4 | −32) E(6 | 0) A(−1 | −7) F(7 | 49)"));

    g.NurKritischKnopf()->click();
    EXPECT_FALSE(g.erweitert());
    EXPECT_TRUE(g.AnsichtText()->text().startsWith(QStringLiteral("Gezeigt: Nur kritische Punkte")));
    EXPECT_FALSE(g.AusschnittKnopf()->isEnabled()); // a plain cubic squashes nothing
    g.ErweitertKnopf()->click();
    EXPECT_TRUE(g.erweitert());
}

TEST_F(GrafikFensterTest, WheelKeysAndDragComeBackToTheInitialView) {
    GrafikFenster g(r);
    g.show();
    SkizzenFlaeche* c = g.GraphCansas();
    const quadrova::SketchView start = c->ansicht();
    const QPointF p(c->width() * 0.3, c->height() * 0.6);
    rad(c, p, 120);
    EXPECT_LT(c->ansicht().right - c->ansicht().left, start.right - start.left);
    EXPECT_TRUE(g.AnsichtText()->text().startsWith(QStringLiteral("Gezeigt: Eigener Ausschnitt")));
    rad(c, p, -120);
    EXPECT_TRUE(gleich(c->ansicht(), start));

    DialogFixture::taste(c, Qt::Key_Plus);
    DialogFixture::taste(c, Qt::Key_Right);
    DialogFixture::taste(c, Qt::Key_Up);
    EXPECT_FALSE(gleich(c->ansicht(), start));
    DialogFixture::taste(c, Qt::Key_Home);
    EXPECT_TRUE(gleich(c->ansicht(), start));
    EXPECT_TRUE(g.AnsichtText()->text().startsWith(QStringLiteral("Gezeigt: Erweitertes Intervall")));

    // Dragging moves the plane with the mouse: a point under the cursor stays under it.
    const quadrova::Abbildung a{start, 0, 0, static_cast<double>(c->width()), static_cast<double>(c->height())};
    const double xUnter = a.ebeneX(100);
    maus(c, QEvent::MouseButtonPress, QPointF(100, 100));
    maus(c, QEvent::MouseMove, QPointF(160, 130));
    maus(c, QEvent::MouseButtonRelease, QPointF(160, 130));
    const quadrova::Abbildung b{c->ansicht(), 0, 0, static_cast<double>(c->width()), static_cast<double>(c->height())};
    EXPECT_NEAR(b.ebeneX(160), xUnter, 1e-9);
    maus(c, QEvent::MouseButtonDblClick, QPointF(50, 50));
    EXPECT_TRUE(gleich(c->ansicht(), start));

    // Zooming on and on stops where the numbers give out; the picture and read-out stay defined.
    for (int i = 0; i < 400; ++i) rad(c, p, 120);
    EXPECT_TRUE(quadrova::Brauchbar(c->ansicht()));
    EXPECT_GT(c->ansicht().right - c->ansicht().left, 0);
    maus(c, QEvent::MouseMove, p, Qt::NoButton);
    EXPECT_FALSE(g.AblesungText()->text().isEmpty());
    c->grab();
    for (int i = 0; i < 800; ++i) rad(c, p, -120);
    EXPECT_TRUE(quadrova::Brauchbar(c->ansicht()));
    c->grab();
}

TEST_F(GrafikFensterTest, ReadOutShowsThePointOfTheCurveUnderTheMouse) {
    GrafikFenster g(r);
    g.show();
    SkizzenFlaeche* c = g.GraphCansas();
    maus(c, QEvent::MouseMove, QPointF(c->width() * 0.55, 40), Qt::NoButton);
    const QString text = g.AblesungText()->text();
    EXPECT_TRUE(text.startsWith(u'(') && text.contains(QStringLiteral(" | ")) && text.contains(u',')) << text.toStdString();
    const auto [x, y] = zahlen(text);
    const quadrova::Abbildung a{c->ansicht(), 0, 0, static_cast<double>(c->width()), static_cast<double>(c->height())};
    EXPECT_NEAR(x, a.ebeneX(c->width() * 0.55), (a.v.right - a.v.left) / a.breite);
    // f(x) = x^3 - 6x^2, f'(x) = 3x^2 - 12x: within one pixel's width of the curve.
    EXPECT_NEAR(y, x * x * x - 6 * x * x, std::abs(3 * x * x - 12 * x) * (a.v.right - a.v.left) / a.breite + 0.1);
    QEvent weg(QEvent::Leave);
    QApplication::sendEvent(c, &weg);
    EXPECT_TRUE(g.AblesungText()->text().isEmpty());
}

TEST_F(GrafikFensterTest, Example6OffersTheClusterAndSaysSo) {
    analysiere("x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12");
    GrafikFenster g(r);
    g.show();
    g.KurveZeichnen();
    ASSERT_TRUE(g.AusschnittKnopf()->isEnabled());
    g.AusschnittKnopf()->click();
    EXPECT_TRUE(g.AnsichtText()->text().startsWith(QStringLiteral("Gezeigt: Ausschnitt")));
    SkizzenFlaeche* c = g.GraphCansas();
    c->grab();
    const auto& orte = c->layout().punktOrte;
    ASSERT_GE(orte.size(), 5U);
    for (std::size_t i = 0; i < orte.size(); ++i)
        for (std::size_t j = i + 1; j < orte.size(); ++j)
            EXPECT_GE(std::hypot(orte[i].x() - orte[j].x(), orte[i].y() - orte[j].y()), 10.0);
}

TEST_F(GrafikFensterTest, SaveAndCopyTheImage) {
    GrafikFenster g(r);
    g.show();
    QTemporaryDir dir;
    BildWahl wahl{dir.filePath(QStringLiteral("k.png")), 1};
    int gefragt = 0;
    BildDialog::waehle = [&](QWidget*, const QStringList&) {
        ++gefragt;
        return wahl;
    };
    g.SpeichernKnopf()->click();
    const QSize doppelt = g.GraphCansas()->size() * 2;
    EXPECT_EQ(QImage(wahl.pfad).size(), doppelt);
    wahl.pfad = dir.filePath(QStringLiteral("k.svg"));
    g.SpeichernKnopf()->click();
    EXPECT_TRUE(QFile(wahl.pfad).size() > 1000);
    wahl.pfad.clear(); // cancelled
    g.SpeichernKnopf()->click();
    wahl.pfad = dir.filePath(QStringLiteral("fehlt/k.png"));
    g.SpeichernKnopf()->click();
    EXPECT_EQ(gefragt, 4);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Das Bild konnte nicht gespeichert werden: ")));

    g.KopierenKnopf()->click();
    const QImage kopie = QGuiApplication::clipboard()->image();
    EXPECT_EQ(kopie.size(), doppelt);
    EXPECT_GT(blauePixel(kopie), 1000);
}

// The same picture up to the last step of antialiasing (the outlines of glyphs, which the rims of
// the tick numbers are drawn from, may come out a shade apart from one painting to the next).
bool fastGleich(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 6 || std::abs(qGreen(p) - qGreen(q)) > 6 || std::abs(qBlue(p) - qBlue(q)) > 6)
                return false;
        }
    return true;
}

// Pixels of the curve's blue (light or dark palette alike).
std::vector<bool> kurvenMaske(const QImage& bild) {
    std::vector<bool> m;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            m.push_back(qBlue(p) > 150 && qRed(p) < 130 && qGreen(p) < 190);
        }
    return m;
}

// "Bildschirmgröße" is the plot as the screen shows it: its size, and the same section of the
// plane, also after zooming and panning; the choice names the size.
TEST_F(GrafikFensterTest, ScreenSizeExportIsThePlotOnTheScreen) {
    GrafikFenster g(r);
    g.resize(1200, 820);
    g.show();
    QApplication::processEvents();
    SkizzenFlaeche* c = g.GraphCansas();
    QTemporaryDir dir;
    QStringList angeboten;
    BildDialog::waehle = [&](QWidget*, const QStringList& texte) {
        angeboten = texte;
        return BildWahl{dir.filePath(QStringLiteral("schirm.png")), 0};
    };
    for (int schritt = 0; schritt < 2; ++schritt) {
        if (schritt == 1) {
            rad(c, QPointF(c->width() * 0.3, c->height() * 0.4), 360);
            maus(c, QEvent::MouseButtonPress, QPointF(300, 300));
            maus(c, QEvent::MouseMove, QPointF(340, 260));
            maus(c, QEvent::MouseButtonRelease, QPointF(340, 260));
        }
        g.SpeichernKnopf()->click();
        ASSERT_FALSE(angeboten.isEmpty());
        EXPECT_EQ(angeboten[0], QStringLiteral("Bildschirmgröße (%1 × %2 Pixel)").arg(c->width()).arg(c->height()));
        const QImage bild = QImage(dir.filePath(QStringLiteral("schirm.png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bild.size(), c->size());
        // The curve lies where the screen shows it.
        const QImage schirm = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(schirm.size(), bild.size());
        const std::vector<bool> a = kurvenMaske(schirm), b = kurvenMaske(bild);
        int beide = 0, nurEines = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            beide += a[i] && b[i];
            nurEines += a[i] != b[i];
        }
        EXPECT_GT(beide, 1000) << schritt;
        EXPECT_LT(nurEines * 20, beide) << schritt;
    }
}

TEST_F(GrafikFensterTest, BackHidesAndQuitAsksFirst) {
    GrafikFenster g(r);
    int beenden = 0;
    QObject::connect(&g, &GrafikFenster::beendenGewuenscht, [&] { ++beenden; });
    g.show();
    g.BackK()->click();
    EXPECT_FALSE(g.isVisible());
    antwort = false;
    g.QuitK()->click();
    ASSERT_EQ(fragen.size(), 1U);
    EXPECT_EQ(fragen[0].message, QStringLiteral("Beim Beenden gehen alle Daten verloren.") + QChar(12) +
                                     QStringLiteral(" Wirklich Beenden?"));
    EXPECT_EQ(fragen[0].action, QStringLiteral("Ja, Programm Beendenl"));
    EXPECT_EQ(fragen[0].cancel, QStringLiteral("Im Programm bleiben"));
    EXPECT_EQ(beenden, 0);
    antwort = true;
    g.QuitK()->click();
    EXPECT_EQ(beenden, 1);
}

// The projector zoom of the main window reaches the sketch's labels through the connections of
// app/, its keys work in the sketch window too, and the large labels keep clear of each other and
// of the numbers. Saved and copied pictures keep the basic size.
TEST_F(GrafikFensterTest, ProjectorZoomOfTheMainWindowEnlargesTheLabels) {
    QSettings().clear();
    antwort = true;
    HauptFenster haupt;
    haupt.EingabeF()->setText(QStringLiteral("x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12"));
    haupt.Startknopf()->click();
    ASSERT_TRUE(haupt.ergebnis().skizze.has_value());
    GrafikFenster g(haupt.ergebnis());
    verbinden(haupt, g);
    g.show();
    g.KoordinatenBox()->click();
    SkizzenFlaeche* c = g.GraphCansas();
    const Schriftzoom& zoom = haupt.schriftzoom();
    const double grundPixel = SketchOptionen{}.schriftPixel;

    // The tallest text of the picture, and every text inside it and clear of all others. At the
    // largest zoom the crowded labels of example 6 may push every number off one axis.
    auto texteHoehe = [c](bool beideAchsen = true) {
        c->grab();
        const SketchLayout& lay = c->layout();
        std::vector<SketchText> alle = lay.xZahlen;
        alle.insert(alle.end(), lay.yZahlen.begin(), lay.yZahlen.end());
        alle.insert(alle.end(), lay.punktNamen.begin(), lay.punktNamen.end());
        EXPECT_EQ(lay.punktNamen.size(), lay.punktOrte.size());
        EXPECT_FALSE(lay.xZahlen.empty() && lay.yZahlen.empty());
        if (beideAchsen) {
            EXPECT_FALSE(lay.xZahlen.empty());
            EXPECT_FALSE(lay.yZahlen.empty());
        }
        double hoehe = 0;
        for (std::size_t i = 0; i < alle.size(); ++i) {
            EXPECT_TRUE(QRectF(c->rect()).contains(alle[i].rahmen)) << alle[i].text.toStdString();
            for (std::size_t j = i + 1; j < alle.size(); ++j)
                EXPECT_FALSE(alle[i].rahmen.intersects(alle[j].rahmen))
                    << alle[i].text.toStdString() << " / " << alle[j].text.toStdString();
            hoehe = std::max(hoehe, alle[i].rahmen.height());
        }
        return hoehe;
    };
    EXPECT_EQ(c->optionen().schriftPixel, grundPixel);
    const double vorher = texteHoehe();
    g.KopierenKnopf()->click();
    const QImage grundBild = QGuiApplication::clipboard()->image();

    for (int i = 0; i < 30; ++i) haupt.GroesserAktion()->trigger();
    ASSERT_EQ(zoom.groesse(), Schriftzoom::kGroesste);
    // In proportion to the report font, but never beyond the zoom's 40 pt (at 96 pixels per inch).
    EXPECT_DOUBLE_EQ(c->optionen().schriftPixel,
                     std::min(grundPixel * zoom.groesse() / zoom.grundgroesse(), 40 * 96 / 72.0));
    {
        SCOPED_TRACE("largest zoom");
        EXPECT_GT(texteHoehe(false), 3 * vorher);
    }
    g.KopierenKnopf()->click();
    EXPECT_TRUE(fastGleich(QGuiApplication::clipboard()->image(), grundBild));

    // Ctrl+− and Ctrl+0 pressed in the sketch window change the program's zoom, not the view.
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    c->setFocus();
    const quadrova::SketchView ansicht = c->ansicht();
    QTest::keySequence(c, QKeySequence(QKeySequence::ZoomOut));
    EXPECT_EQ(zoom.groesse(), 36);
    EXPECT_TRUE(gleich(c->ansicht(), ansicht));
    QTest::keySequence(c, QKeySequence(QStringLiteral("Ctrl+0")));
    EXPECT_EQ(zoom.groesse(), zoom.grundgroesse());
    EXPECT_EQ(c->optionen().schriftPixel, grundPixel);
    EXPECT_DOUBLE_EQ(texteHoehe(), vorher);
    QSettings().clear();
}

// The program's own instances: the sketch opens only after a completed analysis, follows every
// new analysis while open, and is emptied when a run leaves nothing to draw.
TEST_F(GrafikFensterTest, ProgramSketchFollowsEveryAnalysisOfTheMainWindow) {
    HauptFenster& haupt = hauptFenster();
    GrafikFenster& skizze = grafikFenster();
    haupt.EingabeF()->setText(QStringLiteral("x^11"));
    haupt.Startknopf()->click();
    ASSERT_FALSE(haupt.ergebnis().skizze.has_value());
    meldungen.clear();
    haupt.ZeichneKnopf()->click();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Erst Kurve untersuchen")});
    EXPECT_FALSE(skizze.isVisible());

    haupt.EingabeF()->setText(QStringLiteral("x^3-6x^2"));
    haupt.Startknopf()->click();
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    leertaste = true;
    QApplication::sendEvent(haupt.ZeichneKnopf(), &fokus);
    EXPECT_FALSE(skizze.isVisible()); // the space-bar path draws without showing the window
    haupt.ZeichneKnopf()->click();
    ASSERT_TRUE(skizze.isVisible());
    EXPECT_EQ(skizze.windowTitle(), QStringLiteral("Kurvenskizze: f(x) = x^3 - 6x^2"));
    EXPECT_GT(blauePixel(skizze.GraphCansas()->grab().toImage()), 500);

    // A new analysis while the sketch is open: new title, new curve, the initial view again.
    skizze.GraphCansas()->zoomen(3, QPointF(10, 10));
    haupt.EingabeF()->setText(QStringLiteral("x^3"));
    haupt.Startknopf()->click();
    EXPECT_EQ(skizze.windowTitle(), QStringLiteral("Kurvenskizze: f(x) = x^3"));
    EXPECT_EQ(punktNamen(skizze.GraphCansas()), QStringList{QStringLiteral("S = N")});
    EXPECT_TRUE(skizze.GraphCansas()->amStart());

    // A run that ends at the input leaves nothing to draw: the old curve must not stay.
    haupt.EingabeF()->setText(QStringLiteral("x^11"));
    haupt.Startknopf()->click();
    EXPECT_EQ(skizze.windowTitle(), QStringLiteral("Kurvenskizze"));
    EXPECT_EQ(blauePixel(skizze.GraphCansas()->grab().toImage()), 0);
    EXPECT_FALSE(skizze.SpeichernKnopf()->isEnabled());
    EXPECT_TRUE(skizze.AnsichtText()->text().startsWith(QStringLiteral("Noch keine Kurve")));
    skizze.ErweitertKnopf()->setChecked(true);
    skizze.hide();
    leertaste = false;
}

} // namespace
