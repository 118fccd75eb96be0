// The discussion of textbook terms (fractions, factored forms, parabolas, degrees 6 to 10): every
// exact value and point it shows held against the mathematics, read back from its display text
// with the independent formula reader; the polynomial against an expansion written out by hand;
// the school reasoning's key sentences; sign table, value table, tangents and areas exactly.

#include "analysis/analysis_driver.h"
#include "core/exact/algebraic.h"
#include "formula_reader.h"
#include "report/analysis_json.h"
#include "report/textbook_text.h"
#include "scheme/complete_scheme.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace quadrova {
namespace {

using exact::Algebraisch;
using exact::test::LiesFormel;

struct Fall {
    const char* term;
    std::vector<const char*> koeffizienten; // the expansion by hand, lowest power first
    std::vector<const char*> saetze;        // sentences the text must hold
};

const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> faelle = {
        {"1/4x^4 - 2x^2", {"0", "0", "-2", "0", "1/4"},
         {"Multiplikation mit dem Hauptnenner 4 ergibt x⁴ − 8x² = 0.", "Tiefpunkt T₁(−2 | −4)", "Tiefpunkt T₂(2 | −4)",
          "Der Graph ist achsensymmetrisch zur y-Achse."}},
        {"−⅓x³ + 3x", {"0", "3", "0", "-1/3"},
         {"Multiplikation mit dem Hauptnenner 3 ergibt −x³ + 9x = 0.", "Hochpunkt H(√3 | 2√3)"}},
        {"f(x) = 0,5(x − 1)²(x + 2)", {"1", "-3/2", "0", "1/2"},
         {"Division durch 1/2 ergibt (x − 1)²(x + 2) = 0.",
          "Nach dem Satz vom Nullprodukt ist (x − 1)²(x + 2) = 0 genau dann, wenn x − 1 = 0 oder x + 2 = 0.",
          "x − 1 = 0 hat die Lösung x = 1; wegen des Exponenten 2 ist sie eine doppelte Nullstelle.",
          "x = 1: doppelte Nullstelle, ohne Vorzeichenwechsel"}},
        {"x^2 - 4x + 3", {"3", "-4", "1"},
         {"Scheitelpunkt S(2 | −1), Scheitelpunktform f(x) = (x − 2)² − 1; die Parabel ist nach oben geöffnet.",
          "Der Graph ist achsensymmetrisch zur Geraden x = 2."}},
        {"x^6 - 5x^4 + 4x^2", {"0", "0", "4", "0", "-5", "0", "1"},
         {"Ausklammern von x² ergibt x²·(x⁴ − 5x² + 4) = 0.", "ergibt die Lösungen −2, −1, 1 und 2."}},
        {"(x^2-2)(x-1/2)^3", {"1/4", "-3/2", "23/8", "-5/4", "-3/2", "1"},
         {"Sattelpunkt S(1/2 | 0)", "Polynomdivision durch (2x − 1)² ergibt 5x − 6 = 0."}},
        {"1/3x^6 - x + 1/7", {"1/7", "-1", "0", "0", "0", "0", "1/3"},
         {"Multiplikation mit dem Hauptnenner 21 ergibt 7x⁶ − 21x + 3 = 0.",
          "Mit schulischen Mitteln lässt sich die Gleichung 7x⁶ − 21x + 3 = 0 nicht weiter lösen."}},
        {"123456789012345678901234567890x^10 - 987654321098765432109876543210x^7 + 3/7x^2 - "
         "111111111111111111111111111111",
         {"-111111111111111111111111111111", "0", "3/7", "0", "0", "0", "0", "-987654321098765432109876543210", "0",
          "0", "123456789012345678901234567890"},
         {"keine rationale Lösung"}},
    };
    return faelle;
}

using Poly = std::vector<mpq_class>;

Poly Ableitung(const Poly& p) {
    Poly d;
    for (std::size_t k = 1; k < p.size(); ++k) d.push_back(p[k] * static_cast<unsigned long>(k));
    return d;
}

// p(x) exactly, by the integer multiple of p.
Algebraisch Wert(const Poly& p, const Algebraisch& x) {
    mpz_class n = 1;
    for (const auto& c : p) mpz_lcm(n.get_mpz_t(), n.get_mpz_t(), c.get_den_mpz_t());
    std::vector<mpz_class> q;
    for (const auto& c : p) q.emplace_back(c.get_num() * (n / c.get_den()));
    return exact::Auswerten(q, x) / Algebraisch(mpq_class(n));
}

double Naeherung(const Poly& p, double x) {
    double y = 0;
    for (std::size_t k = p.size(); k-- > 0;) y = y * x + p[k].get_d();
    return y;
}

// The order of the first derivative of p that does not vanish at x (p itself is order 0).
int ErsteNichtNull(Poly p, const Algebraisch& x, int ab) {
    for (int k = 0; k < ab; ++k) p = Ableitung(p);
    for (int k = ab; !p.empty(); ++k, p = Ableitung(p))
        if (Wert(p, x).Vorzeichen() != 0) return k;
    return -1;
}

std::optional<Algebraisch> Lies(const schema::ExakteZahl& z) {
    const auto f = schema::Formel(z);
    return f ? LiesFormel(*f) : std::nullopt;
}

class Lehrbuch : public ::testing::TestWithParam<Fall> {};

TEST_P(Lehrbuch, JederWertStimmt) {
    const Fall& fall = GetParam();
    const Analyseergebnis r = Analysieren(fall.term, {.extras = true});
    ASSERT_TRUE(r.eingelesen) << r.ablehnung;
    ASSERT_TRUE(r.lehrbuch && r.schema);
    const Lehrbuchdiskussion& d = *r.lehrbuch;
    const schema::KomplettesSchema& s = *r.schema;

    Poly f;
    for (const char* c : fall.koeffizienten) f.emplace_back(c);
    ASSERT_EQ(d.ableitungen[0].Koeffizienten(), f);
    EXPECT_EQ(r.grad, static_cast<int>(f.size()) - 1);
    const std::array<Poly, 4> abl = {f, Ableitung(f), Ableitung(Ableitung(f)), Ableitung(Ableitung(Ableitung(f)))};

    // Zeros: exactly zeros of their derivative, with the multiplicity claimed.
    for (const auto& n : s.nullstellen) {
        const Poly& p = abl[static_cast<std::size_t>(n.ableitung)];
        if (const auto x = Lies(n.x)) {
            EXPECT_EQ(ErsteNichtNull(p, *x, 0), n.vielfachheit) << schema::Anzeige(n.x);
            EXPECT_NEAR(x->Naeherung(), n.x.wert, 1e-12 * std::max(1.0, std::abs(n.x.wert)));
        } else {
            // No closed form: p changes sign (or touches 0) close around the decimal.
            const double h = 1e-9 * std::max(1.0, std::abs(n.x.wert));
            const double links = Naeherung(p, n.x.wert - h);
            const double rechts = Naeherung(p, n.x.wert + h);
            EXPECT_TRUE(links * rechts <= 0 || n.vielfachheit % 2 == 0) << n.x.wert;
        }
    }
    // Points: the kind from the first derivative that does not vanish, y = f(x).
    for (const auto& p : s.punkte) {
        const auto x = Lies(p.x);
        const auto y = Lies(p.y);
        if (!x || !y) continue;
        EXPECT_TRUE(*y == Wert(f, *x)) << schema::Anzeige(p.y);
        const int k = ErsteNichtNull(f, *x, 1);
        const int vz = Wert([&] {
            Poly q = f;
            for (int j = 0; j < k; ++j) q = Ableitung(q);
            return q;
        }(), *x).Vorzeichen();
        switch (p.art) {
        case schema::PunktArt::Hochpunkt: EXPECT_TRUE(k >= 2 && k % 2 == 0 && vz < 0); break;
        case schema::PunktArt::Tiefpunkt: EXPECT_TRUE(k >= 2 && k % 2 == 0 && vz > 0); break;
        case schema::PunktArt::Sattelpunkt: EXPECT_TRUE(k >= 3 && k % 2 == 1); break;
        case schema::PunktArt::Wendepunkt:
            EXPECT_EQ(k, 1);
            EXPECT_EQ(ErsteNichtNull(f, *x, 2) % 2, 1);
            break;
        }
    }
    // Sign table: exact at the columns, at a rational point inside each stretch.
    ASSERT_EQ(d.strecken.size(), d.spalten.size() + 1);
    for (std::size_t c = 0; c < d.spalten.size(); ++c) {
        if (const auto x = Lies(d.spalten[c].x))
            for (std::size_t i = 0; i <= 2; ++i) EXPECT_EQ(Wert(abl[i], *x).Vorzeichen(), d.spalten[c].vorzeichen[i]);
    }
    for (std::size_t t = 0; t < d.strecken.size(); ++t) {
        const double lo = t == 0 ? d.spalten.empty() ? -1.0 : d.spalten[0].x.wert - 1 : d.spalten[t - 1].x.wert;
        const double hi = t == d.spalten.size() ? (d.spalten.empty() ? 1.0 : d.spalten.back().x.wert + 1)
                                                 : d.spalten[t].x.wert;
        if (hi - lo < 1e-6) continue; // columns too close for a double in between
        const mpq_class mitte = (mpq_class(lo) + mpq_class(hi)) / 2;
        for (std::size_t i = 0; i <= 2; ++i) {
            mpq_class w = 0;
            for (std::size_t k = abl[i].size(); k-- > 0;) w = w * mitte + abl[i][k];
            EXPECT_EQ(sgn(w), d.strecken[t][i]) << "stretch " << t << " f^(" << i << ")";
        }
    }
    // Value table exactly.
    for (const auto& [x, y] : d.wertetafel) {
        mpq_class w = 0;
        for (std::size_t k = f.size(); k-- > 0;) w = w * mpq_class(mpz_class(std::to_string(x))) + f[k];
        EXPECT_EQ(y, w) << x;
    }
    // Tangents: m = f'(x), b = y - m x; areas: |F(b) - F(a)|.
    ASSERT_TRUE(d.tangenten && d.flaechen);
    for (const auto& t : *d.tangenten) {
        const auto x = Lies(t.x), y = Lies(t.y), m = Lies(t.m), b = Lies(t.b);
        if (!x || !y || !m || !b) continue;
        EXPECT_TRUE(*m == Wert(abl[1], *x)) << t.name;
        EXPECT_TRUE(*b == *y - *m * *x) << t.name;
    }
    Poly F{mpq_class(0)};
    for (std::size_t k = 0; k < f.size(); ++k) F.push_back(f[k] / static_cast<unsigned long>(k + 1));
    for (const auto& a : *d.flaechen) {
        const auto von = Lies(a.von), bis = Lies(a.bis), inhalt = Lies(a.inhalt);
        if (!von || !bis || !inhalt) continue;
        const Algebraisch integral = Wert(F, *bis) - Wert(F, *von);
        EXPECT_TRUE(*inhalt == (a.oberhalb ? integral : -integral)) << schema::Anzeige(a.inhalt);
        EXPECT_GT(inhalt->Vorzeichen(), 0);
    }
    // The text holds the school reasoning; the JSON names the polynomial exactly.
    const std::string text = LehrbuchText(r);
    for (const char* satz : fall.saetze) EXPECT_NE(text.find(satz), std::string::npos) << satz << "\n" << text;
    const auto j = nlohmann::json::parse(AlsJson(r));
    EXPECT_EQ(j["weg"], "lehrbuch");
    std::vector<std::string> texte(fall.koeffizienten.begin(), fall.koeffizienten.end());
    EXPECT_EQ(j["polynom"]["koeffizienten"].get<std::vector<std::string>>(), texte);
    EXPECT_EQ(j["exakt"]["punkte"].size(), s.punkte.size());
}

INSTANTIATE_TEST_SUITE_P(Terme, Lehrbuch, ::testing::ValuesIn(Faelle()));

// Terms the classic analysis takes stay classic; degree 0 and 1 stay refused, a classic term of
// degree 1 with the classic sentence.
TEST(LehrbuchGrenzen, KlassischBleibtKlassischUndZuNiedrigBleibtAbgelehnt) {
    EXPECT_FALSE(Analysieren("x^3 - 6x^2").lehrbuch);
    EXPECT_FALSE(Analysieren("(x-2)^2(x+1)").lehrbuch);
    const Analyseergebnis klassisch = Analysieren("2x + 1");
    EXPECT_FALSE(klassisch.eingelesen);
    EXPECT_EQ(klassisch.ablehnung, "Eingabe muss Polynom 3. bis 5. Grades sein!");
    const Analyseergebnis schul = Analysieren("(2x + 1)");
    EXPECT_FALSE(schul.eingelesen);
    EXPECT_EQ(schul.ablehnung, "Untersucht werden Polynome 2. bis 10. Grades; ausmultipliziert hat der Term den Grad 1.");
    EXPECT_TRUE(Analysieren("x^2").lehrbuch);
    EXPECT_TRUE(Analysieren("3000000000x^3 + x").lehrbuch); // beyond the classic range
}

} // namespace
} // namespace quadrova
