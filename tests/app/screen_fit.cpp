// The main window on one school screen, named by the environment: QUADROVA_BILDSCHIRM is its size
// in logical pixels (WIDTHxHEIGHT), QT_SCALE_FACTOR the scaling, the offscreen platform's
// configuration the screen in device pixels. The window opens at its own size where that fits and
// maximised otherwise; every button and switch then lies inside the screen, is enabled as before,
// is shown at least at its minimum size and covers no other. The secondary windows fit as well.
#include "app/main_window.h"
#include "equation_solver/equation_solver_window.h"
#include "interpolation/interpolation_window.h"
#include "sketch/sketch_window.h"
#include "standard_task/standard_task_window.h"
#include "steckbrief/steckbrief_window.h"
#include "app/window_access.h"
#include "tests/widgets/dialog_fixture.h"
#include "tests/support/private_settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdlib>

namespace {

QSize verlangteGroesse() {
    const QList<QByteArray> teile = qgetenv("QUADROVA_BILDSCHIRM").split('x');
    if (teile.size() != 2) return {};
    return {teile[0].toInt(), teile[1].toInt()};
}

class BildschirmTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        verbinden(w);
        w.oeffnen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
    }

    // Every button and switch the user can see now.
    QList<QAbstractButton*> sichtbareKnoepfe() const {
        QList<QAbstractButton*> knoepfe;
        for (auto* k : w.centralWidget()->findChildren<QAbstractButton*>())
            if (k->isVisibleTo(&w)) knoepfe << k;
        return knoepfe;
    }

    void allesErreichbar() {
        QApplication::processEvents();
        const QRect bildschirm = w.screen()->availableGeometry();
        const QList<QAbstractButton*> knoepfe = sichtbareKnoepfe();
        EXPECT_GE(knoepfe.size(), 19);
        for (QAbstractButton* k : knoepfe) {
            SCOPED_TRACE(k->text().toStdString());
            const QRect ort(k->mapToGlobal(QPoint(0, 0)), k->size());
            EXPECT_TRUE(bildschirm.contains(ort)) << ort.x() << "," << ort.y() << " " << ort.width() << "x"
                                                  << ort.height();
            EXPECT_TRUE(w.centralWidget()->rect().contains(k->geometry()));
            EXPECT_TRUE(k->isEnabled());
            // The caption is not cut (the example buttons are deliberately narrower than the
            // style's usual minimum, so the text itself is measured).
            const int text = k->fontMetrics().horizontalAdvance(k->text());
            EXPECT_GE(k->width(), qobject_cast<QPushButton*>(k) != nullptr ? text + 4 : k->sizeHint().width());
            EXPECT_GE(k->height(), k->minimumSizeHint().height());
            for (QAbstractButton* anderer : knoepfe) {
                if (anderer != k) {
                    EXPECT_FALSE(k->geometry().intersects(anderer->geometry())) << anderer->text().toStdString();
                }
            }
        }
        // The report area keeps room for a few lines of text.
        const QPlainTextEdit* bericht = w.AusgabeF();
        EXPECT_GE(bericht->height(), 4 * bericht->fontMetrics().lineSpacing());
        EXPECT_TRUE(bildschirm.contains(QRect(bericht->mapToGlobal(QPoint(0, 0)), bericht->size())));
    }

    HauptFenster w;
};

TEST_F(BildschirmTest, ScreenIsTheOneNamed) {
    const QSize verlangt = verlangteGroesse();
    ASSERT_TRUE(verlangt.isValid()) << "QUADROVA_BILDSCHIRM=WIDTHxHEIGHT is missing";
    EXPECT_EQ(w.screen()->availableGeometry().size(), verlangt);
}

TEST_F(BildschirmTest, OpensAtItsOwnSizeOrMaximised) {
    const QSize frei = w.screen()->availableGeometry().size();
    const bool passt = frei.width() >= HauptFenster::kBreite && frei.height() >= HauptFenster::kHoehe + 60;
    EXPECT_EQ(w.isMaximized(), !passt);
    if (passt) {
        EXPECT_EQ(w.centralWidget()->size(), QSize(HauptFenster::kBreite, HauptFenster::kHoehe));
    } else { // up to a pixel lost in rounding at fractional scale factors
        EXPECT_LE(std::abs(w.frameGeometry().width() - frei.width()), 1);
        EXPECT_LE(std::abs(w.frameGeometry().height() - frei.height()), 1);
    }
}

TEST_F(BildschirmTest, EveryButtonIsInsideTheScreenAndUsable) {
    allesErreichbar();
    // With the hidden activation the button "A1" joins the lower row.
    modifikatoren = Qt::AltModifier;
    w.NeuKnopf()->click();
    ASSERT_FALSE(w.AufgB1()->isHidden());
    allesErreichbar();
}

// The smallest window the layout allows still shows everything.
TEST_F(BildschirmTest, SmallestWindowStillShowsEverything) {
    w.showNormal();
    w.resize(w.minimumSizeHint());
    allesErreichbar();
}

// The secondary windows open at their own size where it fits, can be made as small as their
// layouts allow, and keep every button usable there.
TEST_F(BildschirmTest, SecondaryWindowsFitTheScreenAndKeepTheirButtons) {
    const QRect bildschirm = w.screen()->availableGeometry();
    QWidget* fenster[] = {&intFenster(), &gleichungsF(), &aufgF(), &grafikFenster(), &steckbriefFenster()};
    for (QWidget* f : fenster) {
        SCOPED_TRACE(f->windowTitle().toStdString());
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        EXPECT_LE(f->minimumSizeHint().width(), bildschirm.width());
        EXPECT_LE(f->minimumSizeHint().height(), bildschirm.height());
        f->resize(f->minimumSizeHint());
        QApplication::processEvents();
        for (auto* k : f->findChildren<QAbstractButton*>()) {
            if (!k->isVisibleTo(f)) continue;
            SCOPED_TRACE(k->text().toStdString());
            EXPECT_TRUE(f->rect().contains(k->geometry()));
            EXPECT_GE(k->width(), k->fontMetrics().horizontalAdvance(k->text()) + 4);
            EXPECT_GE(k->height(), k->minimumSizeHint().height());
        }
        f->hide();
    }
}

// Opened through the main window, every secondary window lies inside the free area, whatever size
// it would like, with every button inside it.
TEST_F(BildschirmTest, WindowsOpenedByTheProgramFitTheScreen) {
    const QSize frei = w.screen()->availableGeometry().size();
    antwort = true;
    w.BeispileKnopf(1)->click();
    ASSERT_TRUE(w.skizzeBereit());
    w.ZeichneKnopf()->click();
    w.interpolB()->click();
    w.interpolB1()->click();
    w.StandardaufgabeAktion()->trigger();
    w.SteckbriefKnopf()->click();
    QWidget* fenster[] = {&grafikFenster(), &intFenster(), &gleichungsF(), &aufgF(), &steckbriefFenster()};
    for (QWidget* f : fenster) {
        SCOPED_TRACE(f->windowTitle().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        QApplication::processEvents();
        EXPECT_LE(f->width(), frei.width());
        EXPECT_LE(f->height(), frei.height());
        for (auto* k : f->findChildren<QAbstractButton*>()) {
            if (k->isVisibleTo(f)) {
                EXPECT_TRUE(f->rect().contains(QRect(k->mapTo(f, QPoint(0, 0)), k->size())))
                    << k->text().toStdString();
            }
        }
        f->hide();
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const quadrova::testing::EigeneEinstellungen einstellungen; // never the user's settings
    if (!einstellungen.gueltig()) return 2;
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
