// The MathML writer: read back by a small reader of its own into machine notation, every closed form
// of the scheme denotes the same number as the tree's machine text; and the nesting of roots and
// fractions is the structure of the tree.

#include "core/exact/formula_mathml.h"
#include "formula_reader.h"
#include "scheme/complete_scheme.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quadrova::schema {
namespace {

struct Element {
    std::string name;
    std::string text; // mn, mo
    std::vector<Element> kinder;
};

// The MathML writer's own subset: elements without attributes, text only in mn and mo.
Element Lesen(const std::string& s, std::size_t& i) {
    Element e;
    const std::size_t ende = s.find('>', i);
    e.name = s.substr(i + 1, ende - i - 1);
    i = ende + 1;
    while (i < s.size() && s.compare(i, 2, "</") != 0) {
        if (s[i] == '<') e.kinder.push_back(Lesen(s, i));
        else e.text += s[i++];
    }
    const std::string schluss = "</" + e.name + ">";
    EXPECT_EQ(s.compare(i, schluss.size(), schluss), 0) << s.substr(i, 20);
    i += schluss.size();
    return e;
}

bool Operand(const Element& e) {
    return e.name != "mo";
}

// Machine notation, which the independent formula reader evaluates.
std::string Maschinentext(const Element& e) {
    if (e.name == "mn") return e.text;
    if (e.name == "mo") return e.text == "\u2212" ? "-" : e.text == "\u00b7" ? "*" : e.text;
    if (e.name == "mfrac") return "((" + Maschinentext(e.kinder.at(0)) + ")/(" + Maschinentext(e.kinder.at(1)) + "))";
    if (e.name == "mroot")
        return "((" + Maschinentext(e.kinder.at(0)) + ")**(1/" + Maschinentext(e.kinder.at(1)) + "))";
    std::string r;
    for (std::size_t k = 0; k < e.kinder.size(); ++k) {
        // Juxtaposition is a product: "2√5".
        if (k > 0 && Operand(e.kinder[k - 1]) && Operand(e.kinder[k])) r += "*";
        r += Maschinentext(e.kinder[k]);
    }
    return e.name == "msqrt" ? "sqrt(" + r + ")" : r;
}

Element Baum(const std::string& mathml) {
    std::size_t i = 0;
    Element e = Lesen(mathml, i);
    EXPECT_EQ(i, mathml.size());
    return e;
}

std::vector<ExakteZahl> Zahlen(const KomplettesSchema& s) {
    std::vector<ExakteZahl> r;
    for (const auto& n : s.nullstellen) r.push_back(n.x);
    for (const auto& p : s.punkte) {
        r.push_back(p.x);
        r.push_back(p.y);
    }
    return r;
}

TEST(MathMl, BezeichnetDieselbeZahlWieDerBaum) {
    // The worksheet's quintics and quartic: nested roots, fractions of roots, Cardano's cube roots.
    const std::vector<std::vector<std::int64_t>> faelle = {
        {0, 4, 0, -5, 0, 1}, {1, 0, -4, 0, 1}, {12, 15, 0, 0, 0, 1}, {2, -6, 0, 1}, {-7, 0, 3, 0, 0, 1}};
    int geprueft = 0;
    for (const auto& f : faelle) {
        for (const ExakteZahl& z : Zahlen(BerechneSchema(f))) {
            if (!z.baum) continue;
            const std::string m = exact::MathMl(*z.baum);
            SCOPED_TRACE(m);
            const auto gelesen = exact::test::LiesFormel(Maschinentext(Baum(m)));
            const auto erwartet = exact::test::LiesFormel(exact::Maschine(*z.baum));
            ASSERT_TRUE(gelesen && erwartet) << Maschinentext(Baum(m));
            EXPECT_TRUE(*gelesen == *erwartet);
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 20);
}

TEST(MathMl, WurzelnUndBruecheSindVerschachtelt) {
    using namespace exact;
    // −√(150 + 10√145)/10: the minus before the fraction, the whole root over the bar, and the inner
    // root inside the outer radicand.
    const TermPtr innen = Produkt(10, {Wurzel(2, exact::Zahl(145))});
    const TermPtr t = Bruch(Minus(Wurzel(2, Summe({exact::Zahl(150), innen}))), 10);
    EXPECT_EQ(MathMl(*t), "<math><mrow><mo>\u2212</mo><mfrac><mrow><msqrt><mn>150</mn><mo>+</mo><mn>10</mn>"
                          "<msqrt><mn>145</mn></msqrt></msqrt></mrow><mn>10</mn></mfrac></mrow></math>");
    // A cube root keeps its index; a sum as a factor keeps its brackets; (3 + √5)/2 has no brackets.
    EXPECT_EQ(MathMl(*Produkt(-2, {Wurzel(3, Summe({exact::Zahl(2), Wurzel(2, exact::Zahl(3))}))})),
              "<math><mrow><mo>\u2212</mo><mn>2</mn><mroot><mrow><mn>2</mn><mo>+</mo><msqrt><mn>3</mn></msqrt></mrow>"
              "<mn>3</mn></mroot></mrow></math>");
    EXPECT_EQ(MathMl(*Bruch(Summe({exact::Zahl(3), Wurzel(2, exact::Zahl(5))}), 2)),
              "<math><mrow><mfrac><mrow><mn>3</mn><mo>+</mo><msqrt><mn>5</mn></msqrt></mrow><mn>2</mn></mfrac></mrow></math>");
    EXPECT_EQ(MathMl(*Summe({exact::Zahl(1), Minus(Summe({exact::Zahl(2), Wurzel(2, exact::Zahl(3))}))})),
              "<math><mrow><mn>1</mn><mo>\u2212</mo><mrow><mo>(</mo><mn>2</mn><mo>+</mo><msqrt><mn>3</mn></msqrt>"
              "<mo>)</mo></mrow></mrow></math>");
}

} // namespace
} // namespace quadrova::schema
