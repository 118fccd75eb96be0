// The switches beside the report and "Neu" driven through the real controls: "Tangenten und
// Flächen" changes a shown report at once and is remembered like the exact supplement; "Neu"
// leaves nothing of the old term behind, neither for the sketch nor for the switches.
#include "app/main_window.h"
#include "app/window_access.h"
#include "sketch/sketch_window.h"
#include "tests/widgets/dialog_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <memory>

namespace {

const QString kTangenten = QStringLiteral("Gleichungen der in den kritischen Punkten angelegten Tangenten");
const QString kKopf = QStringLiteral("Untersuchung der Funktion f mit f(x) = ");

QSettings einstellungen() {
    return QSettings(QStringLiteral("Quadrova"), QStringLiteral("Quadrova"));
}

class SchalterTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        einstellungen().clear();
        w = std::make_unique<HauptFenster>();
    }
    void TearDown() override {
        w.reset();
        einstellungen().clear();
        DialogFixture::TearDown();
    }
    QString ausgabe() const { return w->AusgabeF()->toPlainText(); }
    void untersuche(const QString& term) {
        w->EingabeF()->setText(term);
        w->Startknopf()->click();
    }
    std::unique_ptr<HauptFenster> w;
};

// The report on the screen follows the switch both ways, made again for the term it belongs to
// even when the field has been edited since; the classic parts stay as they were.
TEST_F(SchalterTest, ExtrasSwitchRedrawsTheShownReportAtOnce) {
    untersuche(QStringLiteral("x^3-6x^2"));
    const QString ohne = ausgabe();
    ASSERT_TRUE(ohne.startsWith(kKopf));
    ASSERT_FALSE(ohne.contains(kTangenten));
    const QString feld = w->EingabeF()->text();

    w->EingabeF()->setText(QStringLiteral("x^5 - 32")); // typed, not yet analysed
    int laeufe = 0;
    QObject::connect(w.get(), &HauptFenster::analyseBeendet, [&laeufe] { ++laeufe; });
    w->ExtrasBox()->click();
    const QString mit = ausgabe();
    EXPECT_TRUE(mit.contains(kTangenten)) << mit.left(300).toStdString();
    EXPECT_TRUE(mit.startsWith(ohne.left(ohne.indexOf(QChar('\n')))));
    EXPECT_EQ(w->EingabeF()->text(), feld);
    EXPECT_EQ(laeufe, 1); // the sketch hears of the new report as well

    w->ExtrasBox()->click();
    EXPECT_EQ(ausgabe(), ohne);
    EXPECT_EQ(laeufe, 2);

    // With the exact supplement on, the redrawn report keeps it.
    w->ExaktKasten()->click();
    const QString ergaenzt = ausgabe();
    ASSERT_GT(ergaenzt.size(), ohne.size());
    w->ExtrasBox()->click();
    EXPECT_TRUE(ausgabe().contains(kTangenten));
    EXPECT_TRUE(ausgabe().endsWith(ergaenzt.mid(ohne.size())));
    EXPECT_TRUE(meldungen.isEmpty());
}

// Without a report there is nothing to redraw: after "Neu", after a rejected term, before any run.
TEST_F(SchalterTest, ExtrasSwitchWithoutAReportRunsNothing) {
    int laeufe = 0;
    QObject::connect(w.get(), &HauptFenster::analyseBeendet, [&laeufe] { ++laeufe; });
    w->ExtrasBox()->click();
    EXPECT_EQ(laeufe, 0);

    untersuche(QStringLiteral("x^3-6x^2"));
    w->NeuKnopf()->click();
    laeufe = 0;
    w->ExtrasBox()->click();
    w->ExtrasBox()->click();
    EXPECT_EQ(laeufe, 0);
    EXPECT_TRUE(ausgabe().isEmpty());
    EXPECT_TRUE(w->EingabeF()->text().isEmpty());

    untersuche(QStringLiteral("x"));
    ASSERT_EQ(meldungen.size(), 1);
    laeufe = 0;
    w->ExtrasBox()->click();
    EXPECT_EQ(laeufe, 0);
    EXPECT_EQ(meldungen.size(), 1);
}

// After "Neu" the sketch has no curve: the button refuses, and a sketch window already open
// forgets the old term at once.
TEST_F(SchalterTest, NeuClearsTheOldTermFromTheSketch) {
    GrafikFenster skizze(w->ergebnis());
    verbinden(*w, skizze);
    untersuche(QStringLiteral("x^3-6x^2"));
    ASSERT_TRUE(w->skizzeBereit());
    ASSERT_TRUE(skizze.windowTitle().contains(QStringLiteral("x")));
    ASSERT_TRUE(skizze.SpeichernKnopf()->isEnabled());
    int gewuenscht = 0;
    QObject::connect(w.get(), &HauptFenster::skizzeGewuenscht, [&gewuenscht] { ++gewuenscht; });

    w->NeuKnopf()->click();
    EXPECT_FALSE(w->skizzeBereit());
    EXPECT_EQ(skizze.windowTitle(), QStringLiteral("Kurvenskizze"));
    EXPECT_FALSE(skizze.SpeichernKnopf()->isEnabled());
    w->ZeichneKnopf()->click();
    EXPECT_EQ(gewuenscht, 0);
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Erst Kurve untersuchen")});

    // The next term draws again.
    untersuche(QStringLiteral("x^3-3x"));
    w->ZeichneKnopf()->click();
    EXPECT_EQ(gewuenscht, 1);
    EXPECT_TRUE(skizze.windowTitle().startsWith(QStringLiteral("Kurvenskizze: f(x) = ")));
}

// Both report switches outlive the window (the next program start), each on its own, and go back
// off the same way; the extras' label follows the remembered switch.
TEST_F(SchalterTest, BothReportSwitchesAreRemembered) {
    struct Fall {
        const char* name;
        QCheckBox* (HauptFenster::*kasten)() const;
    };
    const Fall faelle[] = {{"Tangenten und Flächen", &HauptFenster::ExtrasBox},
                           {"Exakte Werte und Eigenschaften anhängen", &HauptFenster::ExaktKasten}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        einstellungen().clear();
        w = std::make_unique<HauptFenster>();
        EXPECT_EQ(((*w).*f.kasten)()->text(), QString::fromUtf8(f.name));
        EXPECT_FALSE(w->ExtrasBox()->isChecked());
        EXPECT_FALSE(w->ExaktKasten()->isChecked());
        ((*w).*f.kasten)()->click();

        w = std::make_unique<HauptFenster>();
        EXPECT_TRUE(((*w).*f.kasten)()->isChecked());
        const bool extras = f.kasten == &HauptFenster::ExtrasBox;
        EXPECT_EQ(w->ExtrasBox()->isChecked(), extras);
        EXPECT_EQ(w->ExaktKasten()->isChecked(), !extras);
        EXPECT_EQ(w->extrasAktiviert(), extras);
        EXPECT_EQ(w->ExtraT()->isVisibleTo(w.get()), extras);
        untersuche(QStringLiteral("x^3-6x^2"));
        EXPECT_EQ(ausgabe().contains(kTangenten), extras);

        ((*w).*f.kasten)()->click();
        w = std::make_unique<HauptFenster>();
        EXPECT_FALSE(((*w).*f.kasten)()->isChecked());
        EXPECT_FALSE(w->extrasAktiviert());
    }

    // The hidden activation switches the extras on for this run only.
    modifikatoren = Qt::AltModifier;
    w->NeuKnopf()->click();
    ASSERT_TRUE(w->ExtrasBox()->isChecked());
    w = std::make_unique<HauptFenster>();
    EXPECT_FALSE(w->ExtrasBox()->isChecked());
}

} // namespace
