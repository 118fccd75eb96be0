// The window "Steckbrief" under the offscreen platform: solving, unreadable lines, copy and save,
// the hand-over with and without stretch, and its connection to the main window (menu entry,
// button, analysis of the handed-over term).
#include "steckbrief/steckbrief_window.h"

#include "app/main_window.h"
#include "app/menus.h"
#include "app/window_access.h"
#include "tests/widgets/dialog_fixture.h"
#include "tests/support/typed_numbers.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QFontMetricsF>

namespace {

class SteckbriefFensterTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        QObject::connect(&w, &SteckbriefFenster::kurvenuntersuchung, &w, [this](const QString& t) { terme << t; });
        w.show();
    }

    void loese(int grad, const QString& bedingungen) {
        w.GradF()->setValue(grad);
        w.BedingungenF()->setPlainText(bedingungen);
        w.LoesenKnopf()->click();
    }

    SteckbriefFenster w;
    QStringList terme;
};

TEST_F(SteckbriefFensterTest, SolvesAndHandsOverWholeCoefficients) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Steckbrief"));
    EXPECT_EQ(w.LoesenKnopf()->text(), QStringLiteral("Lösen"));
    EXPECT_EQ(w.GradF()->minimum(), 2);
    EXPECT_EQ(w.GradF()->maximum(), 5);
    EXPECT_TRUE(w.LoesungF()->isReadOnly());
    EXPECT_EQ(w.UebergabeKnopf()->text(), QStringLiteral("Kurvenuntersuchung"));
    EXPECT_FALSE(w.UebergabeKnopf()->isEnabled());

    loese(3, QStringLiteral("N(0)\nH(2|4)\nW(1)"));
    EXPECT_TRUE(w.LoesungF()->toPlainText().contains(QStringLiteral("f(x) = −x³ + 3x²\n")));
    ASSERT_TRUE(w.UebergabeKnopf()->isEnabled());
    w.UebergabeKnopf()->click();
    EXPECT_EQ(terme, QStringList{QStringLiteral("-x^3+3x^2")});
    EXPECT_EQ(w.Hinweis()->text(), QString());
}

// The arrows of the back substitution are drawn as large as the text beside them: the ink of "⇒"
// reaches the height of a small letter of the solution's font (a monospaced font has no room for
// it and leaves it to a fallback that draws it small). Measured at 48 pixels, where a pixel of
// rounding does not decide. The text itself, for copy and save, is unchanged.
TEST_F(SteckbriefFensterTest, ArrowsHaveTheSizeOfTheTextAroundThem) {
    loese(3, QStringLiteral("N(0)\nW(0)\nH(1|2)"));
    const auto tinte = [](QFont schrift, const QString& zeichen) {
        schrift.setPixelSize(48);
        return QFontMetricsF(schrift).tightBoundingRect(zeichen);
    };
    const QRectF buchstabe = tinte(w.LoesungF()->font(), QStringLiteral("x"));
    const QString pfeil(QChar(0x21D2));
    QTextDocument* dokument = w.LoesungF()->document();
    int pfeile = 0;
    for (QTextCursor c = dokument->find(pfeil); !c.isNull(); c = dokument->find(pfeil, c)) {
        const QRectF p = tinte(c.charFormat().font(), pfeil);
        EXPECT_GE(p.height(), 0.9 * buchstabe.height()) << c.block().text().toStdString();
        ++pfeile;
    }
    EXPECT_GT(pfeile, 0);
    EXPECT_TRUE(w.LoesungF()->toPlainText().contains(QStringLiteral("  VIII: \u2212c = \u22123  \u21d2  c = 3\n")));
}

TEST_F(SteckbriefFensterTest, FractionsAndParabolasAreHandedOverExactly) {
    loese(5, QStringLiteral("punktsymmetrisch\nH(1|2)\nW(2)"));
    ASSERT_TRUE(w.UebergabeKnopf()->isEnabled());
    w.UebergabeKnopf()->click();
    EXPECT_EQ(terme, QStringList{QStringLiteral("3/34x^5-20/17x^3+105/34x")});
    EXPECT_EQ(w.Hinweis()->text(), QString());

    terme.clear();
    loese(2, QStringLiteral("N(1)\nN(3)\nP(0|3)"));
    ASSERT_TRUE(w.UebergabeKnopf()->isEnabled());
    w.UebergabeKnopf()->click();
    EXPECT_EQ(terme, QStringList{QStringLiteral("x^2-4x+3")});
}

TEST_F(SteckbriefFensterTest, UnreadableLinesAreListedAndNothingIsHandedOver) {
    loese(3, QStringLiteral("N(0)\nH(2|4)\nW(1)"));
    ASSERT_TRUE(w.UebergabeKnopf()->isEnabled());
    loese(3, QStringLiteral("N(0)\nH(2|4\nQ"));
    const QString text = w.LoesungF()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Zeile 2 »H(2|4«: erwartet »)« nach »H(2|4«.\nZeile 3 »Q«: ")));
    EXPECT_FALSE(w.UebergabeKnopf()->isEnabled());
    EXPECT_TRUE(meldungen.isEmpty());
}

// Every typed text keyed into the degree field, as a pupil types it (the spin box lets only some
// keys in): the degree shown is the degree solved for, or the solution area says why not.
TEST_F(SteckbriefFensterTest, TheDegreeSolvedForIsTheDegreeShown) {
    auto* feld = w.GradF()->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    w.BedingungenF()->setPlainText(QStringLiteral("N(0)\nN(1)\nN(2)\nN(3)\nN(4)\nP(5|1)"));
    for (const auto& g : quadrova::testing::kGetippteZahlen) {
        SCOPED_TRACE(g.text);
        w.GradF()->setValue(3);
        feld->setFocus();
        feld->selectAll();
        taste(feld, Qt::Key_Backspace);
        tippe(feld, QString::fromUtf8(g.text));
        w.LoesenKnopf()->click();
        const QString gezeigt = w.GradF()->cleanText();
        const QString loesung = w.LoesungF()->toPlainText();
        bool zahl = false;
        const int grad = gezeigt.toInt(&zahl);
        if (zahl && grad >= 2 && grad <= 5) {
            EXPECT_EQ(w.GradF()->value(), grad);
            EXPECT_FALSE(loesung.startsWith(QStringLiteral("Der Grad der Funktion"))) << loesung.toStdString();
        } else if (zahl) {
            EXPECT_EQ(loesung, QStringLiteral("Der Grad der Funktion muss zwischen 2 und 5 liegen: »%1«\n").arg(gezeigt));
        } else {
            EXPECT_EQ(loesung, QStringLiteral("Der Grad der Funktion ist keine Zahl: »%1«\n").arg(gezeigt));
        }
    }
}

TEST_F(SteckbriefFensterTest, CopyAndSave) {
    loese(2, QStringLiteral("H(0|0)\nP(1|1)"));
    w.KopierenKnopf()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), w.LoesungF()->toPlainText());
    EXPECT_TRUE(w.LoesungF()->toPlainText().contains(QStringLiteral("Probe nicht bestanden")));

    QTemporaryDir dir;
    speicherPfad = dir.filePath(QStringLiteral("loesung.txt"));
    w.SpeichernKnopf()->click();
    EXPECT_EQ(vorschlaege, QStringList{QStringLiteral("Steckbrief")});
    QFile datei(speicherPfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(datei.readAll()), w.LoesungF()->toPlainText() + QChar('\n'));

    speicherPfad = dir.filePath(QStringLiteral("fehlt/loesung.txt"));
    w.SpeichernKnopf()->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Die Datei konnte nicht gespeichert werden: ")));
}

class SteckbriefAnbindungTest : public DialogFixture {};

TEST_F(SteckbriefAnbindungTest, MainWindowOpensItAndAnalysesTheHandedOverTerm) {
    HauptFenster& haupt = hauptFenster();
    SteckbriefFenster& s = steckbriefFenster();
    s.hide();
    EXPECT_EQ(haupt.SteckbriefKnopf()->text(), QStringLiteral("Steckbrief"));
    haupt.SteckbriefKnopf()->click();
    EXPECT_TRUE(s.isVisible());
    s.hide();
    auto* menues = qobject_cast<MenuBar1*>(haupt.menuBar());
    ASSERT_NE(menues, nullptr);
    menues->FileSteckbrief->trigger();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(&steckbriefFenster(), &s);

    s.GradF()->setValue(3);
    s.BedingungenF()->setPlainText(QStringLiteral("N(0)\nH(2|4)\nW(1)"));
    s.LoesenKnopf()->click();
    s.UebergabeKnopf()->click();
    EXPECT_EQ(haupt.EingabeF()->text().remove(QChar(' ')), QStringLiteral("-x^3+3x^2"));
    EXPECT_TRUE(haupt.AusgabeF()->toPlainText().contains(QStringLiteral("Untersuchung der Funktion f")));
    s.hide();
}

} // namespace
