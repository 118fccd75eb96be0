// A family of functions in the main window, driven through its real controls: the domain and the
// condition appear with a parameter, the report area shows the family's discussion, refusals
// select what to correct.
#include "app/family_fields.h"
#include "app/main_window.h"
#include "app/window_access.h"
#include "family/family_sketch.h"
#include "family_sketch/family_sketch_window.h"
#include "sketch/family_sketch.h"
#include "family/family_analysis.h"
#include "family/family_text.h"
#include "tests/widgets/dialog_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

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

// The sketch button after a family: the members t = 1, 2, 3 with the legend; the slider redraws
// one highlighted member whose points are the family's formulas at the slider's value.
TEST_F(ScharFensterTest, SketchWithASliderForTheParameter) {
    ScharSkizzenFenster skizze;
    verbinden(w, skizze);
    w.ScharF()->BeispielKnopf(1)->click();
    w.ZeichneKnopf()->click();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_TRUE(skizze.isVisible());
    ASSERT_TRUE(w.schar());
    EXPECT_EQ(ScharLegende(quadrova::schar::SkizzeBerechnen(*w.schar())), QStringLiteral("t = 1, 2, 3"));
    ASSERT_TRUE(skizze.hervorgehoben());
    EXPECT_EQ(skizze.WertT()->text(), QStringLiteral("t = 1"));
    // t = 3/2: not one of the legend's members, drawn in addition and highlighted.
    const auto vorher = skizze.skizze().glieder.size();
    skizze.Regler()->setValue(skizze.Regler()->value() + 2);
    EXPECT_EQ(skizze.WertT()->text(), QStringLiteral("t = 3/2"));
    ASSERT_TRUE(skizze.hervorgehoben());
    const auto& glied = skizze.skizze().glieder.at(*skizze.hervorgehoben());
    EXPECT_EQ(glied.t, mpq_class(3, 2));
    EXPECT_EQ(skizze.skizze().glieder.size(), vorher + 1);
    // f_t(x) = x³ − t·x²: T(2t/3 | −4t³/27) = T(1 | −1/2) and H(0 | 0) for t = 3/2.
    bool tief = false;
    for (const auto& p : glied.punkte)
        if (p.name == 'T') {
            tief = true;
            EXPECT_DOUBLE_EQ(p.x, 1.0);
            EXPECT_DOUBLE_EQ(p.y, -0.5);
        }
    EXPECT_TRUE(tief);
    const QImage bild = skizze.Flaeche()->grab().toImage();
    EXPECT_FALSE(bild.isNull());
}

} // namespace
