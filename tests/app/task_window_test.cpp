// The window "Aufgaben erzeugen" under the offscreen platform: the preview holds the generated
// set of the request the fields state, an impossible request shows its sentence, and through the
// main window's Extras menu the worksheet of both groups is saved as PDF.
#include "task_generator/task_window.h"

#include "app/main_window.h"
#include "app/window_access.h"
#include "task_generator/generator.h"
#include "tests/widgets/dialog_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

using namespace quadrova::aufgaben;

// Fixture around a standalone AufgabenFenster; the collected messages in meldungen come from
// DialogFixture.
class AufgabenErzeugenTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // The pdfGewuenscht signal is captured into pdf rather than written to disk, so a test can
        // inspect what would be printed: one QStringList per group, each holding that group's
        // terms in order.
        QObject::connect(&w, &AufgabenFenster::pdfGewuenscht, &w, [this](const QList<QStringList>& g) { pdf = g; });
        w.show();
    }

    AufgabenFenster w;
    QList<QStringList> pdf;
};

TEST_F(AufgabenErzeugenTest, VorschauZeigtDenSatzDerFelder) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Aufgaben erzeugen"));
    EXPECT_EQ(w.PdfKnopf()->text(), QStringLiteral("Als PDF speichern…"));
    EXPECT_EQ(w.DruckenKnopf()->text(), QStringLiteral("Drucken…"));
    // Nothing has been generated yet, so there is no set to save.
    EXPECT_FALSE(w.PdfKnopf()->isEnabled());
    w.NiveauF()->setCurrentIndex(0); // leicht
    w.AnzahlF()->setValue(3);
    w.GruppenKasten()->setChecked(true);
    w.SeedF()->setText(QStringLiteral("17"));
    w.ErzeugenKnopf()->click();

    // The request the fields state: index 0 is Leicht, the checked group box means 2 groups, seed
    // 17. Generating it directly must give the same set the window shows, here 3 tasks × 2 groups
    // = 6 terms.
    Auftrag a;
    a.niveau = Niveau::Leicht;
    a.anzahl = 3;
    a.gruppen = 2;
    a.seed = 17;
    const Erzeugung e = Erzeugen(a);
    ASSERT_EQ(e.aufgaben.size(), 6U);
    for (const Aufgabe& t : e.aufgaben)
        EXPECT_TRUE(w.VorschauF()->toPlainText().contains(QStringLiteral("f(x) = ") + QString::fromStdString(t.term) + '\n'))
            << t.term;
    ASSERT_TRUE(w.PdfKnopf()->isEnabled());
    w.PdfKnopf()->click();
    // Tasks are stored group A first (indices 0 to 2), then group B (3 to 5), so group B's first
    // term is e.aufgaben[3].
    ASSERT_EQ(pdf.size(), 2);
    EXPECT_EQ(pdf[0].size(), 3);
    EXPECT_EQ(pdf[1][0], QString::fromStdString(e.aufgaben[3].term));
}

TEST_F(AufgabenErzeugenTest, UnmoeglichesUndFalscherSeed) {
    // Degree 2 with a saddle point cannot be met. The preview then shows the reason instead of
    // terms, and both output buttons stay disabled.
    w.GradF()->setCurrentIndex(1); // 2
    w.NiveauF()->setCurrentIndex(w.NiveauF()->count() - 1); // without a level
    w.EigenschaftKasten(Eigenschaft::Sattelpunkt)->setChecked(true);
    w.ErzeugenKnopf()->click();
    EXPECT_TRUE(w.VorschauF()->toPlainText().startsWith(QStringLiteral("Eine Funktion 2. Grades hat keinen Sattelpunkt")));
    EXPECT_FALSE(w.PdfKnopf()->isEnabled());
    EXPECT_FALSE(w.DruckenKnopf()->isEnabled());

    // A seed that is not a natural number gives exactly one message, quoting the typed text in
    // guillemets.
    w.SeedF()->setText(QStringLiteral("sieben"));
    w.ErzeugenKnopf()->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Der Seed ist keine natürliche Zahl: »sieben«"));
}

class AufgabenErzeugenAnbindungTest : public DialogFixture {};

TEST_F(AufgabenErzeugenAnbindungTest, ExtrasMenueOeffnetDasFensterUndSpeichertJeGruppeEinBlatt) {
    HauptFenster& haupt = hauptFenster();
    AufgabenFenster& a = aufgabenFenster();
    // The shared window is hidden first, so that isVisible afterwards proves the menu action
    // opened it. The next check shows no second instance was made.
    a.hide();
    ASSERT_NE(haupt.AufgabenAktion(), nullptr);
    EXPECT_EQ(haupt.AufgabenAktion()->text(), QStringLiteral("Aufgaben erzeugen…"));
    haupt.AufgabenAktion()->trigger();
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(&aufgabenFenster(), &a);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file dialog is replaced. It checks the suggested name and type, and answers with a path
    // in the temporary directory.
    DialogHook::dokumentDatei = [&dir](QWidget*, const QString& vorschlag, const QString& art) {
        EXPECT_EQ(vorschlag, QStringLiteral("Aufgaben.pdf"));
        EXPECT_EQ(art, QStringLiteral("pdf"));
        return dir.filePath(QStringLiteral("blatt.pdf"));
    };
    a.NiveauF()->setCurrentIndex(0); // leicht: whole coefficients, degree 3, every term has its solution
    a.AnzahlF()->setValue(2);
    a.GruppenKasten()->setChecked(true);
    a.SeedF()->setText(QStringLiteral("3"));
    a.ErzeugenKnopf()->click();
    a.PdfKnopf()->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    // With groups, the chosen name blatt.pdf becomes one file per group, suffixed _A and _B, each
    // beginning with the PDF signature.
    for (const char* name : {"blatt_A.pdf", "blatt_B.pdf"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(f.read(5) == "%PDF-") << name;
    }
    // Leaves the shared window hidden again, as the test found it.
    a.hide();
}

} // namespace
