/*
 * Drives the Standardaufgabe 1 window through its fields, its button and its keys, with message
 * dialogs replaced by a recorder, and checks the result text and the messages. Each fixture test
 * gets a fresh window. The field texts, the sentinel result "alt" and the recorded messages
 * together show what one click changed. The last test uses the shared window from aufgF() and puts
 * back the field value it changed.
 */
#include "standard_task/standard_task_window.h"

#include "widgets/dialog_hook.h"
#include "app/window_access.h"
#include "tests/standard_task/cubic_oracle.h"
#include "tests/support/typed_numbers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AufgabenFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every message goes into meldungen instead of a dialog, so no modal box blocks the test
        // and the exact texts can be compared. TearDown puts the standard dialog back for later
        // tests.
        DialogHook::meldung = [this](QWidget*, const QString& text) {
            meldungen.push_back(text.toStdString());
        };
    }
    void TearDown() override { DialogHook::standard(); }

    // The arguments follow the window's field order x_A, x_B, x_P, y_P, x_E, the same order
    // BerAufg1 takes.
    void Setze(const char* xA, const char* xB, const char* xP, const char* yP, const char* xE) {
        w.xATF()->setText(xA);
        w.xBTF()->setText(xB);
        w.xPTF()->setText(xP);
        w.yPTF()->setText(yP);
        w.xETF()->setText(xE);
    }
    std::string Ergebnis() const { return w.ErgebnisF()->toPlainText().toStdString(); }

    AufgF w;
    std::vector<std::string> meldungen;
};

TEST_F(AufgabenFensterTest, StartValuesGiveTheTextbookCubic) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Standardaufgabe 1"));
    EXPECT_EQ(w.xATF()->text(), "1");
    EXPECT_EQ(w.xBTF()->text(), "2");
    EXPECT_EQ(w.xPTF()->text(), "0");
    EXPECT_EQ(w.yPTF()->text(), "-4");
    EXPECT_EQ(w.xETF()->text(), "2");
    // As the default button, it lets Return in a field start the computation, which the key test
    // relies on.
    EXPECT_TRUE(w.PushButton1()->isDefault());
    w.PushButton1()->click();
    EXPECT_EQ(Ergebnis(), "a = 1,     b = -5,     c = 8,     d = -4 .");
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(AufgabenFensterTest, Parabola) {
    Setze("-2", "2", "0", "4", "0");
    w.PushButton1()->click();
    EXPECT_EQ(Ergebnis(), "a = 0,     b = -1,     c = 0,     d = 4 .");
}

TEST_F(AufgabenFensterTest, RefusalsLeaveTheResultAsItWas) {
    w.ErgebnisF()->setPlainText("alt");
    const struct {
        const char* xA;
        const char* xE;
        const char* meldung;
    } faelle[] = {
        {"1", "2", "Systemdeterminante darf nicht null sein"}, // x_A = x_B
        {"2", "99999999999", "Bitte Zahlen im Bereich von -2147483648 bis 2147483647 eingeben"},
    };
    for (const auto& f : faelle) {
        meldungen.clear();
        // x_B is 1 in every case here, so x_A = 1 makes the two zeros coincide.
        Setze(f.xA, "1", "0", "-4", f.xE);
        w.PushButton1()->click();
        EXPECT_EQ(meldungen, std::vector<std::string>{f.meldung});
        EXPECT_EQ(Ergebnis(), "alt");
    }
}

// Every typed text in every field: a number is taken exactly as typed (x_E against the cubic's
// oracle), anything else is refused with the field's name; the fields keep what was typed.
TEST_F(AufgabenFensterTest, EveryTypedTextIsReadExactlyOrRefusedByName) {
    using quadrova::testing::Getippt;
    const std::array<QLineEdit*, 5> felder{w.xATF(), w.xBTF(), w.xPTF(), w.yPTF(), w.xETF()};
    const std::array<const char*, 5> namen{"x_A", "x_B", "x_P", "y_P", "x_E"};
    for (const auto& g : quadrova::testing::kGetippteZahlen) {
        for (std::size_t i = 0; i < felder.size(); ++i) {
            SCOPED_TRACE(std::string(namen[i]) + ": " + g.text);
            // Every field goes back to its start value, so only field i differs from the textbook
            // case.
            Setze("1", "2", "0", "-4", "2");
            felder[i]->setText(QString::fromUtf8(g.text));
            // The sentinel "alt" shows whether a click replaced the result.
            w.ErgebnisF()->setPlainText("alt");
            meldungen.clear();
            w.PushButton1()->click();
            EXPECT_EQ(felder[i]->text().toStdString(), g.text);
            if (g.art != Getippt::Zahl) {
                EXPECT_EQ(meldungen, std::vector<std::string>{std::string("Der Wert von ") + namen[i] +
                                                               " ist keine Zahl: »" + g.text + "«"});
                EXPECT_EQ(Ergebnis(), "alt");
                continue;
            }
            std::array<mpq_class, 5> werte{1, 2, 0, -4, 2};
            // The oracle gets the exact fraction that was typed, so a rounded reading would
            // produce a different text.
            werte[i] = g.bruch();
            const auto kubik = quadrova::testing::KubikOrakel(werte[0], werte[1], werte[2], werte[3], werte[4]);
            if (kubik) {
                EXPECT_TRUE(meldungen.empty());
                EXPECT_EQ(Ergebnis(), quadrova::testing::KubikText(*kubik));
            } else {
                EXPECT_EQ(meldungen, std::vector<std::string>{"Systemdeterminante darf nicht null sein"});
            }
        }
    }
}

TEST_F(AufgabenFensterTest, ReturnEvaluatesAndEscapeHides) {
    // The window is shown so that hiding it by Escape can be seen through isVisible.
    w.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.xETF(), &enter);
    EXPECT_EQ(Ergebnis(), "a = 1,     b = -5,     c = 8,     d = -4 .");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.xATF(), &escape);
    EXPECT_FALSE(w.isVisible());
}

TEST(AufgabenFensterZugang, CloseHidesAndKeepsTheFields) {
    AufgF& fenster = aufgF();
    EXPECT_EQ(&fenster, &aufgF());
    fenster.show();
    fenster.yPTF()->setText("12");
    fenster.ParamAuswB()->click();
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(aufgF().yPTF()->text(), "12");
    // The start value -4 is put back because later tests get the same shared window.
    aufgF().yPTF()->setText("-4");
}

} // namespace
