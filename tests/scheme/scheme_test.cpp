// The complete scheme: its sentences for every sign of the leading coefficient and parity of the
// degree, and every exact value it shows held against the mathematics it claims (a zero of f' is
// read back from its display text and put into f', a y-value is compared with f at that x).

#include "core/exact/algebraic.h"
#include "formula_reader.h"
#include "scheme/complete_scheme.h"
#include "scheme/exact_json.h"
#include "scheme/scheme_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace quadrova::schema {
namespace {

using exact::Algebraisch;
using exact::test::LiesFormel;
using Poly = std::vector<std::int64_t>;

struct SatzFall {
    const char* name;
    Poly f; // ascending powers
    const char* symmetrie;
    const char* grenzwert;
    const char* monotonie;
    const char* kruemmung;
};

TEST(Schema, SaetzeFuerAlleVorzeichenUndParitaeten) {
    const char* plusMinus = "Für x → +∞ gilt f(x) → +∞, für x → −∞ gilt f(x) → −∞.";
    const char* minusPlus = "Für x → +∞ gilt f(x) → −∞, für x → −∞ gilt f(x) → +∞.";
    const char* plusPlus = "Für x → +∞ gilt f(x) → +∞, für x → −∞ gilt f(x) → +∞.";
    const char* minusMinus = "Für x → +∞ gilt f(x) → −∞, für x → −∞ gilt f(x) → −∞.";
    const std::vector<SatzFall> faelle = {
        {"x^3-3x^2-3x+1", {1, -3, -3, 1},
         "Der Graph hat keine Symmetrie zur y-Achse oder zum Ursprung.\n"
         "Der Graph ist punktsymmetrisch zu seinem Wendepunkt W(1 | −4).",
         plusMinus,
         "f ist streng monoton steigend auf ]−∞; 1 − √2] und auf [1 + √2; +∞[ und streng monoton fallend auf "
         "[1 − √2; 1 + √2].",
         "Der Graph ist rechtsgekrümmt auf ]−∞; 1] und linksgekrümmt auf [1; +∞[."},
        {"x^3 (saddle point)", {0, 0, 0, 1},
         "Der Graph ist punktsymmetrisch zum Ursprung.\nDer Graph ist punktsymmetrisch zu seinem Wendepunkt W(0 | 0).",
         plusMinus, "f ist streng monoton steigend auf ]−∞; +∞[.",
         "Der Graph ist rechtsgekrümmt auf ]−∞; 0] und linksgekrümmt auf [0; +∞[."},
        {"-x^3+3x", {0, 3, 0, -1},
         "Der Graph ist punktsymmetrisch zum Ursprung.\nDer Graph ist punktsymmetrisch zu seinem Wendepunkt W(0 | 0).",
         minusPlus,
         "f ist streng monoton fallend auf ]−∞; −1] und auf [1; +∞[ und streng monoton steigend auf [−1; 1].",
         "Der Graph ist linksgekrümmt auf ]−∞; 0] und rechtsgekrümmt auf [0; +∞[."},
        {"2x^3-x^2 (fractions)", {0, 0, -1, 2},
         "Der Graph hat keine Symmetrie zur y-Achse oder zum Ursprung.\n"
         "Der Graph ist punktsymmetrisch zu seinem Wendepunkt W(1/6 | −1/54).",
         plusMinus,
         "f ist streng monoton steigend auf ]−∞; 0] und auf [1/3; +∞[ und streng monoton fallend auf [0; 1/3].",
         "Der Graph ist rechtsgekrümmt auf ]−∞; 1/6] und linksgekrümmt auf [1/6; +∞[."},
        {"x^4-2x^2", {0, 0, -2, 0, 1}, "Der Graph ist achsensymmetrisch zur y-Achse.", plusPlus,
         "f ist streng monoton fallend auf ]−∞; −1] und auf [0; 1] und streng monoton steigend auf [−1; 0] und auf "
         "[1; +∞[.",
         "Der Graph ist linksgekrümmt auf ]−∞; −√3/3] und auf [√3/3; +∞[ und rechtsgekrümmt auf [−√3/3; √3/3]."},
        {"(x-1)^4-2(x-1)^2", {-1, 0, 4, -4, 1},
         "Der Graph hat keine Symmetrie zur y-Achse oder zum Ursprung.\n"
         "Der Graph ist achsensymmetrisch zur Geraden x = 1.",
         plusPlus,
         "f ist streng monoton fallend auf ]−∞; 0] und auf [1; 2] und streng monoton steigend auf [0; 1] und auf "
         "[2; +∞[.",
         "Der Graph ist linksgekrümmt auf ]−∞; (3 − √3)/3] und auf [(3 + √3)/3; +∞[ und rechtsgekrümmt auf "
         "[(3 − √3)/3; (3 + √3)/3]."},
        {"-x^4+4x^3 (saddle point)", {0, 0, 0, 4, -1},
         "Der Graph hat keine Symmetrie zur y-Achse oder zum Ursprung.", minusMinus,
         "f ist streng monoton steigend auf ]−∞; 3] und streng monoton fallend auf [3; +∞[.",
         "Der Graph ist rechtsgekrümmt auf ]−∞; 0] und auf [2; +∞[ und linksgekrümmt auf [0; 2]."},
        {"-x^4-1", {-1, 0, 0, 0, -1}, "Der Graph ist achsensymmetrisch zur y-Achse.", minusMinus,
         "f ist streng monoton steigend auf ]−∞; 0] und streng monoton fallend auf [0; +∞[.",
         "Der Graph ist rechtsgekrümmt auf ]−∞; +∞[."},
        {"x^5-5x", {0, -5, 0, 0, 0, 1}, "Der Graph ist punktsymmetrisch zum Ursprung.", plusMinus,
         "f ist streng monoton steigend auf ]−∞; −1] und auf [1; +∞[ und streng monoton fallend auf [−1; 1].",
         "Der Graph ist rechtsgekrümmt auf ]−∞; 0] und linksgekrümmt auf [0; +∞[."},
        {"-x^5+1", {1, 0, 0, 0, 0, -1},
         "Der Graph hat keine Symmetrie zur y-Achse oder zum Ursprung.\n"
         "Der Graph ist punktsymmetrisch zum Punkt P(0 | 1).",
         minusPlus, "f ist streng monoton fallend auf ]−∞; +∞[.",
         "Der Graph ist linksgekrümmt auf ]−∞; 0] und rechtsgekrümmt auf [0; +∞[."},
        {"-2x^5+x^4 (no closed forms needed)", {0, 0, 0, 0, 1, -2},
         "Der Graph hat keine Symmetrie zur y-Achse oder zum Ursprung.", minusPlus,
         "f ist streng monoton fallend auf ]−∞; 0] und auf [2/5; +∞[ und streng monoton steigend auf [0; 2/5].",
         "Der Graph ist linksgekrümmt auf ]−∞; 3/10] und rechtsgekrümmt auf [3/10; +∞[."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const KomplettesSchema s = BerechneSchema(fall.f);
        EXPECT_EQ(SymmetrieText(s), fall.symmetrie);
        EXPECT_EQ(GrenzwertText(s), fall.grenzwert);
        EXPECT_EQ(MonotonieText(s), fall.monotonie);
        EXPECT_EQ(KruemmungText(s), fall.kruemmung);
    }
}

Poly Ableitung(const Poly& p) {
    Poly d;
    for (std::size_t k = 1; k < p.size(); ++k) d.push_back(static_cast<std::int64_t>(k) * p[k]);
    return d;
}

// Reads a shown number in both notations; a number without closed form only has to be a zero of
// g near its decimal value (checked through a sign change of g around it).
void PruefeNullstelle(const ExakteZahl& z, const Poly& g, const std::string& wo) {
    SCOPED_TRACE(wo + ": " + Anzeige(z));
    if (!z.baum) {
        const auto wert = [&](double x) {
            double v = 0;
            for (std::size_t k = g.size(); k-- > 0;) v = v * x + static_cast<double>(g[k]);
            return v;
        };
        const double h = 1e-9 * std::max(1.0, std::fabs(z.wert));
        EXPECT_LE(wert(z.wert - h) * wert(z.wert + h), 0.0);
        return;
    }
    for (const std::string& text : {Anzeige(z), *Formel(z)}) {
        const auto x = LiesFormel(text);
        ASSERT_TRUE(x.has_value()) << text;
        EXPECT_EQ(exact::Auswerten(g, *x).Vorzeichen(), 0) << text;
        EXPECT_EQ(x->Naeherung(), z.wert) << text;
    }
}

void PruefeY(const ExakterPunkt& p, const Poly& f) {
    if (!p.x.baum || !p.y.baum) return;
    const auto x = LiesFormel(Anzeige(p.x));
    const auto y = LiesFormel(Anzeige(p.y));
    const auto yMaschine = LiesFormel(*Formel(p.y));
    ASSERT_TRUE(x && y && yMaschine) << Anzeige(p.y);
    EXPECT_TRUE(*y == exact::Auswerten(f, *x)) << Anzeige(p.y);
    EXPECT_TRUE(*yMaschine == *y) << *Formel(p.y);
}

TEST(Schema, JederGezeigteWertIstExakt) {
    const std::vector<Poly> terme = {
        {1, -3, -3, 1},          {2, -2, -1, 1},           {1, 0, -4, 0, 1},     {0, -5, 0, 0, 0, 1},
        {1, -3, 0, 1},           {-4, -3, 0, 1},           {-2, 4, 2, -4, 1},    {0, 0, -36, 0, 1},
        {-12, 40, -51, 31, -9, 1}, {12, -28, 17, 3, -5, 1}, {0, 1, 0, 1, 0, 1},   {-1, -1, 0, 0, 0, 1},
        {2147483647, -2147483647, 0, 2147483647}, {1, 1, 1, 1, 1, 1}, {-7, 0, 3, 0, 0, 2},
        {-1, 1, 0, 0, 1},        {0, -3, 2, 0, 0, 1},     {-1, -8, -6, 0, 1},
        {-2147483642, 2147483643, -2147483644, 2147483645, -2147483646, 2147483647},
    };
    for (const Poly& f : terme) {
        const KomplettesSchema s = BerechneSchema(f);
        std::array<Poly, 4> abl{f};
        for (std::size_t i = 1; i < abl.size(); ++i) abl[i] = Ableitung(abl[i - 1]);
        for (const auto& n : s.nullstellen)
            PruefeNullstelle(n.x, abl[static_cast<std::size_t>(n.ableitung)], "N" + std::to_string(n.ableitung));
        for (const auto& p : s.punkte) {
            // Extrema and saddle points are zeros of f', inflection points zeros of f''.
            PruefeNullstelle(p.x, p.art == PunktArt::Wendepunkt ? abl[2] : abl[1], "Punkt");
            if (p.art == PunktArt::Sattelpunkt) PruefeNullstelle(p.x, abl[2], "Sattelpunkt");
            PruefeY(p, f);
        }
    }
}

TEST(Schema, PunkteUndNullstellenMitVielfachheit) {
    const KomplettesSchema s = BerechneSchema(Poly{1, -3, -3, 1});
    const std::string text = SchemaText(s);
    EXPECT_NE(text.find("Hochpunkt H(1 − √2 | −4 + 4√2) ≈ H(−0.41421 | 1.65685)\n"
                        "Wendepunkt W(1 | −4)\n"
                        "Tiefpunkt T(1 + √2 | −4 − 4√2) ≈ T(2.41421 | −9.65685)\n"),
              std::string::npos)
        << text;

    const std::string doppelt = SchemaText(BerechneSchema(Poly{0, 0, -3, 1}));
    EXPECT_NE(doppelt.find("Nullstellen mit Vielfachheit:\n"
                           "x = 0: doppelte Nullstelle, ohne Vorzeichenwechsel\n"
                           "x = 3: einfache Nullstelle, mit Vorzeichenwechsel\n"),
              std::string::npos)
        << doppelt;
    EXPECT_NE(doppelt.find("S_y(0 | 0)"), std::string::npos);

    const std::string keine = SchemaText(BerechneSchema(Poly{-5, 0, 0, 0, -1}));
    EXPECT_NE(keine.find("Nullstellen mit Vielfachheit:\nf hat keine reellen Nullstellen.\n"), std::string::npos);
    EXPECT_NE(keine.find("S_y(0 | −5)"), std::string::npos);

    const std::string sattel = SchemaText(BerechneSchema(Poly{0, 0, 0, 4, -1}));
    EXPECT_NE(sattel.find("Sattelpunkt S(0 | 0)\nWendepunkt W(2 | 16)\nHochpunkt H(3 | 27)"), std::string::npos)
        << sattel;

    // Two real zeros of an irreducible quartic: Ferrari's real radicals, no decimals left.
    const std::string ferrari = SchemaText(BerechneSchema(Poly{-1, 1, 0, 0, 1}));
    EXPECT_EQ(ferrari.find(kKeineGeschlosseneForm), std::string::npos) << ferrari;
    EXPECT_NE(ferrari.find("x = (−√((∛(108 + 12√849) − ∛(−108 + 12√849))/6) − √("), std::string::npos) << ferrari;

    // Casus irreducibilis: decimals, said so, and interval bounds marked as rounded.
    const std::string casus = SchemaText(BerechneSchema(Poly{1, -3, 0, 1}));
    EXPECT_NE(casus.find("x ≈ 0.3473: einfache Nullstelle, mit Vorzeichenwechsel (keine geschlossene Form mit "
                         "reellen Wurzeln)"),
              std::string::npos)
        << casus;
    // f' = 4(x^3 - 3x + 1): extrema at the same three zeros.
    const std::string ohneForm = SchemaText(BerechneSchema(Poly{0, 4, -6, 0, 1}));
    EXPECT_NE(ohneForm.find("Hochpunkt ≈ H(0.3473 | 0.68004) (keine geschlossene Form mit reellen Wurzeln)"),
              std::string::npos)
        << ohneForm;
    EXPECT_NE(ohneForm.find("f ist streng monoton fallend auf ]−∞; ≈ −1.87939] und auf [≈ 0.3473; ≈ 1.53209]"),
              std::string::npos)
        << ohneForm;
}

// Two points of one kind are told apart by an index from left to right, as in the sketch; a kind
// that occurs once keeps its plain letter. x⁴ − 4x² + 1: f' = 4x(x² − 2) gives the minima at ±√2
// with f = 4 − 8 + 1 = −3 and the maximum (0 | 1); f'' = 12x² − 8 the inflection points at
// ±√(2/3) = ±√6/3 with f = 4/9 − 8/3 + 1 = −11/9.
TEST(Schema, PunkteEinerArtMitIndex) {
    EXPECT_EQ(PunkteText(BerechneSchema(Poly{1, 0, -4, 0, 1})),
              "Tiefpunkt T₁(−√2 | −3) ≈ T₁(−1.41421 | −3)\n"
              "Wendepunkt W₁(−√6/3 | −11/9) ≈ W₁(−0.8165 | −1.22222)\n"
              "Hochpunkt H(0 | 1)\n"
              "Wendepunkt W₂(√6/3 | −11/9) ≈ W₂(0.8165 | −1.22222)\n"
              "Tiefpunkt T₂(√2 | −3) ≈ T₂(1.41421 | −3)");
    // x⁵ − 10x³ + 45x: f' = 5(x² − 3)² has two double zeros, so two saddle points S₁ and S₂ at ±√3
    // (f'' = 20x(x² − 3) changes sign there) and one inflection point at 0.
    EXPECT_EQ(PunkteText(BerechneSchema(Poly{0, 45, 0, -10, 0, 1})),
              "Sattelpunkt S₁(−√3 | −24√3) ≈ S₁(−1.73205 | −41.56922)\n"
              "Wendepunkt W(0 | 0)\n"
              "Sattelpunkt S₂(√3 | 24√3) ≈ S₂(1.73205 | 41.56922)");
}

} // namespace
} // namespace quadrova::schema

namespace quadrova::schema {
namespace {

// Whether p (element k = coefficient of x^k) has a zero between the doubles next to w, exactly: the
// double w is then the zero to within one unit of its last place.
bool NullstelleNebenan(const Poly& p, double w) {
    const auto vorzeichen = [&p](double x) {
        const mpq_class q(x);
        mpq_class v = 0;
        for (auto k = p.rbegin(); k != p.rend(); ++k) v = v * q + static_cast<long>(*k);
        return sgn(v);
    };
    return vorzeichen(std::nextafter(w, -INFINITY)) * vorzeichen(std::nextafter(w, INFINITY)) < 0;
}

nlohmann::ordered_json Exakt(const KomplettesSchema& s) {
    JsonSchreiber w;
    ExaktJson(w, s);
    return nlohmann::ordered_json::parse(w.Fertig());
}

// The "exakt" member in the shape other programs rely on: key order, numbers as JSON numbers with
// every digit of the double, null formula and decimal display where no closed form exists.
TEST(ExaktJson, FormUndWerte) {
    // x (x^2 - 2)^2: a double zero at ±√2.
    const auto j = Exakt(BerechneSchema(Poly{0, 4, 0, -4, 0, 1}));
    ASSERT_EQ(j["nullstellen"].size(), 12u); // 3 zeros of f, 4 of f', 3 of f'', 2 of f'''
    EXPECT_EQ(j["nullstellen"][2].dump(),
              R"j({"ableitung":0,"vielfachheit":2,"x":{"wert":1.4142135623730951,"formel":"sqrt(2)","anzeige":"√2"}})j");
    EXPECT_EQ(j["nullstellen"][0]["x"]["anzeige"], "\u2212\u221a2");
    EXPECT_EQ(j["punkte"][0]["art"], "Hochpunkt");
    for (const auto& n : j["nullstellen"]) {
        ASSERT_TRUE(n["x"]["formel"].is_string());
        const auto x = LiesFormel(n["x"]["formel"].get<std::string>());
        ASSERT_TRUE(x.has_value());
        EXPECT_EQ(x->Naeherung(), n["x"]["wert"].get<double>());
    }

    const auto ohne = Exakt(BerechneSchema(Poly{1, -3, 0, 1}));
    const auto& z = ohne["nullstellen"][0]["x"];
    EXPECT_TRUE(z["formel"].is_null());
    EXPECT_EQ(z["anzeige"], "\u22121.87939");
    // The smallest zero of x^3 - 3x + 1 (the others lie above 0), to the last unit of the double.
    const double wert = z["wert"].get<double>();
    EXPECT_LT(wert, 0);
    EXPECT_TRUE(NullstelleNebenan({1, -3, 0, 1}, wert));
    EXPECT_EQ(ohne["punkte"].dump(),
              R"j([{"art":"Hochpunkt","x":{"wert":-1.0,"formel":"-1","anzeige":"−1"},"y":{"wert":3.0,"formel":"3","anzeige":"3"}},)j"
              R"j({"art":"Wendepunkt","x":{"wert":0.0,"formel":"0","anzeige":"0"},"y":{"wert":1.0,"formel":"1","anzeige":"1"}},)j"
              R"j({"art":"Tiefpunkt","x":{"wert":1.0,"formel":"1","anzeige":"1"},"y":{"wert":-1.0,"formel":"-1","anzeige":"−1"}}])j");
}

} // namespace
} // namespace quadrova::schema
