// A family of functions in the main window, driven through its real controls: the domain and the
// condition appear with a parameter, the report area shows the family's discussion, refusals
// select what to correct.
#include "app/family_fields.h"
#include "app/main_window.h"
#include "family/family_analysis.h"
#include "family/family_text.h"
#include "tests/widgets/dialog_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class ScharFensterTest : public DialogFixture {
protected:
    QString ausgabe() const { return w.AusgabeF()->toPlainText(); }
    // What the library says for the same input: the window adds nothing and leaves nothing out.
    static QString bericht(const char* term, const char* bereich, const std::vector<std::string>& bedingungen) {
        const auto a = quadrova::schar::ScharAnalysieren(term, bereich, bedingungen);
        return QString::fromStdString(quadrova::schar::ScharBericht(*a.ergebnis, a.antworten));
    }
    HauptFenster w;
};

TEST_F(ScharFensterTest, FieldsAppearWithAParameterAndNameItsLetter) {
    ScharFelder& s = *w.ScharF();
    EXPECT_TRUE(s.isHidden());
    tippe(w.EingabeF(), QStringLiteral("x^4 - 2k x^2"));
    EXPECT_FALSE(s.isHidden());
    EXPECT_EQ(s.BereichT()->text(), QStringLiteral("Bereich von k:"));
    EXPECT_EQ(s.BereichF()->accessibleName(), QStringLiteral("Bereich des Parameters k"));
    w.EingabeF()->setText(QStringLiteral("x^3 - 6x^2"));
    EXPECT_TRUE(s.isHidden());
}

TEST_F(ScharFensterTest, ExampleFamilyShowsItsDiscussionWithTheConditionAnswered) {
    w.ScharF()->BeispielKnopf(1)->click();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(w.EingabeF()->text(), ScharFelder::beispielTerm(1));
    EXPECT_EQ(w.ScharF()->BereichF()->text(), QStringLiteral("t > 0"));
    EXPECT_EQ(ausgabe(), bericht("x^3 - t x^2", "t > 0", {}));
    EXPECT_TRUE(ausgabe().contains(QStringLiteral("Ortskurve der Tiefpunkte (t > 0): y = −x³/2 für x > 0")));
    EXPECT_FALSE(w.skizzeBereit());

    tippe(w.ScharF()->BedingungF(), QStringLiteral("P(3|0)"));
    taste(w.ScharF()->BedingungF(), Qt::Key_Return);
    EXPECT_EQ(ausgabe(), bericht("x^3 - t x^2", "t > 0", {"P(3|0)"}));
    EXPECT_TRUE(ausgabe().contains(QStringLiteral("Bedingung P(3|0):"))) << ausgabe().toStdString();

    // Back to a single function: its classic report, the family's fields hidden.
    w.BeispileKnopf(1)->click();
    EXPECT_TRUE(w.ScharF()->isHidden());
    EXPECT_TRUE(w.skizzeBereit());
}

TEST_F(ScharFensterTest, RefusalSelectsTheTermOrTheDomain) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.EingabeF()->setText(QStringLiteral("x^3 - t x + k"));
    w.Startknopf()->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.front().contains(QStringLiteral("nur einen Parameter"))) << meldungen.front().toStdString();
    EXPECT_TRUE(w.EingabeF()->hasFocus());
    EXPECT_EQ(w.EingabeF()->selectedText(), QStringLiteral("k"));
    EXPECT_TRUE(ausgabe().isEmpty());

    meldungen.clear();
    w.EingabeF()->setText(QStringLiteral("x^3 - t x"));
    w.ScharF()->BereichF()->setText(QStringLiteral("t > 0 und t < 0"));
    w.Startknopf()->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.front().contains(QStringLiteral("widersprechen sich"))) << meldungen.front().toStdString();
    EXPECT_TRUE(w.ScharF()->BereichF()->hasFocus());
    EXPECT_EQ(w.ScharF()->BereichF()->selectedText(), w.ScharF()->BereichF()->text());
}

} // namespace
