// The main window driven through its real controls: analysis start, examples, hidden activation,
// "Neu", quitting and the window layout.
#include "app/main_window.h"
#include "app/menus.h"
#include "app/window_access.h"
#include "core/build_config.h"
#include "equation_solver/equation_solver_window.h"
#include "interpolation/interpolation_window.h"
#include "standard_task/standard_task_window.h"
#include "tests/widgets/dialog_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kKopf = QStringLiteral("Untersuchung der Funktion f mit f(x) = ");
const QString kHinweis = QStringLiteral(
    "Wegen der Unvollständigkeit der Ergebnisse erfolgt keine Beschreibung des Kurvenverlaufs.");
const QString kTangenten = QStringLiteral("Gleichungen der in den kritischen Punkten angelegten Tangenten");

// Each test gets a fresh window. Members are built before the constructor body runs, so verbinden
// receives a complete HauptFenster before any test body starts.
class HauptFensterTest : public DialogFixture {
protected:
    HauptFensterTest() { verbinden(w); }
    // The report is compared as plain text, so formatting never enters the expectations.
    QString ausgabe() const { return w.AusgabeF()->toPlainText(); }
    HauptFenster w;
};

// Return in the input field and the Start button must produce identical reports. The Neu click
// between the two runs empties the output, so the second comparison cannot pass on leftover text.
TEST_F(HauptFensterTest, TypedTermStartsWithReturnAndWithTheStartButton) {
    tippe(w.EingabeF(), QStringLiteral("x^3-6x^2"));
    // This confirms that the simulated typing reached the field before Return is relied on.
    ASSERT_EQ(w.EingabeF()->text(), QStringLiteral("x^3-6x^2"));
    taste(w.EingabeF(), Qt::Key_Return);
    const QString perReturn = ausgabe();
    EXPECT_TRUE(perReturn.startsWith(kKopf)) << perReturn.left(200).toStdString();
    EXPECT_TRUE(perReturn.contains(QStringLiteral("Menge der kritischen Stellen: ")));
    // A completed classic analysis leaves the sketch ready, and the sketch button's refusal
    // depends on this flag.
    EXPECT_TRUE(w.skizzeBereit());
    EXPECT_TRUE(meldungen.isEmpty());

    w.NeuKnopf()->click();
    EXPECT_TRUE(ausgabe().isEmpty());
    tippe(w.EingabeF(), QStringLiteral("x^3-6x^2"));
    w.Startknopf()->click();
    EXPECT_EQ(ausgabe(), perReturn);
}

// A rejection is one box: the reason as main text, the request as informative text (after the form
// feed). The input keeps its text, all of it selected and with the focus; the output is emptied.
TEST_F(HauptFensterTest, RejectionShowsTheReasonAndKeepsTheInputSelected) {
    struct Fall {
        QString eingabe, grund, bleibt;
    };
    // An empty input is rejected with "0" left in the field. "2x +1" comes back respaced as " 2x +
    // 1". The third term expands to degree 1, because (x−1)(x+2) − x² = x − 2, and it stays as
    // typed.
    const Fall faelle[] = {
        {QString(), QStringLiteral("Eingabe muss Polynom 3. bis 5. Grades sein!"), QStringLiteral("0")},
        {QStringLiteral("2x +1"), QStringLiteral("Eingabe muss Polynom 3. bis 5. Grades sein!"),
         QStringLiteral(" 2x + 1")},
        {QStringLiteral("(x-1)(x+2) - x^2"),
         QStringLiteral("Untersucht werden Polynome 2. bis 10. Grades; ausmultipliziert hat der Term den Grad 1."), {}},
    };
    w.show();
    QApplication::setActiveWindow(&w);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe.left(20).toStdString());
        meldungen.clear();
        w.AusgabeF()->setPlainText(QStringLiteral("alter Bericht"));
        w.EingabeF()->setText(f.eingabe);
        w.Startknopf()->setFocus();
        w.Startknopf()->click();
        const QString bleibt = f.bleibt.isNull() ? f.eingabe : f.bleibt;
        // The single-element list means exactly one box per rejection, since meldungen is cleared
        // at the start of each round.
        EXPECT_EQ(meldungen, QStringList{f.grund + QChar(12) + QStringLiteral("Bitte Funktionsterm korrekt eingeben")});
        EXPECT_EQ(w.EingabeF()->text(), bleibt);
        EXPECT_EQ(w.EingabeF()->selectedText(), bleibt);
        EXPECT_TRUE(w.EingabeF()->hasFocus());
        EXPECT_TRUE(ausgabe().isEmpty());
        EXPECT_FALSE(w.skizzeBereit());
    }
    // The field keeps its default maximum length. The 32767-character case in the next rejection
    // test is built to exactly this limit.
    EXPECT_EQ(w.EingabeF()->maxLength(), 32767);
}

// A textbook term beyond the classic analysis (fractions, a parabola, degree 6 to 10) shows its
// discussion with exact values; the field keeps the term as typed.
TEST_F(HauptFensterTest, TextbookTermShowsItsDiscussion) {
    for (const QString& term : {QStringLiteral("1/4x^4 - 2x^2"), QStringLiteral("x^2 - 4x + 3"),
                                QStringLiteral("(x-1)^3(x+2)^4")}) {
        SCOPED_TRACE(term.toStdString());
        meldungen.clear();
        w.EingabeF()->setText(term);
        w.Startknopf()->click();
        EXPECT_TRUE(meldungen.isEmpty());
        // Textbook discussions begin with the expansion line instead of kKopf.
        EXPECT_TRUE(ausgabe().startsWith(QStringLiteral("Ausmultipliziert: f(x) = "))) << ausgabe().left(80).toStdString();
        EXPECT_TRUE(ausgabe().contains(QStringLiteral("Vorzeichentabelle:")));
        EXPECT_EQ(w.EingabeF()->text(), term);
    }
    EXPECT_TRUE(ausgabe().contains(QStringLiteral("Nach dem Satz vom Nullprodukt")));
}

// A term in school notation that cannot be read: the reason names the place, and the field selects
// just the offending part (counted in characters: a character outside the BMP is two UTF-16 units).
TEST_F(HauptFensterTest, RejectionSelectsTheOffendingPart) {
    // markiert is the exact text the field must select after the rejection.
    struct Fall {
        QString eingabe, grund, markiert;
    };
    // Positions are one-based. "/" is the 4th character of "x^3/(x+1)". In "x² + ½ + 2x^-1" the
    // "^" is the 12th character, counting blanks. The character outside the BMP still sits at
    // Stelle 1 and is selected as a whole. For the 32767 x's, the first 11 x's already form x^11,
    // since juxtaposed x's multiply as in the examples, so that prefix alone is quoted.
    const Fall faelle[] = {
        {QStringLiteral("x^3/(x+1)"),
         QStringLiteral("Division durch einen Term mit x ist bei Polynomen nicht möglich: »/(x+1)« an Stelle 4"),
         QStringLiteral("/(x+1)")},
        {QStringLiteral("äöü€\t\\%"), QStringLiteral("Dieses Zeichen ist im Funktionsterm nicht erlaubt: »ä« an Stelle 1"),
         QStringLiteral("ä")},
        {QStringLiteral("\U0001D70B x^3 + 2y"),
         QStringLiteral("Dieses Zeichen ist im Funktionsterm nicht erlaubt: »\U0001D70B« an Stelle 1"),
         QStringLiteral("\U0001D70B")},
        {QStringLiteral("x² + ½ + 2x^-1"),
         QStringLiteral("Negative Exponenten sind bei Polynomen nicht möglich: »^-1« an Stelle 12"), QStringLiteral("^-1")},
        {QStringLiteral("x^12 + 1"), QStringLiteral("Der Grad des Terms ist größer als 10: »x^12« an Stelle 1"),
         QStringLiteral("x^12")},
        {QString(32767, QChar('x')), QStringLiteral("Der Grad des Terms ist größer als 10: »xxxxxxxxxxx« an Stelle 1"),
         QString(11, QChar('x'))},
    };
    w.show();
    QApplication::setActiveWindow(&w);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe.left(20).toStdString());
        meldungen.clear();
        w.EingabeF()->setText(f.eingabe);
        w.Startknopf()->setFocus();
        w.Startknopf()->click();
        EXPECT_EQ(meldungen, QStringList{f.grund + QChar(12) + QStringLiteral("Bitte Funktionsterm korrekt eingeben")});
        // A rejection in school notation leaves the typed text untouched, unlike the rewritten "
        // 2x + 1" above.
        EXPECT_EQ(w.EingabeF()->text(), f.eingabe);
        EXPECT_EQ(w.EingabeF()->selectedText(), f.markiert);
        EXPECT_TRUE(w.EingabeF()->hasFocus());
        EXPECT_TRUE(ausgabe().isEmpty());
    }
}

// A textbook term the classic reader refuses: the report of its expansion after the line that
// names it; the field keeps the term as typed.
TEST_F(HauptFensterTest, TextbookTermShowsTheReportOfItsExpansion) {
    tippe(w.EingabeF(), QStringLiteral("x^3-3x^2+4"));
    w.Startknopf()->click();
    // The classic report of the already-expanded polynomial is captured first, to serve as the
    // expected tail below.
    const QString klassisch = ausgabe();
    ASSERT_TRUE(klassisch.startsWith(kKopf));
    // The term is typed with a leading "f(x) = ", a typographic minus and a superscript two.
    const QString term = QStringLiteral("f(x) = (x − 2)²(x + 1)");
    w.EingabeF()->setText(term);
    w.Startknopf()->click();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(ausgabe(), QStringLiteral("Ausmultipliziert: f(x) =  x^3 - 3x^2 + 4\n") + klassisch);
    EXPECT_EQ(w.EingabeF()->text(), term);
    EXPECT_TRUE(w.skizzeBereit());
}

// Whatever is typed ends either in a report or in the input message, never in a crash or a hang.
TEST_F(HauptFensterTest, OddInputEndsInAReportOrTheMessage) {
    // The inputs are a huge coefficient, coefficients at and just past the 32-bit signed limit,
    // repeated and chained signs, 5000 plus signs, an embedded NUL character, and 16000 juxtaposed
    // x's, which give a degree far above 10.
    const QString eingaben[] = {
        QStringLiteral("1e308x^3+x"),         QStringLiteral("2147483647x^5-2147483648"),
        QStringLiteral("x^3 x^3 x^3 +-+- x"), QString(5000, QChar('+')) + "x^3",
        QStringLiteral("x^3\u0000+1"),        QString(16000, QChar('x')) + "^3"};
    // Any approximation question is answered yes, so an accepted term runs to a full report.
    antwort = true;
    for (const QString& e : eingaben) {
        SCOPED_TRACE(e.left(20).toStdString());
        meldungen.clear();
        w.EingabeF()->setText(e);
        w.Startknopf()->click();
        // An accepted run must start with the classic head. Otherwise exactly one message ending
        // in the input request is expected.
        EXPECT_TRUE(ausgabe().startsWith(kKopf) ||
                    (meldungen.size() == 1 &&
                     meldungen.last().endsWith(QChar(12) + QStringLiteral("Bitte Funktionsterm korrekt eingeben"))));
    }
}

// text is what the example button writes into the input field. polynom is the form shown in the
// tooltip and in the report head.
struct Beispiel {
    const char* text;
    const char* polynom;
};

// The texts exactly as the example buttons must write them (only example 6 without a leading blank).
constexpr Beispiel kBeispiele[] = {
    {" xxxxx + xxx + x", "x^5 + x^3 + x"},
    {" 3xxxx-36xxx+138xx-180x", "3x^4 - 36x^3 + 138x^2 - 180x"},
    {" 4xxxxx-20xxx", "4x^5 - 20x^3"},
    {" xxxxx-32", "x^5 - 32"},
    {" xxxxx-7xxxx+19xxx-25xx+16x-4", "x^5 - 7x^4 + 19x^3 - 25x^2 + 16x - 4"},
    {"xxxxx-5xxxx+3xxx+17xx-28x+12", "x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12"},
    {" xxxxx-9xxxx+23xxx-15xx", "x^5 - 9x^4 + 23x^3 - 15x^2"},
    {" 3xxxx-36xxx+138xx-180x+1", "3x^4 - 36x^3 + 138x^2 - 180x + 1"},
    {" xxxxx-9xxxx+31xxx-51xx+40x-12", "x^5 - 9x^4 + 31x^3 - 51x^2 + 40x - 12"},
};

TEST_F(HauptFensterTest, EachExampleWritesItsTextAndStarts) {
    QStringList geschrieben;
    QObject::connect(w.EingabeF(), &QLineEdit::textChanged, [&](const QString& t) { geschrieben << t; });
    // The buttons are numbered 1 to 9 while kBeispiele is zero-based, hence i - 1.
    for (int i = 1; i <= 9; ++i) {
        const Beispiel& b = kBeispiele[i - 1];
        SCOPED_TRACE(i);
        geschrieben.clear();
        fragen.clear();
        QPushButton* knopf = w.BeispileKnopf(i);
        EXPECT_EQ(knopf->text(), QString::number(i));
        // Examples 1 to 5 are announced as school-standard and 6 to 9 as not, in the tooltip.
        const QString art =
            i <= 5 ? QStringLiteral("Beispiel fuer eine schuluebliche Kurvenuntersuchung:")
                   : QStringLiteral("Beispiel fuer eine nicht schuluebliche Kurvenuntersuchung:");
        EXPECT_EQ(knopf->toolTip(), art + "\nf(x) = " + QString::fromUtf8(b.polynom));

        knopf->click();
        ASSERT_FALSE(geschrieben.isEmpty());
        EXPECT_EQ(geschrieben.first(), QString::fromUtf8(b.text));
        EXPECT_TRUE(
            ausgabe().startsWith(kKopf + " " + QString::fromUtf8(b.polynom) + " mit schulüblichen Mitteln."))
            << ausgabe().left(120).toStdString();
        if (i <= 5) {
            EXPECT_TRUE(fragen.empty());
            EXPECT_TRUE(w.skizzeBereit());
        } else {
            EXPECT_EQ(fragen.size(), 1U);
            EXPECT_TRUE(ausgabe().endsWith(kHinweis));
            EXPECT_FALSE(w.skizzeBereit());
        }
    }
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(HauptFensterTest, ApproximationQuestionAnsweredBothWays) {
    antwort = false;
    w.BeispileKnopf(6)->click();
    ASSERT_EQ(fragen.size(), 1U);
    EXPECT_EQ(
        fragen[0].message,
        QStringLiteral("Nicht alle auftretenden Gleichungen können mit schulischen Mitteln gelöst werden.") +
            QChar(12) +
            QStringLiteral("Soll mit Hilfe approximativer Methoden eine vollständige "
                           "Kurvenuntersuchung erfolgen?"));
    EXPECT_EQ(fragen[0].action, QStringLiteral("Ja, auch Näherungsverfahren benutzen"));
    EXPECT_EQ(fragen[0].cancel, QStringLiteral("Nein danke"));
    EXPECT_TRUE(ausgabe().endsWith(kHinweis));
    // A declined approximation counts as an incomplete analysis, so the sketch button refuses.
    w.ZeichneKnopf()->click();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Erst Kurve untersuchen")});

    antwort = true;
    w.BeispileKnopf(6)->click();
    EXPECT_EQ(fragen.size(), 2U);
    EXPECT_TRUE(ausgabe().contains(QStringLiteral("Teilmenge der erkannten kritischen Stellen: ")));
    // The accepted approximation adds a rule of 107 underscores to the report.
    EXPECT_TRUE(ausgabe().contains(QString(107, QChar('_'))));
    EXPECT_FALSE(ausgabe().contains(kHinweis));
    EXPECT_TRUE(w.skizzeBereit());
}

TEST_F(HauptFensterTest, SketchButtonRefusesBeforeACompletedAnalysis) {
    w.ZeichneKnopf()->click();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Erst Kurve untersuchen")});
    w.EingabeF()->setText(QStringLiteral("x^11"));
    w.Startknopf()->click();
    meldungen.clear();
    w.ZeichneKnopf()->click();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Erst Kurve untersuchen")});
}

TEST_F(HauptFensterTest, NeuEmptiesBothFieldsAndActivatesExtrasOnlyWithAlt) {
    w.BeispileKnopf(1)->click();
    ASSERT_FALSE(ausgabe().contains(kTangenten));
    w.NeuKnopf()->click();
    EXPECT_TRUE(w.EingabeF()->text().isEmpty());
    EXPECT_TRUE(ausgabe().isEmpty());
    EXPECT_FALSE(w.extrasAktiviert());
    EXPECT_TRUE(w.ExtraT()->isHidden());
    EXPECT_TRUE(w.AufgB1()->isHidden());

    w.EingabeF()->setText(QStringLiteral("x^3"));
    modifikatoren = Qt::AltModifier;
    w.NeuKnopf()->click();
    EXPECT_TRUE(w.extrasAktiviert());
    EXPECT_FALSE(w.ExtraT()->isHidden());
    EXPECT_EQ(w.ExtraT()->text(), QStringLiteral("Extras aktiviert"));
    EXPECT_FALSE(w.AufgB1()->isHidden());
    EXPECT_EQ(w.AufgB1()->toolTip(), w.BeispileKnopf(1)->toolTip());
    EXPECT_FALSE(w.interpolB()->isHidden());
    EXPECT_TRUE(w.EingabeF()->text().isEmpty());

    modifikatoren = Qt::NoModifier;
    w.BeispileKnopf(1)->click();
    EXPECT_TRUE(ausgabe().contains(kTangenten));
    w.NeuKnopf()->click(); // the switch stays on
    EXPECT_TRUE(w.extrasAktiviert());
    EXPECT_FALSE(w.ExtraT()->isHidden());
}

// Alt+Shift with example 1 opens the standard task without touching the input or the report.
// Afterwards, plain Alt on AufgB1 opens it as well. Each hide lets the next isVisible check prove
// a fresh show.
TEST_F(HauptFensterTest, AltWithExampleOneOpensTheStandardTaskOnly) {
    w.EingabeF()->setText(QStringLiteral("x^3+x"));
    modifikatoren = Qt::AltModifier | Qt::ShiftModifier;
    w.BeispileKnopf(1)->click();
    EXPECT_TRUE(aufgF().isVisible());
    EXPECT_EQ(w.EingabeF()->text(), QStringLiteral("x^3+x"));
    EXPECT_TRUE(ausgabe().isEmpty());
    aufgF().hide();

    modifikatoren = Qt::AltModifier;
    w.AufgB1()->click();
    EXPECT_TRUE(aufgF().isVisible());
    aufgF().hide();
}

// The quit question is answered no first. Report, input and sketch readiness must survive, and
// beendet stays 0 until the second click answers yes.
TEST_F(HauptFensterTest, QuitAsksAndCancelKeepsEverything) {
    w.BeispileKnopf(1)->click();
    const QString bericht = ausgabe();
    const QString term = w.EingabeF()->text();
    antwort = false;
    w.Quitknopf()->click();
    ASSERT_EQ(fragen.size(), 1U);
    // The informative text after the form feed begins with a blank.
    EXPECT_EQ(fragen[0].message, QStringLiteral("Beim Beenden gehen alle Daten verloren.") + QChar(12) +
                                     QStringLiteral(" Wirklich Beenden?"));
    EXPECT_EQ(fragen[0].action, QStringLiteral("Programm Beenden"));
    EXPECT_EQ(fragen[0].cancel, QStringLiteral("Im Programm Bleiben"));
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(ausgabe(), bericht);
    EXPECT_EQ(w.EingabeF()->text(), term);
    EXPECT_TRUE(w.skizzeBereit());

    antwort = true;
    w.Quitknopf()->click();
    EXPECT_EQ(beendet, 1);
}

// A refused close makes close() return false and leaves the window visible. An accepted close
// counts one ending.
TEST_F(HauptFensterTest, WindowManagerCloseAsksTheSameQuestion) {
    w.show();
    antwort = false;
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(fragen.size(), 1U);
    EXPECT_EQ(fragen[0].action, QStringLiteral("Programm Beenden"));
    EXPECT_EQ(beendet, 0);

    antwort = true;
    EXPECT_TRUE(w.close());
    EXPECT_EQ(beendet, 1);
}

// The menu's quit item ends the program without a question. A window close afterwards is accepted
// without asking, and fragen stays empty.
TEST_F(HauptFensterTest, QuitMenuItemEndsWithoutAsking) {
    auto* menues = qobject_cast<MenuBar1*>(w.menuBar());
    ASSERT_NE(menues, nullptr);
    menues->FileQuit->trigger();
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(fragen.empty());
    w.show();
    EXPECT_TRUE(w.close()); // the program is ending: no second question
    EXPECT_TRUE(fragen.empty());
}

// The mail button must open a mailto URL whose path contains "@", and the homepage button a URL
// whose scheme begins with http. They are recorded in the order clicked.
TEST_F(HauptFensterTest, MailAndHomepageOpenTheProjectsAddresses) {
    w.MailtoKnopf()->click();
    w.ZurHPKnopf()->click();
    ASSERT_EQ(urls.size(), 2U);
    EXPECT_EQ(urls[0].scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(urls[0].path().contains('@'));
    EXPECT_TRUE(urls[1].scheme().startsWith(QStringLiteral("http")));
    EXPECT_EQ(w.MailtoKnopf()->toolTip(), QStringLiteral("Email an den Entwickler"));
    w.InfoKnopf()->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("V0.2")));
    // The info box carries the credit line with the project's mail address.
    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(quadrova::config::mail)));
}

// At its own size the window shows the classic arrangement: title, input and command buttons in
// the upper band, the report below, the examples and the other windows' buttons in one lower row,
// each band in the classic order from left to right.
TEST_F(HauptFensterTest, AtItsOwnSizeTheControlsKeepTheClassicArrangement) {
    w.show();
    // Pending events are processed so the layout has run before any geometry is read.
    QApplication::processEvents();
    ASSERT_EQ(w.centralWidget()->size(), QSize(HauptFenster::kBreite, HauptFenster::kHoehe));
    struct Beschriftet {
        QWidget* widget;
        const char* text;
    };
    // Upper band from left to right. ExtrasBox is a QCheckBox and therefore a QAbstractButton, so
    // its label is checked too.
    const Beschriftet oben[] = {
        {w.EingabeF(), ""},
        {w.InfoKnopf(), "Info"},
        {w.Startknopf(), "Verlauf Untersuchen"},
        {w.ExtrasBox(), "Tangenten und Flächen"},
        {w.ZeichneKnopf(), "Zum Kurvenzeichner"},
        {w.Quitknopf(), "Beenden"},
    };
    const Beschriftet unten[] = {
        {w.interpolB1(), "Gl-Löser"},
        {w.interpolB(), "Interpolation"},
        {w.BeispileKnopf(1), "1"},
        {w.BeispileKnopf(5), "5"},
        {w.BeispileKnopf(6), "6"},
        {w.BeispileKnopf(9), "9"},
        {w.ZurHPKnopf(), "Zur Homepage des Entwicklers"},
        {w.MailtoKnopf(), "Fehlerhinweise, Kritik und Anregungen"},
    };
    const QRect bericht = w.AusgabeF()->geometry();
    // The report spans the width, less at most 10 pixels, and is at least 760 high.
    EXPECT_GE(bericht.width(), HauptFenster::kBreite - 10);
    EXPECT_GE(bericht.height(), 760);
    // Walks one band in order. Each widget must lie wholly above the report (upper band), or below
    // it and on MailtoKnopf's centre line (lower band). Each left edge must lie right of the
    // previous widget's right edge.
    auto pruefe = [&](const auto& reihe, bool obenLiegend) {
        const QWidget* links = nullptr;
        for (const Beschriftet& b : reihe) {
            SCOPED_TRACE(b.text);
            const QRect ort = b.widget->geometry();
            if (obenLiegend) {
                EXPECT_LT(ort.bottom(), bericht.top());
            } else {
                EXPECT_GT(ort.top(), bericht.bottom());
                EXPECT_EQ(ort.center().y(), w.MailtoKnopf()->geometry().center().y()); // one row
            }
            if (links != nullptr) {
                EXPECT_GT(ort.left(), links->geometry().right());
            }
            links = b.widget;
            if (auto* k = qobject_cast<QAbstractButton*>(b.widget)) {
                EXPECT_EQ(k->text(), QString::fromUtf8(b.text));
            }
        }
    };
    pruefe(oben, true);
    pruefe(unten, false);
    // The second row of the upper band sits under the first.
    const std::pair<QWidget*, QWidget*> paare[] = {{w.InfoKnopf(), w.NeuKnopf()},
                                                   {w.Startknopf(), w.SaveKnopf()},
                                                   {w.ZeichneKnopf(), w.InsKlemmbrettKnopf()}};
    // Each lower button must lie below its partner, above the report, and overlap its partner
    // horizontally.
    for (const auto& [erst, darunter] : paare) {
        EXPECT_GT(darunter->geometry().top(), erst->geometry().bottom());
        EXPECT_LT(darunter->geometry().bottom(), bericht.top());
        // Two horizontal spans [l1, r1] and [l2, r2] overlap exactly when l2 ≤ r1 and l1 ≤ r2.
        EXPECT_TRUE(darunter->geometry().left() <= erst->geometry().right() &&
                    erst->geometry().left() <= darunter->geometry().right());
    }
    EXPECT_EQ(w.NeuKnopf()->text(), QStringLiteral("Neu"));
    EXPECT_EQ(w.SaveKnopf()->text(), QStringLiteral("Beschreibung Speichern"));
    EXPECT_EQ(w.InsKlemmbrettKnopf()->text(), QStringLiteral("Beschreibung ins Klemmbrett"));
    EXPECT_EQ(w.ExtraT()->text(), QStringLiteral("Extras aktiviert"));
    EXPECT_EQ(w.AufgB1()->text(), QStringLiteral("A1"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quadrova"));
    EXPECT_TRUE(w.AusgabeF()->isReadOnly());
    EXPECT_TRUE(QFontInfo(w.AusgabeF()->font()).fixedPitch());
    // The window has no close button hint but keeps maximize and minimize.
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Start2 can be neither seen, clicked nor reached by Tab.
    int start2 = 0;
    // All push buttons are scanned, so exactly one Start2 must exist, hidden and without focus.
    for (auto* k : w.findChildren<QPushButton*>()) {
        if (k->text() != QStringLiteral("Start2")) continue;
        ++start2;
        EXPECT_TRUE(k->isHidden() && k->focusPolicy() == Qt::NoFocus);
    }
    EXPECT_EQ(start2, 1);
}

// The visible switch for the extras and the hidden activation agree in both directions.
TEST_F(HauptFensterTest, ExtrasCheckBoxSwitchesTheExtrasBothWays) {
    // The extras are off by default. Clicking the box turns them on, and clicking again turns them
    // off; the tangent heading follows each time.
    EXPECT_FALSE(w.ExtrasBox()->isChecked());
    w.ExtrasBox()->click();
    EXPECT_TRUE(w.extrasAktiviert());
    EXPECT_FALSE(w.ExtraT()->isHidden());
    EXPECT_TRUE(w.AufgB1()->isHidden()); // the standard task has its menu entry
    w.BeispileKnopf(1)->click();
    EXPECT_TRUE(ausgabe().contains(kTangenten));
    w.ExtrasBox()->click();
    EXPECT_FALSE(w.extrasAktiviert());
    EXPECT_TRUE(w.ExtraT()->isHidden());
    w.BeispileKnopf(1)->click();
    EXPECT_FALSE(ausgabe().contains(kTangenten));

    // Alt+Neu also ticks the visible box, so the box and the hidden activation agree.
    modifikatoren = Qt::AltModifier;
    w.NeuKnopf()->click();
    EXPECT_TRUE(w.ExtrasBox()->isChecked());
    EXPECT_TRUE(w.extrasAktiviert());
}

TEST_F(HauptFensterTest, MenuOpensTheStandardTask) {
    // The menu action must exist, be visible and enabled, and sit in one of the menu bar's
    // top-level menus. Triggering it shows the standard task.
    QAction* eintrag = w.StandardaufgabeAktion();
    ASSERT_NE(eintrag, nullptr);
    EXPECT_TRUE(eintrag->isVisible() && eintrag->isEnabled());
    bool imMenue = false;
    for (QAction* menue : w.menuBar()->actions())
        if (menue->menu() != nullptr && menue->menu()->actions().contains(eintrag)) imMenue = true;
    EXPECT_TRUE(imMenue);
    eintrag->trigger();
    EXPECT_TRUE(aufgF().isVisible());
    aufgF().hide();
}

TEST_F(HauptFensterTest, FinishedAnalysesAreSignalled) {
    int beendet = 0;
    // This local counter counts analyseBeendet signals only, separately from the fixture's quit
    // counter.
    QObject::connect(&w, &HauptFenster::analyseBeendet, [&beendet] { ++beendet; });
    w.BeispileKnopf(1)->click();
    w.EingabeF()->setText(QStringLiteral("x^"));
    w.Startknopf()->click(); // a rejected term ends a run as well
    taste(w.EingabeF(), Qt::Key_Return);
    EXPECT_EQ(beendet, 3);
}

// Each secondary window exists once. After hiding, the buttons show the same instance again, so
// the addresses compare equal.
TEST_F(HauptFensterTest, SecondaryWindowButtonsShowTheOneInstanceAgain) {
    QWidget* interpolation = &intFenster();
    QWidget* loeser = &gleichungsF();
    w.interpolB()->click();
    w.interpolB1()->click();
    EXPECT_TRUE(interpolation->isVisible());
    EXPECT_TRUE(loeser->isVisible());
    interpolation->hide();
    loeser->hide();
    w.interpolB()->click();
    w.interpolB1()->click();
    EXPECT_EQ(&intFenster(), interpolation);
    EXPECT_EQ(&gleichungsF(), loeser);
    EXPECT_TRUE(interpolation->isVisible() && loeser->isVisible());
    interpolation->hide();
    loeser->hide();
}

} // namespace
