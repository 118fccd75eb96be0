// The box layout of the formula trees, measured: a fraction's bar between numerator and denominator,
// every root's bar over its whole radicand at every depth, everything inside the formula's box; in
// the text document the lines grow with their formulas and never overlap; the HTML carries MathML.

#include "core/exact/formula_tree.h"
#include "document/formula_object.h"
#include "document/outputs.h"
#include "document/typesetter.h"
#include "formula/formula_layout.h"
#include "scheme/complete_scheme.h"
#include "tests/support/document_run.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quadrova::doc {
namespace {

using namespace exact;
using formel::Formelsatz;

QFont Schrift() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(10);
    return f;
}

// −√(150 + 10√145)/10, the maximum of x⁵ − 5x³ + 4x.
TermPtr Hochpunkt() {
    return Bruch(Minus(Wurzel(2, Summe({Zahl(150), Produkt(10, {Wurzel(2, Zahl(145))})}))), 10);
}

// The closed forms of the worksheet's curves, the hand-built nestings beside them.
std::vector<TermPtr> Baeume() {
    std::vector<TermPtr> r{Hochpunkt(), Bruch(Summe({Zahl(3), Wurzel(2, Zahl(5))}), 2),
                           Wurzel(3, Summe({Zahl(2), Wurzel(2, Summe({Zahl(3), Wurzel(5, Bruch(Zahl(1), 2))}))})),
                           Produkt(3, {Summe({Zahl(1), Wurzel(2, Zahl(2))}), Wurzel(4, Zahl(5))})};
    const std::vector<std::vector<std::int64_t>> kurven = {{0, 4, 0, -5, 0, 1}, {1, 0, -4, 0, 1}, {12, 15, 0, 0, 0, 1}};
    for (const auto& k : kurven) {
        const schema::KomplettesSchema s = schema::BerechneSchema(k);
        for (const auto& n : s.nullstellen)
            if (n.x.baum) r.push_back(n.x.baum);
        for (const auto& p : s.punkte)
            for (const auto* z : {&p.x, &p.y})
                if (z->baum) r.push_back(z->baum);
    }
    return r;
}

constexpr double kEps = 1e-6;

TEST(Formelsatz, BalkenZwischenZaehlerUndNennerWurzelbalkenUeberDemRadikanden) {
    const QFont schrift = Schrift();
    for (const TermPtr& t : Baeume()) {
        SCOPED_TRACE(Anzeige(*t));
        const Formelsatz f = formel::Setzen(*t, schrift);
        const QRectF kasten(0, -f.oben, f.breite, f.oben + f.unten);
        for (const auto& text : f.texte) {
            const QRectF tinte = formel::Tinte(text, schrift);
            EXPECT_TRUE(kasten.adjusted(-kEps, -kEps, kEps, kEps).contains(tinte)) << text.text.toStdString();
        }
        for (const auto& b : f.brueche) {
            const double y = b.linie.y1();
            EXPECT_LE(b.oben.bottom(), y - f.strich / 2 + kEps);
            EXPECT_GE(b.unten.top(), y + f.strich / 2 - kEps);
            EXPECT_LE(b.linie.x1(), std::min(b.oben.left(), b.unten.left()) + kEps);
            EXPECT_GE(b.linie.x2(), std::max(b.oben.right(), b.unten.right()) - kEps);
        }
        for (const auto& w : f.wurzeln) {
            EXPECT_LE(w.linie.x1(), w.oben.left() + kEps);
            EXPECT_GE(w.linie.x2(), w.oben.right() - kEps);
            EXPECT_LT(w.linie.y1(), w.oben.top() - f.strich / 2);
            // Every text under the bar's span that reaches above the radicand's box would cross it.
            for (const auto& text : f.texte) {
                const QRectF tinte = formel::Tinte(text, schrift);
                if (w.oben.contains(tinte.center())) EXPECT_GT(tinte.top(), w.linie.y1()) << text.text.toStdString();
            }
        }
    }
}

TEST(Formelsatz, HochpunktMitGestapeltemBruchUndVerschachteltenWurzeln) {
    const QFont schrift = Schrift();
    const Formelsatz f = formel::Setzen(*Hochpunkt(), schrift);
    ASSERT_EQ(f.brueche.size(), 1u);
    ASSERT_EQ(f.wurzeln.size(), 2u);
    const double balken = f.brueche[0].linie.y1();
    // The minus before the bar, 150, 10 and 145 above it, the denominator 10 below it, all at full size.
    ASSERT_EQ(f.texte.size(), 6u);
    EXPECT_EQ(f.texte[0].text, QStringLiteral("\u2212"));
    EXPECT_LT(formel::Tinte(f.texte[0], schrift).right(), f.brueche[0].linie.x1());
    for (std::size_t i = 1; i < f.texte.size(); ++i) {
        EXPECT_EQ(f.texte[i].groesse, 1.0);
        const QRectF tinte = formel::Tinte(f.texte[i], schrift);
        if (i + 1 < f.texte.size()) EXPECT_LT(tinte.bottom(), balken) << f.texte[i].text.toStdString();
        else EXPECT_GT(tinte.top(), balken);
    }
    EXPECT_EQ(f.texte.back().text, QStringLiteral("10"));
    // The outer root spans 150 + 10√145, the inner one 145, lower than the outer bar.
    const auto& aussen = f.wurzeln[1].oben.width() > f.wurzeln[0].oben.width() ? f.wurzeln[1] : f.wurzeln[0];
    const auto& innen = &aussen == &f.wurzeln[0] ? f.wurzeln[1] : f.wurzeln[0];
    EXPECT_TRUE(aussen.oben.contains(innen.oben));
    EXPECT_GT(innen.linie.y1(), aussen.linie.y1() + f.strich);
    EXPECT_LE(aussen.linie.x1(), formel::Tinte(f.texte[1], schrift).left());
    EXPECT_GE(aussen.linie.x2(), formel::Tinte(f.texte[4], schrift).right());
}

// Lines of running text with formulas: each formula lies between the top of its line and the top
// of the next line, so it reaches neither into the line above nor into the line below.
TEST(Formelsatz, ZeilenWachsenMitDerFormelUndUeberlappenNicht) {
    const std::vector<TermPtr> baeume = Baeume();
    std::vector<const Term*> formeln;
    std::string html = "<p>";
    for (std::size_t i = 0; i < baeume.size(); ++i) {
        formeln.push_back(baeume[i].get());
        html += "Punkt H(" + FormelObjekt::Html(i) + " | 2) und weiter Text mit Wörtern, ";
    }
    html += "</p>";
    const Schriftsatz satz({html}, {}, formeln);
    const QTextDocument& d = *satz.teile().front();
    const QTextBlock b = d.begin();
    QTextLayout* l = b.layout();
    ASSERT_GT(l->lineCount(), 3);
    int mitFormel = 0;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const QString name = frag.charFormat().toImageFormat().name();
        if (!frag.charFormat().isImageFormat() || !name.startsWith(QLatin1String(FormelObjekt::kName))) continue;
        const std::size_t n = name.mid(static_cast<qsizetype>(std::strlen(FormelObjekt::kName))).toULong();
        const Formelsatz f = formel::Setzen(*formeln.at(n), frag.charFormat().font());
        const QTextLine z = l->lineForTextPosition(frag.position() - b.position());
        ASSERT_TRUE(z.isValid());
        const double grundlinie = z.y() + z.ascent();
        EXPECT_GE(grundlinie - f.oben, z.y());
        if (z.lineNumber() + 1 < l->lineCount()) EXPECT_LE(grundlinie + f.unten, l->lineAt(z.lineNumber() + 1).y());
        ++mitFormel;
    }
    EXPECT_EQ(mitFormel, static_cast<int>(formeln.size()));
}

TEST(Html, ExakteWerteAlsMathMlOhneSteuerzeichen) {
    std::vector<testing::DokumentLauf> a;
    for (const char* t : {"x^5 - 5x^3 + 4x", "x^3 - 6x^2"}) a.push_back(testing::DokumentAnalyse(t, true, true));
    std::vector<Bericht> b;
    for (const auto& l : a) b.push_back(l.bericht());
    const std::string html = HtmlDokument(b, {});
    for (const char* s : {"<math><mrow>", "<mfrac>", "<msqrt>"}) EXPECT_NE(html.find(s), std::string::npos) << s;
    // H₁ of the quintic: the numerator √(150 + 10√145) with its inner root, over 10.
    EXPECT_NE(html.find("<mo>\u2212</mo><mfrac><mrow><msqrt><mn>150</mn><mo>+</mo><mn>10</mn><msqrt><mn>145</mn>"),
              std::string::npos);
    for (const char c : html) EXPECT_FALSE(c >= '\x01' && c <= '\x08') << static_cast<int>(c);
    // The typesetting holds formula objects instead, one per closed form.
    const Satzvorlage v = SatzVorlage(b, {});
    std::string teile;
    for (const std::string& t : v.teile) teile += t;
    EXPECT_EQ(teile.find("<math"), std::string::npos);
    EXPECT_NE(teile.find(FormelObjekt::Html(v.formeln.size() - 1)), std::string::npos);
}

} // namespace
} // namespace quadrova::doc

namespace quadrova::doc {
namespace {

// Ink rows of a column range of an image, top and bottom.
std::pair<int, int> TintenZeilen(const QImage& bild, int x0, int x1) {
    int oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = std::max(0, x0); x < std::min(bild.width(), x1); ++x)
            if (qGray(bild.pixel(x, y)) < 128) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    return {oben, unten};
}

// A formula of digits stands on the baseline of the words around it: "P(12 | 3)" drawn, the digits
// of the formula end on the same pixel row as the letter before them.
TEST(Formelsatz, ZiffernAufDerGrundlinieDesTextes) {
    const TermPtr zwoelf = Zahl(12);
    const Schriftsatz satz({"<p>E" + FormelObjekt::Html(0) + "E</p>"}, {}, {zwoelf.get()});
    const QTextDocument& d = *satz.teile().front();
    constexpr double kSkala = 8;
    QImage bild(static_cast<int>(200 * kSkala), static_cast<int>(40 * kSkala), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.scale(kSkala, kSkala);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        d.documentLayout()->draw(&p, ctx);
    }
    const QTextLine z = d.begin().layout()->lineAt(0);
    const auto x = [&](int pos) { return static_cast<int>(z.cursorToX(pos) * kSkala); };
    const auto e = TintenZeilen(bild, x(0) + 2, x(1) - 2);
    const auto f = TintenZeilen(bild, x(1) + 2, x(2) - 2);
    const auto e2 = TintenZeilen(bild, x(2) + 2, x(3) - 2);
    EXPECT_EQ(e.second, e2.second);
    // Digits overshoot the baseline by a hair: at most one pixel of the eightfold picture.
    EXPECT_NEAR(f.second, e.second, 1) << "formula ink " << f.first << ".." << f.second << ", E " << e.first << ".." << e.second;
    EXPECT_NEAR(f.first, e.first, 3); // the digits as high as the capital letter
}

} // namespace
} // namespace quadrova::doc
