// The window "Interpolationspolynom" under the offscreen platform: its controls, the count field,
// both compute buttons, the stretch display, the export into the main window's analysis and the
// close dialog.
#include "interpolation/interpolation_window.h"

#include "app/main_window.h"
#include "app/window_access.h"
#include "interpolation_test_points.h"
#include "tests/widgets/dialog_fixture.h"
#include "core/number_text.h"
#include "tests/support/typed_numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <random>

namespace {

using quadrova::interpolation::testing::Punkt;
using quadrova::interpolation::testing::punkteVon;

// Fixture around one IntFenster linked to the fixture's main window, so export can reach that
// window's input field. Through DialogFixture, meldungen collects the messages shown, fragen the
// questions asked, and antwort sets the reply.
class IntFensterTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        verbinden(hauptFenster(), w);
        w.show();
    }

    // Sets the count text first, then fills every one of the kFelder columns. Columns beyond the
    // points are emptied, so texts from an earlier case cannot remain.
    void punkte(const std::vector<Punkt>& p) {
        w.sstellen()->setText(QString::number(p.size()));
        for (int i = 0; i < IntFenster::kFelder; ++i) {
            const bool belegt = static_cast<std::size_t>(i) < p.size();
            w.xF(i)->setText(belegt ? QString::fromStdString(p[static_cast<std::size_t>(i)].x) : QString());
            w.yF(i)->setText(belegt ? QString::fromStdString(p[static_cast<std::size_t>(i)].y) : QString());
        }
    }

    // isHidden reads the widget's own flag. isVisible would be false for every child once the
    // window hides, as it does after export.
    static bool sichtbar(const QWidget* c) { return !c->isHidden(); }

    // The first texts.size() coefficient fields and their x^k captions must be shown with those
    // texts, and every higher one hidden.
    void erwarteKoeffizienten(const std::vector<QString>& texte) {
        for (int k = 0; k < IntFenster::kFelder; ++k) {
            SCOPED_TRACE(k);
            const bool gezeigt = static_cast<std::size_t>(k) < texte.size();
            EXPECT_EQ(sichtbar(w.KF(k)), gezeigt);
            EXPECT_EQ(sichtbar(w.xS(k)), gezeigt);
            if (gezeigt) {
                EXPECT_EQ(w.KF(k)->text(), texte[static_cast<std::size_t>(k)]);
            }
        }
    }

    // Exports and returns every text the main window's input field received on the way.
    QStringList exportiere() {
        // Only the first text received is the raw export. The main window later rewrites its
        // field, as " x^3" in the cube test shows.
        QStringList eingaben;
        // The connection ends when empfaenger is destroyed on return, so the lambda never touches
        // eingaben afterwards.
        QObject empfaenger;
        QObject::connect(hauptFenster().EingabeF(), &QLineEdit::textChanged, &empfaenger,
                         [&eingaben](const QString& t) { eingaben << t; });
        w.ExportB()->click();
        return eingaben;
    }

    IntFenster w;
};

// y = x^3 at the abscissas 0 to 3.
const std::vector<Punkt> kWuerfel{{"0", "0"}, {"1", "1"}, {"2", "8"}, {"3", "27"}};

// The start state has count 2 and x fields preset to 1 to 4, with only two columns shown. Argument
// slot 0 is read-only and shows 0, value fields 0 to 4 are read-only, and export and stretch
// display are hidden.
TEST_F(IntFensterTest, OpensWithTwoPointsAndItsInitialTexts) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Interpolationspolynom"));
    EXPECT_EQ(w.size(), QSize(754, 567));
    EXPECT_EQ(w.sstellen()->text(), QStringLiteral("2"));
    EXPECT_EQ(w.daten().n, 2);
    const QStringList startwerte{"1", "2", "3", "4"};
    for (int i = 0; i < IntFenster::kFelder; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.xF(i)->text(), i < 4 ? startwerte[i] : QString());
        EXPECT_TRUE(w.yF(i)->text().isEmpty());
        EXPECT_EQ(sichtbar(w.xF(i)), i < 2);
        EXPECT_EQ(sichtbar(w.yF(i)), i < 2);
        EXPECT_EQ(w.argumentF(i)->isReadOnly(), i == 0);
        EXPECT_EQ(w.wertF(i)->isReadOnly(), i < 5);
        EXPECT_TRUE(w.KF(i)->isReadOnly());
        EXPECT_EQ(w.xS(i)->text(), QStringLiteral("x^%1").arg(i));
    }
    EXPECT_EQ(w.argumentF(0)->text(), QStringLiteral("0"));
    EXPECT_FALSE(sichtbar(w.Streckanzeige()));
    EXPECT_FALSE(sichtbar(w.ExportB()));
    EXPECT_EQ(w.PushButton1()->text(), QStringLiteral("Berechnen"));
    EXPECT_EQ(w.PushButton2()->text(), QStringLiteral("Berechnen und ggf. Strecken"));
    EXPECT_EQ(w.ExportB()->text(), QStringLiteral("Kurvenuntersuchung"));
    EXPECT_EQ(w.BevelButton3()->text(), QStringLiteral("Fenster schließen"));
    EXPECT_TRUE(w.BevelButton3()->font().bold());
    EXPECT_TRUE(w.ExportB()->font().bold());
}

// Cases run in order, and a text that is no whole count keeps the previous case's n. "abc" keeps 0
// from "-5", and both "4,5" and "" keep 4. Counts above 10 are rewritten to "10" in the field. At
// least two columns are always shown.
TEST_F(IntFensterTest, CountFieldShowsThePointColumns) {
    struct Fall {
        QString text;
        QString danach;
        int n;
    };
    // A text that is no whole count (yet) leaves the columns as they were.
    const Fall faelle[] = {{"12", "10", 10},   {"3", "3", 3},    {"-5", "-5", 0}, {"abc", "abc", 0},
                           {"1000", "10", 10}, {"10", "10", 10}, {"0", "0", 0},   {"4", "4", 4},
                           {"4,5", "4,5", 4},  {"", "", 4},      {"−1", "−1", 0}, {"6,0", "6,0", 6}};
    // Column 6 gets a text before the count passes through 0, to check that hidden columns keep
    // it.
    w.xF(5)->setText("6");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        w.sstellen()->setText(f.text);
        EXPECT_EQ(w.sstellen()->text(), f.danach);
        EXPECT_EQ(w.daten().n, f.n);
        for (int k = 0; k < IntFenster::kFelder; ++k) {
            EXPECT_EQ(sichtbar(w.xF(k)), k < 2 || k < f.n) << k;
            EXPECT_EQ(sichtbar(w.yF(k)), k < 2 || k < f.n) << k;
        }
    }
    EXPECT_EQ(w.xF(5)->text(), QStringLiteral("6")); // hidden columns keep their texts
    // Typed key by key: "1" and then "12", which is corrected at once.
    w.sstellen()->clear();
    w.sstellen()->setFocus();
    // The keys arrive as "1" then "12", and "12" is rewritten to "10" at once.
    tippe(w.sstellen(), "12");
    EXPECT_EQ(w.sstellen()->text(), QStringLiteral("10"));
}

// The caption above the coefficient fields ends in a line break. It has to show its text line
// exactly as a one-line caption would, not centred with the empty second line and cut off.
TEST_F(IntFensterTest, CoefficientCaptionIsNotCutOff) {
    // The labels are compared pixel by pixel at the same size.
    QLabel* beschriftung = w.StaticText3();
    EXPECT_EQ(beschriftung->text(), QStringLiteral("Koeffizienten des Interpolationspolynoms\n"));
    QLabel einzeilig(QStringLiteral("Koeffizienten des Interpolationspolynoms"), &w);
    einzeilig.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    einzeilig.resize(beschriftung->size());
    EXPECT_EQ(beschriftung->grab().toImage(), einzeilig.grab().toImage());
}

// Without stretching, export is never offered. Slot 0 shows p(0) = 0 for the cube.
TEST_F(IntFensterTest, ComputeShowsCoefficientsAndHidesLeadingZeros) {
    punkte(kWuerfel);
    w.PushButton1()->click();
    erwarteKoeffizienten({"0", "0", "0", "1"});
    EXPECT_FALSE(sichtbar(w.ExportB()));
    EXPECT_FALSE(sichtbar(w.Streckanzeige()));
    EXPECT_EQ(w.wertF(0)->text(), QStringLiteral("0"));

    // A later run with a higher degree shows the fields again.
    punkte(punkteVon({1, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 0, -4, 10));
    w.PushButton1()->click();
    erwarteKoeffizienten({"1", "0", "0", "0", "0", "0", "0", "0", "0", "2"});
    // A single point after the degree-9 run hides every field but the constant.
    punkte({{"5", "7"}});
    w.PushButton1()->click();
    erwarteKoeffizienten({"7"});
}

// The cube needs factor 1, so the stretch display stays hidden, and degree 3 allows export. The
// export text lists every coefficient from x^5 down. The window then hides itself without any
// message.
TEST_F(IntFensterTest, StretchedCubeIsExportedAndAnalysed) {
    punkte(kWuerfel);
    w.PushButton2()->click();
    erwarteKoeffizienten({"0", "0", "0", "1"});
    EXPECT_FALSE(sichtbar(w.Streckanzeige()));
    ASSERT_TRUE(sichtbar(w.ExportB()));

    const QStringList eingaben = exportiere();
    ASSERT_FALSE(eingaben.isEmpty());
    EXPECT_EQ(eingaben.first(), QStringLiteral("+0x^5+0x^4+1x^3+0x^2+0x+0"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(sichtbar(w.ExportB()));
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(hauptFenster().EingabeF()->text(), QStringLiteral(" x^3"));
    EXPECT_TRUE(hauptFenster().AusgabeF()->toPlainText().startsWith(
        QStringLiteral("Untersuchung der Funktion f mit f(x) =  x^3 mit schulüblichen Mitteln.")));
}

// Through (0,0), (1,1) and (2,3), p = x/2 + x²/2; stretched by 2 it becomes x + x², shown as 0, 1,
// 1. Degree 2 gets no export. Through (0,0), (1,2) and (2,6) the coefficients are already whole,
// so the factor is 1 and not shown.
TEST_F(IntFensterTest, StretchFactorIsShownOnlyWhenItIsNotOne) {
    punkte({{"0", "0"}, {"1", "1"}, {"2", "3"}});
    w.PushButton2()->click();
    erwarteKoeffizienten({"0", "1", "1"});
    EXPECT_TRUE(sichtbar(w.Streckanzeige()));
    EXPECT_EQ(w.Streckanzeige()->text(), QStringLiteral("Streckfaktor = 2"));
    EXPECT_FALSE(sichtbar(w.ExportB())); // degree 2

    punkte({{"0", "0"}, {"1", "2"}, {"2", "6"}});
    w.PushButton2()->click();
    erwarteKoeffizienten({"0", "1", "1"});
    EXPECT_FALSE(sichtbar(w.Streckanzeige()));

    // Without stretching the same points show the halves.
    punkte({{"0", "0"}, {"1", "1"}, {"2", "3"}});
    w.PushButton1()->click();
    erwarteKoeffizienten({"0", "0.5", "0.5"});
    EXPECT_FALSE(sichtbar(w.Streckanzeige()));
}

// A stretched coefficient of 9998 is offered and 9999 is not. Degree 5 is offered and degree 6 is
// not. "Berechnen" alone never offers export.
TEST_F(IntFensterTest, ExportOfferedOnlyBelow9999AndForDegreeThreeToFive) {
    struct Fall {
        const char* name;
        std::vector<Punkt> punkte;
        bool angeboten;
    };
    const std::vector<Fall> faelle = {
        {"9998 x^3", punkteVon({0, 0, 0, 9998}, 0, 0, 4), true},
        {"9999 x^3", punkteVon({0, 0, 0, 9999}, 0, 0, 4), false},
        {"x^5 + x", punkteVon({0, 1, 0, 0, 0, 1}, 0, 0, 6), true},
        {"degree 6", punkteVon({0, 0, 0, 0, 0, 0, 1}, 0, -3, 7), false},
        {"not stretched", kWuerfel, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        punkte(f.punkte);
        (std::string(f.name) == "not stretched" ? w.PushButton1() : w.PushButton2())->click();
        EXPECT_EQ(sichtbar(w.ExportB()), f.angeboten);
    }
}

// kopf is how the analysis heading starts. Worked check for the second case: x = 0,5 gives 0.125/8
// + 0.125 = 0.140625.
TEST_F(IntFensterTest, QuinticAndHalfAbscissasReachTheAnalysis) {
    struct Fall {
        std::vector<Punkt> punkte;
        QString term, streck, kopf;
    };
    const Fall faelle[] = {
        {punkteVon({0, 1, 0, 0, 0, 1}, 0, 0, 6), "+1x^5+0x^4+0x^3+0x^2+1x+0", "", " x^5 + x mit"},
        // p = x^3/8 + x/4 through abscissas that are not whole, typed with decimal commas.
        {{{"0,5", "0,140625"}, {"1,5", "0,796875"}, {"2,5", "2,578125"}, {"3,5", "6,234375"}},
         "+0x^5+0x^4+1x^3+0x^2+2x+0",
         "Streckfaktor = 8",
         " x^3 + 2x mit"},
        // Eight whole abscissas, p = x^5/4 + x/5.
        {punkteVon({0, 20, 0, 0, 0, 25}, 2, -3, 8), "+5x^5+0x^4+0x^3+0x^2+4x+0", "Streckfaktor = 20",
         " 5x^5 + 4x mit"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term.toStdString());
        // Export hides the window, so each round shows it again.
        w.show();
        punkte(f.punkte);
        w.PushButton2()->click();
        EXPECT_EQ(w.Streckanzeige()->isHidden(), f.streck.isEmpty());
        if (!f.streck.isEmpty()) {
            EXPECT_EQ(w.Streckanzeige()->text(), f.streck);
        }
        ASSERT_TRUE(sichtbar(w.ExportB()));
        const QStringList eingaben = exportiere();
        ASSERT_FALSE(eingaben.isEmpty());
        EXPECT_EQ(eingaben.first(), f.term);
        EXPECT_TRUE(hauptFenster().AusgabeF()->toPlainText().startsWith(
            QStringLiteral("Untersuchung der Funktion f mit f(x) = ") + f.kopf));
    }
}

// A refused run shows one message and hides export and stretch display. The coefficients of the
// earlier run stay.
TEST_F(IntFensterTest, EqualAbscissasKeepThePreviousOutput) {
    punkte(kWuerfel);
    w.PushButton2()->click();
    ASSERT_TRUE(sichtbar(w.ExportB()));
    punkte({{"1", "2"}, {"1", "3"}});
    w.PushButton2()->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.first(), QStringLiteral("Die Stützstellen muessen paarweise verschieden sein "));
    EXPECT_FALSE(sichtbar(w.ExportB()));
    EXPECT_FALSE(sichtbar(w.Streckanzeige()));
    erwarteKoeffizienten({"0", "0", "0", "1"});
}

// Slot 0 ignores the typed 5 and shows p(0) = 1. An empty slot clears the old "alt". Argument 0
// shows nothing, and −1,5 gives 2·(−1.5) + 1 = −2.
TEST_F(IntFensterTest, ArgumentSlots) {
    punkte({{"0", "1"}, {"1", "3"}}); // p(x) = 2x + 1
    w.argumentF(0)->setText("5");
    w.argumentF(1)->setText("2");
    w.argumentF(2)->setText("");
    w.argumentF(3)->setText("0");
    w.argumentF(7)->setText("-1,5");
    w.wertF(2)->setText("alt");
    w.PushButton1()->click();
    EXPECT_EQ(w.wertF(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(w.wertF(1)->text(), QStringLiteral("5"));
    EXPECT_EQ(w.wertF(2)->text(), QString());
    EXPECT_EQ(w.wertF(3)->text(), QString());
    EXPECT_EQ(w.wertF(7)->text(), QStringLiteral("-2"));
}

// Every typed text in the count, a point and the evaluation row: a number is taken as typed, an
// empty point or argument field as 0 or "no value", anything else is refused by the field's name
// and the window keeps its output; every field keeps its text.
class IntFensterGetipptTest : public IntFensterTest {
protected:
    using Getippt = quadrova::testing::Getippt;

    // Argument slots from 1 up are emptied, so only the slot under test produces a value.
    void SetUp() override {
        IntFensterTest::SetUp();
        punkte({{"0", "1"}, {"1", "3"}}); // p(x) = 2x + 1
        for (int i = 1; i < IntFenster::kFelder; ++i) w.argumentF(i)->clear();
    }
    // Runs "Berechnen" with the output fields marked; true when the run was refused with the
    // sentence for this field and text, after checking that the marks stayed.
    bool abgelehnt(const std::string& feld, const quadrova::testing::GetippteZahl& g, bool ganz = false) {
        w.wertF(1)->setText("alt");
        w.KF(0)->setText("alt");
        meldungen.clear();
        w.PushButton1()->click();
        const QString satz = QString::fromStdString(feld + (ganz ? " ist keine ganze Zahl: »" : " ist keine Zahl: »") +
                                                    g.text + "«");
        if (meldungen != QStringList{satz}) return false;
        EXPECT_EQ(w.wertF(1)->text(), QStringLiteral("alt"));
        EXPECT_EQ(w.KF(0)->text(), QStringLiteral("alt"));
        return true;
    }
};

// Numbers and empty texts are accepted, and slot 1 shows 2q + 1 as a double. It shows nothing when
// the slot is empty or the argument is 0. The field keeps the text as typed either way.
TEST_F(IntFensterGetipptTest, EvaluationRow) {
    for (const auto& g : quadrova::testing::kGetippteZahlen) {
        SCOPED_TRACE(g.text);
        w.argumentF(1)->setText(QString::fromUtf8(g.text));
        if (g.art == Getippt::Zahl || g.art == Getippt::Leer) {
            EXPECT_FALSE(abgelehnt("Die Stelle des 2. Funktionswerts", g));
            EXPECT_TRUE(meldungen.isEmpty());
            // An empty slot or the argument 0 shows no value.
            const bool leer = g.art == Getippt::Leer || g.bruch() == 0;
            const QString erwartet =
                leer ? QString() : QString::fromStdString(quadrova::Str(mpq_class(2 * g.bruch() + 1).get_d()));
            EXPECT_EQ(w.wertF(1)->text(), erwartet);
        } else {
            EXPECT_TRUE(abgelehnt("Die Stelle des 2. Funktionswerts", g));
        }
        EXPECT_EQ(w.argumentF(1)->text().toStdString(), g.text);
    }
}

TEST_F(IntFensterGetipptTest, SupportPoints) {
    for (const auto& g : quadrova::testing::kGetippteZahlen) {
        SCOPED_TRACE(g.text);
        // Through (0; 1) and (X; 3) the slope is 2 / X; an empty X is 0, the same abscissa as the first.
        punkte({{"0", "1"}, {g.text, "3"}});
        if (g.art == Getippt::Zahl || g.art == Getippt::Leer) {
            const mpq_class x = g.art == Getippt::Leer ? mpq_class(0) : g.bruch();
            EXPECT_FALSE(abgelehnt("Der x-Wert des 2. Stützpunkts", g));
            if (x == 0) {
                EXPECT_EQ(meldungen, QStringList{QStringLiteral("Die Stützstellen muessen paarweise verschieden sein ")});
            } else {
                EXPECT_TRUE(meldungen.isEmpty());
                EXPECT_EQ(w.KF(1)->text().toStdString(), quadrova::Str(mpq_class(2 / x).get_d()));
            }
        } else {
            EXPECT_TRUE(abgelehnt("Der x-Wert des 2. Stützpunkts", g));
        }
        EXPECT_EQ(w.xF(1)->text().toStdString(), g.text);

        // Through (0; 1) and (1; Y) the slope is Y - 1.
        punkte({{"0", "1"}, {"1", g.text}});
        if (g.art == Getippt::Zahl || g.art == Getippt::Leer) {
            const mpq_class y = g.art == Getippt::Leer ? mpq_class(0) : g.bruch();
            EXPECT_FALSE(abgelehnt("Der y-Wert des 2. Stützpunkts", g));
            EXPECT_TRUE(meldungen.isEmpty());
            EXPECT_EQ(w.KF(1)->text().toStdString(), quadrova::Str(mpq_class(y - 1).get_d()));
        } else {
            EXPECT_TRUE(abgelehnt("Der y-Wert des 2. Stützpunkts", g));
        }
        EXPECT_EQ(w.yF(1)->text().toStdString(), g.text);
    }
}

TEST_F(IntFensterGetipptTest, CountOfPoints) {
    // Abscissas 1 to kFelder are all distinct, so any accepted count gives a valid run.
    for (int i = 0; i < IntFenster::kFelder; ++i) w.xF(i)->setText(QString::number(i + 1));
    for (const auto& g : quadrova::testing::kGetippteZahlen) {
        SCOPED_TRACE(g.text);
        // The count is reset to 3 before each text, so a refused text must leave n at 3.
        w.sstellen()->setText(QStringLiteral("3"));
        w.sstellen()->setText(QString::fromUtf8(g.text));
        if (g.art == Getippt::Zahl && g.ganz()) {
            EXPECT_FALSE(abgelehnt("Die Anzahl der Stützstellen", g));
            EXPECT_TRUE(meldungen.isEmpty());
            const mpq_class n = g.bruch();
            EXPECT_EQ(w.daten().n, n < 1 ? 0 : n > 10 ? 10 : static_cast<int>(n.get_d()));
        } else {
            // A number that is not whole gets the "keine ganze Zahl" wording; any other text gets
            // "keine Zahl".
            EXPECT_TRUE(abgelehnt("Die Anzahl der Stützstellen", g, g.art == Getippt::Zahl));
            EXPECT_EQ(w.daten().n, 3) << "the count of the last whole text stays";
        }
        EXPECT_EQ(w.sstellen()->text().toStdString(), g.text);
    }
}

// Answering no keeps the window open. Answering yes only hides it: shown again, it still has the
// coefficient 1 at x^3 and the export button.
TEST_F(IntFensterTest, CloseButtonAsksAndOnlyHides) {
    punkte(kWuerfel);
    w.PushButton2()->click();
    antwort = false;
    w.BevelButton3()->click();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].message, QStringLiteral("Wirklich dieses Fenster schließen? "));
    EXPECT_EQ(fragen[0].action, QStringLiteral("Ja, Fenster Schließen"));
    EXPECT_EQ(fragen[0].cancel, QStringLiteral("Nein, Interpolationsfenster noch offen Lassen"));
    EXPECT_TRUE(w.isVisible());

    antwort = true;
    w.BevelButton3()->click();
    EXPECT_FALSE(w.isVisible());
    w.show();
    EXPECT_EQ(w.KF(3)->text(), QStringLiteral("1"));
    EXPECT_TRUE(sichtbar(w.ExportB()));

    // The window's own close box hides the export button as well.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(sichtbar(w.ExportB()));
}

TEST_F(IntFensterTest, OpenedFromTheMainWindow) {
    // This opens the main window's own interpolation window, not w. It is hidden again at the end.
    hauptFenster().interpolB()->click();
    EXPECT_TRUE(intFenster().isVisible());
    intFenster().hide();
}

// The fixed seed 99 gives repeatable rounds. Every fourth round uses a count from −5 to 1000, the
// others runde % 12. Buttons alternate between rounds. Slot 0 is read-only and is skipped.
TEST_F(IntFensterTest, AnyTextInAnyFieldIsHandled) {
    std::mt19937 zufall(99);
    const QStringList bausteine = {"0",
                                   "1",
                                   "-2",
                                   "0,5",
                                   "1e-9",
                                   "1e9",
                                   "abc",
                                   "",
                                   " ",
                                   "--3",
                                   "+",
                                   ".",
                                   "ä",
                                   "7",
                                   "-4.75",
                                   "1000000000",
                                   "0.000000001",
                                   "99999",
                                   "12345678901234567890"};
    std::uniform_int_distribution<qsizetype> wahl(0, bausteine.size() - 1);
    std::uniform_int_distribution<int> anzahl(-5, 1000);
    for (int runde = 0; runde < 60; ++runde) {
        w.sstellen()->setText(QString::number(runde % 4 == 0 ? anzahl(zufall) : runde % 12));
        for (int i = 0; i < IntFenster::kFelder; ++i) {
            w.xF(i)->setText(bausteine[wahl(zufall)]);
            w.yF(i)->setText(bausteine[wahl(zufall)]);
            if (i > 0) w.argumentF(i)->setText(bausteine[wahl(zufall)]);
        }
        (runde % 2 == 0 ? w.PushButton1() : w.PushButton2())->click();
        EXPECT_LE(w.daten().n, 10);
        // Whenever export is offered, a stretched coefficient of x^3, x^4 or x^5 must be nonzero,
        // and all coefficients must stay below 9999 in magnitude.
        if (sichtbar(w.ExportB())) {
            const auto& p = w.daten().pkoeff;
            EXPECT_TRUE(p[3] != 0 || p[4] != 0 || p[5] != 0);
            for (auto c : p) EXPECT_LT(std::abs(c), 9999);
        }
    }
}

} // namespace
