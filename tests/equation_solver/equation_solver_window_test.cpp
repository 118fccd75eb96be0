/*
 * Drives the equation-solver window through its widget accessors, the way a user would: fill the
 * coefficient fields, click buttons or press Return, then compare the output text, the field texts
 * and which buttons are enabled. The fixture swaps the window's dialog hooks for recorders, so
 * messages and the clear-fields question become strings the tests can compare, and the answer to
 * the question is set per test. The required order is to read first with BerechneB1, which echoes
 * the equation and enables EinleseB, and then to solve with EinleseB. Editing a field or a failed
 * read disables solving again. The last test uses the shared window from gleichungsF() rather than
 * the fixture's own.
 */
#include "equation_solver/equation_solver_window.h"

#include "widgets/dialog_hook.h"
#include "app/window_access.h"
#include "tests/equation_solver/reference_roots.h"
#include "tests/support/typed_numbers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fresh window per test; message boxes and the question are recorded instead of shown.
class GleichungsFensterTest : public ::testing::Test {
protected:
    // The hooks capture this, so TearDown must restore the standard ones before the fixture is
    // destroyed, or a later dialog would call into a dead object.
    void SetUp() override {
        DialogHook::meldung = [this](QWidget*, const QString& text) {
            meldungen.push_back(text.toStdString());
        };
        // Message, accept text and reject text are joined with "|" so one string comparison checks
        // the whole question.
        DialogHook::frage = [this](QWidget*, const QString& m, const QString& a, const QString& c) {
            fragen.push_back((m + "|" + a + "|" + c).toStdString());
            // Whatever antwort holds at the click decides the outcome, so a test sets it before
            // clicking QuitB1.
            return antwort;
        };
    }
    void TearDown() override { DialogHook::standard(); }

    // Every field from 0 to MaxGrad is written, and indices beyond felder get "", so each call
    // replaces the whole equation instead of leaving earlier coefficients behind.
    void Eingeben(const std::vector<QString>& felder) {
        for (int i = 0; i <= quadrova::MaxGrad; ++i)
            w.xF(i)->setText(static_cast<std::size_t>(i) < felder.size() ? felder[static_cast<std::size_t>(i)]
                                                                         : "");
    }
    std::string Ausgabe() const { return w.AusgabeF()->toPlainText().toStdString(); }

    // The window is built with the fixture, before SetUp installs the hooks, but no dialog can
    // appear before the first click.
    GleichungsF w;
    std::vector<std::string> meldungen;
    std::vector<std::string> fragen;
    bool antwort = true;
};

TEST_F(GleichungsFensterTest, StartState) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Gleichungs-Löser"));
    EXPECT_FALSE(w.EinleseB()->isEnabled());
    EXPECT_TRUE(w.BerechneB1()->isEnabled());
    EXPECT_TRUE(w.QuitB1()->isEnabled());
    EXPECT_TRUE(w.QuitB()->isEnabled());
    EXPECT_EQ(w.EinleseB()->text(), QStringLiteral("Lösungen Berechnen"));
    for (int i = 0; i <= quadrova::MaxGrad; ++i) EXPECT_TRUE(w.xF(i)->text().isEmpty());
    EXPECT_TRUE(w.AusgabeF()->isReadOnly());
    EXPECT_EQ(Ausgabe(), "");
}

TEST_F(GleichungsFensterTest, EquationsWithoutAPowerOfXAreRefused) {
    // Both an all-empty input and a lone constant "5" have degree below 1; both must be refused
    // the same way.
    for (const std::vector<QString>& felder : {std::vector<QString>{}, std::vector<QString>{"5"}}) {
        meldungen.clear();
        // Presetting the output shows that a refusal leaves the output untouched.
        w.AusgabeF()->setPlainText("vorher");
        Eingeben(felder);
        w.BerechneB1()->click();
        EXPECT_EQ(meldungen,
                  std::vector<std::string>{"Bitte eine Gleichung mindestens ersten Grades eingeben"});
        EXPECT_FALSE(w.EinleseB()->isEnabled());
        EXPECT_EQ(Ausgabe(), "vorher");
        EXPECT_EQ(w.xF(1)->text(), ""); // an empty field counts as 0 and stays empty
        EXPECT_EQ(w.xF(10)->text(), "");
    }
    // The loop's last input was {"5"}, so the constant field still shows it after the refusal.
    EXPECT_EQ(w.xF(0)->text(), "5");
}

// An equation in school notation: Return fills the fields with the equation cleared of
// denominators and reads it; solving answers as for those coefficients typed by hand.
TEST_F(GleichungsFensterTest, EquationAsTermFillsTheFields) {
    const struct {
        QString gleichung;
        std::vector<QString> felder;
    } faelle[] = {
        {QStringLiteral("1/3x^3 = x"), {"0", "-3", "0", "1"}},
        {QStringLiteral("x^2 - 2 = 0"), {"-2", "0", "1"}},
        {QStringLiteral("(x − 1)²(x + 2)"), {"2", "-3", "0", "1"}},
    };
    // Each case is first solved from hand-typed coefficients to get the expected answer; fields
    // and output are then cleared so only the term path can refill them. For example, 1/3x^3 = x
    // becomes x^3 - 3x = 0 after moving x left and multiplying by 3, giving {"0","-3","0","1"}.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung.toStdString());
        Eingeben(f.felder);
        w.BerechneB1()->click();
        w.EinleseB()->click();
        const std::string vonHand = Ausgabe();
        Eingeben({});
        w.AusgabeF()->clear();

        w.TermF()->setText(f.gleichung);
        QTest::keyClick(w.TermF(), Qt::Key_Return);
        for (int i = 0; i <= quadrova::MaxGrad; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(w.xF(i)->text(), k < f.felder.size() ? f.felder[k] : QString()) << i;
        }
        EXPECT_TRUE(w.EinleseB()->isEnabled());
        // rfind with start 0 is a prefix test: after Return only the echo of the read equation is
        // shown, not yet the solutions.
        EXPECT_EQ(Ausgabe().rfind("\nEingegebene Gleichung:", 0), 0u);
        w.EinleseB()->click();
        EXPECT_EQ(Ausgabe(), vonHand);
        EXPECT_EQ(w.TermF()->text(), f.gleichung);
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(GleichungsFensterTest, RefusedEquationSelectsTheOffendingPart) {
    // The window is shown and made active so that the focus check on TermF can succeed.
    w.show();
    QApplication::setActiveWindow(&w);
    Eingeben({"1", "1"});
    w.TermF()->setText(QStringLiteral("x^2 = 1/x"));
    QTest::keyClick(w.TermF(), Qt::Key_Return);
    EXPECT_EQ(meldungen, std::vector<std::string>{
                             "Division durch einen Term mit x ist bei Polynomen nicht möglich: »/x« an Stelle 8"});
    EXPECT_EQ(w.TermF()->selectedText(), QStringLiteral("/x"));
    EXPECT_TRUE(w.TermF()->hasFocus());
    EXPECT_EQ(w.xF(0)->text(), QStringLiteral("1")); // the fields stay as they were
}

TEST_F(GleichungsFensterTest, ReadThenSolveShowsTheAnswer) {
    const struct {
        std::vector<QString> felder;
        const char* echo;
        const char* antwort;
    } faelle[] = {
        {{"-4", "2"},
         "\nEingegebene Gleichung:    -4 + 2x   =  0 ",
         "\nDie Gleichung     -4 + 2x   =  0 hat als einzige Lösung           x1  =  2 ."},
        {{"1", "", "1"},
         "\nEingegebene Gleichung:   1 + x^2   =  0 ",
         "\nDie Gleichung    1 + x^2   =  0 hat keine Lösungen."},
        {{"", "-2", "1"},
         "\nEingegebene Gleichung:    -2x + x^2   =  0 ",
         "\nDie Gleichung     -2x + x^2   =  0 hat die Lösungen \n\n          x1  =  0 ,\n          x2  =  2 "
         "."},
    };
    // The cases are -4 + 2x with the single root 2, 1 + x^2 with no real root, and -2x + x^2 with
    // roots 0 and 2. Empty fields count as 0 and are left out of the echo.
    for (const auto& f : faelle) {
        Eingeben(f.felder);
        w.BerechneB1()->click();
        EXPECT_EQ(Ausgabe(), f.echo);
        ASSERT_TRUE(w.EinleseB()->isEnabled());
        w.EinleseB()->click();
        EXPECT_EQ(Ausgabe(), f.antwort);
        w.EinleseB()->click(); // stays enabled and answers the same again
        EXPECT_TRUE(w.EinleseB()->isEnabled());
        EXPECT_EQ(Ausgabe(), f.antwort);
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(GleichungsFensterTest, FieldsKeepWhatWasTypedAndEditingDisablesSolving) {
    // A Unicode minus, a decimal comma and surrounding spaces are accepted; the echo shows the
    // normalized -1.5, while the fields keep the raw text.
    Eingeben({"−1,5", " 1 "});
    w.BerechneB1()->click();
    EXPECT_EQ(w.xF(0)->text(), QStringLiteral("−1,5"));
    EXPECT_EQ(w.xF(1)->text(), " 1 ");
    EXPECT_EQ(w.xF(2)->text(), "");
    EXPECT_EQ(Ausgabe(), "\nEingegebene Gleichung:    -1.5 + x   =  0 ");
    EXPECT_TRUE(w.EinleseB()->isEnabled());
    w.xF(7)->insert("3");
    EXPECT_FALSE(w.EinleseB()->isEnabled());
}

TEST_F(GleichungsFensterTest, TooLargeCoefficientsAreRefused) {
    // Ten thousand nines exceed the double range, so the read fails instead of producing an
    // infinite coefficient.
    Eingeben({"1", QString(10000, '9'), "1"});
    w.BerechneB1()->click();
    EXPECT_EQ(meldungen, std::vector<std::string>{"Die Koeffizienten sind zu groß."});
    EXPECT_FALSE(w.EinleseB()->isEnabled());
}

TEST_F(GleichungsFensterTest, ANonNumberIsNamedAndSolvingStaysDisabled) {
    Eingeben({"-4", "2"});
    w.BerechneB1()->click();
    const std::string echo = Ausgabe();
    // The previous successful echo stays in the output after this failed read.
    Eingeben({"1", "2", "1,2,3"});
    w.BerechneB1()->click();
    EXPECT_EQ(meldungen, std::vector<std::string>{"Der Koeffizient von x^2 ist keine Zahl: »1,2,3«"});
    EXPECT_FALSE(w.EinleseB()->isEnabled());
    EXPECT_EQ(w.xF(2)->text(), "1,2,3"); // the fields keep what was typed
    EXPECT_EQ(w.xF(3)->text(), "");
    EXPECT_EQ(Ausgabe(), echo);
}

TEST_F(GleichungsFensterTest, ExponentsAndMultipleSolutions) {
    // The input is 1e-12 (1 - 2x + x^2) = 1e-12 (x - 1)^2, so 1 is expected as a double root
    // despite the tiny scale; "1E-12" shows up as 1e-12 in the echo only.
    Eingeben({"1e-12", "-2e-12", "1E-12"});
    w.BerechneB1()->click();
    EXPECT_EQ(w.xF(1)->text(), "-2e-12");
    w.EinleseB()->click();
    EXPECT_EQ(Ausgabe(), "\nDie Gleichung    1e-12 - 2e-12x + 1e-12x^2   =  0 hat als einzige Lösung           x1  =  1 "
                         "(doppelte Lösung) .");
    EXPECT_TRUE(meldungen.empty());
}

// Every typed text as the coefficient of x: a number is read exactly and stays as typed, an empty
// field is 0 (no equation then), anything else is refused by the field's name.
TEST_F(GleichungsFensterTest, EveryTypedTextIsReadExactlyOrRefusedByName) {
    using quadrova::testing::Getippt;
    // g.bruch() is the exact value of the typed text, so a field that parses to a nearby double
    // would fail the exakt comparison.
    for (const auto& g : quadrova::testing::kGetippteZahlen) {
        SCOPED_TRACE(g.text);
        meldungen.clear();
        Eingeben({"-1", QString::fromUtf8(g.text)});
        w.BerechneB1()->click();
        EXPECT_EQ(w.xF(1)->text().toStdString(), g.text);
        EXPECT_EQ(w.xF(0)->text(), "-1");
        const bool zahl = g.art == Getippt::Zahl || g.art == Getippt::NurMitExponent;
        // For a nonzero a the solution of -1 + a x = 0 must be the double nearest to the exact
        // rational 1/a, so the solver has to round correctly, not merely approximately.
        if (zahl && g.bruch() != 0) {
            EXPECT_TRUE(meldungen.empty());
            EXPECT_EQ(w.loeser().exakt[1], g.bruch());
            // -1 + a x = 0 has the one solution 1 / a.
            w.EinleseB()->click();
            ASSERT_EQ(w.loeser().anzahlLoesungen(), 1);
            EXPECT_EQ(w.loeser().loesung(1), quadrova::referenz::Naechste(1 / g.bruch()));
        } else if (zahl || g.art == Getippt::Leer) {
            EXPECT_EQ(meldungen, std::vector<std::string>{"Bitte eine Gleichung mindestens ersten Grades eingeben"});
        } else {
            EXPECT_EQ(meldungen,
                      std::vector<std::string>{std::string("Der Koeffizient von x^1 ist keine Zahl: »") + g.text + "«"});
            EXPECT_FALSE(w.EinleseB()->isEnabled());
        }
    }
}

TEST_F(GleichungsFensterTest, NewEquationAsksFirst) {
    Eingeben({"-4", "2"});
    w.BerechneB1()->click();
    w.EinleseB()->click();
    const std::string antwortText = Ausgabe();

    // With the answer "keep", the fields and the enabled solve button survive; with "clear", the
    // fields empty, EinleseB is disabled, and the last answer stays in the output.
    antwort = false;
    w.QuitB1()->click();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0],
              " Wirklich alle Koeffizienten löschen ? |Alte Koeffizienten Löschen l|Koeffizienten Behalten");
    EXPECT_EQ(w.xF(0)->text(), "-4");
    EXPECT_TRUE(w.EinleseB()->isEnabled());

    antwort = true;
    w.QuitB1()->click();
    for (int i = 0; i <= quadrova::MaxGrad; ++i) EXPECT_TRUE(w.xF(i)->text().isEmpty());
    EXPECT_EQ(Ausgabe(), antwortText);
    EXPECT_FALSE(w.EinleseB()->isEnabled());
}

// No fixture is used, since the test works on the instance returned by gleichungsF(). QuitB only
// hides that instance, so its field text survives a hide and show, and the final hide leaves it
// hidden for any later test.
TEST(GleichungsFensterZugang, OneInstanceThatKeepsItsFieldsWhileHidden) {
    GleichungsF& fenster = gleichungsF();
    EXPECT_EQ(&fenster, &gleichungsF());
    fenster.show();
    fenster.xF(3)->setText("8");
    fenster.QuitB()->click();
    EXPECT_FALSE(fenster.isVisible());
    gleichungsF().show();
    EXPECT_EQ(gleichungsF().xF(3)->text(), "8");
    gleichungsF().hide();
}

} // namespace
