// The claims checker on the discussion of textbook terms: every exact value and point the text
// prints held against exact mathematics, on fixed school terms and on generated polynomials with
// fractions (degrees 2 to 8, factored ones among them); and the checker finds planted lies.

#include "claims_textbook.h"

#include "analysis/analysis_driver.h"
#include "report/textbook_text.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace claims {
namespace {

// The exact polynomial the run discussed; the checker holds the text against it.
QPoly Polynom(const quadrova::Analyseergebnis& r) {
    const auto& k = r.lehrbuch->ableitungen[0].Koeffizienten();
    return Trimmed(QPoly(k.begin(), k.end()));
}

std::string Bruch(const mpq_class& q) {
    return q.get_str();
}

// The term in plain notation, written here: "3/4x^5 + -2x^2 + 1/3" is read as the sum of its parts.
std::string Term(const QPoly& p) {
    std::string t;
    for (std::size_t k = p.size(); k-- > 0;) {
        if (p[k] == 0) continue;
        if (!t.empty()) t += " + ";
        t += "(" + Bruch(p[k]) + ")";
        if (k > 0) t += "x^" + std::to_string(k);
    }
    return t.empty() ? "0" : t;
}

QPoly Mal(const QPoly& a, const QPoly& b) {
    QPoly q(a.size() + b.size() - 1, mpq_class(0));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) q[i + j] += a[i] * b[j];
    return Trimmed(q);
}

// Seeded, so every run checks the same polynomials: sparse ones with small fractions, and
// products of (x − r)^m with rational r, stretched by a fraction.
std::vector<QPoly> Polynome() {
    std::mt19937_64 zufall(20250425);
    auto zahl = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(zufall); };
    std::vector<QPoly> r;
    for (int n = 0; n < 40; ++n) {
        const int grad = zahl(2, 6);
        QPoly p(static_cast<std::size_t>(grad + 1), mpq_class(0));
        for (int k = 0; k <= grad; ++k)
            if (k == grad || zahl(0, 2) > 0) p[static_cast<std::size_t>(k)] = mpq_class(zahl(-9, 9), zahl(1, 6));
        if (p.back() == 0) p.back() = mpq_class(1, 2);
        for (auto& c : p) c.canonicalize();
        r.push_back(Trimmed(p));
    }
    for (int n = 0; n < 20; ++n) {
        QPoly p{mpq_class(zahl(1, 5), zahl(2, 4))};
        p[0].canonicalize();
        const int faktoren = zahl(1, 4);
        for (int k = 0; k < faktoren; ++k) {
            mpq_class w(zahl(-6, 6), zahl(1, 3));
            w.canonicalize();
            for (int e = zahl(1, 3); e > 0; --e) p = Mal(p, QPoly{-w, mpq_class(1)});
        }
        if (Degree(p) >= 2) r.push_back(p);
    }
    return r;
}

std::string Auflistung(const Tally& t) {
    std::string s;
    for (std::size_t k = 0; k < t.discrepancies.size() && k < 40; ++k) s += t.discrepancies[k] + "\n";
    return s;
}

void Pruefen(const std::string& term, Tally& tally) {
    const quadrova::Analyseergebnis r = quadrova::Analysieren(term, {.extras = true});
    if (!r.lehrbuch) return; // a classic term: the classic claims checker holds it
    const std::string text = quadrova::LehrbuchText(r);
    try {
        CheckTextbook(term, Polynom(r), text, tally);
    } catch (const std::exception& e) {
        tally.discrepancies.push_back(term + ": unlesbar (" + e.what() + ")\n" + text);
    }
}

const std::vector<std::string> kSchulterme = {
    "1/4x^4 - 2x^2", "−⅓x³ + 3x", "f(x) = 0,5(x − 1)²(x + 2)", "x^2 - 4x + 3", "x^6 - 5x^4 + 4x^2",
    "(x^2-2)(x-1/2)^3", "x^3 + x + 1/2", "1/5x^5", "-1/2x^2 + 2", "1/7x^7 - x^5 + x",
};

TEST(ClaimsTextbook, JedeAussageDerSchultermeStimmt) {
    Tally t;
    for (const std::string& term : kSchulterme) Pruefen(term, t);
    std::cout << t.Summary();
    EXPECT_EQ(t.reports, static_cast<long>(kSchulterme.size()));
    EXPECT_TRUE(t.discrepancies.empty()) << Auflistung(t);
}

TEST(ClaimsTextbook, JedeAussageErzeugterPolynomeStimmt) {
    Tally t;
    for (const QPoly& p : Polynome()) Pruefen(Term(p), t);
    std::cout << t.Summary();
    EXPECT_GE(t.reports, 50);
    EXPECT_TRUE(t.discrepancies.empty()) << Auflistung(t);
}

// Each lie planted into a true text is found: exact values of a school term, and the enclosures of
// numbers without closed form (zeros of an irreducible quintic, inflection points of a casus
// irreducibilis, y-values from degree 7 on, which are enclosed without their exact value).
TEST(ClaimsTextbook, FindetGepflanzteLuegen) {
    struct Luege {
        const char* wahr;
        const char* falsch;
    };
    struct Fall {
        const char* term;
        std::vector<Luege> luegen;
    };
    const std::vector<Fall> faelle = {
        {"1/4x^4 - 2x^2",
         {
             {"Ausmultipliziert: f(x) = 1/4x⁴ − 2x²", "Ausmultipliziert: f(x) = 1/4x⁴ − 3x²"},
             {"f'(x) = x³ − 4x", "f'(x) = x³ − 2x"},
             {"f'''(x) = 6x", "f'''(x) = 6"},
             {"S_y(0 | 0)", "S_y(0 | 1)"},
             {"Exakt geschrieben ist die Lösungsmenge {−2√2; 0; 2√2}.", "Exakt geschrieben ist die Lösungsmenge {−2√2; 2√2}."},
             {"Exakt geschrieben ist die Lösungsmenge {−2√3/3; 2√3/3}.", "Exakt geschrieben ist die Lösungsmenge {−√3/3; 2√3/3}."},
             {"x = 0: doppelte Nullstelle, ohne Vorzeichenwechsel", "x = 0: einfache Nullstelle, mit Vorzeichenwechsel"},
             {"x = 0: doppelte Nullstelle, ohne Vorzeichenwechsel", "x = 0: doppelte Nullstelle, mit Vorzeichenwechsel"},
             {"Tiefpunkt T₁(−2 | −4)", "Tiefpunkt T₁(−2 | −3)"},
             {"Tiefpunkt T₁(−2 | −4)", "Hochpunkt T₁(−2 | −4)"},
             {"Wendepunkt W₁(−2√3/3 | −20/9) ≈ W₁(−1.1547 | −2.22222)", "Wendepunkt W₁(−2√3/3 | −20/9) ≈ W₁(−1.1548 | −2.22222)"},
             {"Hochpunkt H(0 | 0)\n", ""},
             {"Der Graph ist achsensymmetrisch zur y-Achse.", "Der Graph ist punktsymmetrisch zum Ursprung."},
             {"für x → −∞ gilt f(x) → +∞", "für x → −∞ gilt f(x) → −∞"},
             {"auf ]−∞; −2] und auf [0; 2]", "auf ]−∞; −2] und auf [0; 3]"},
             {"rechtsgekrümmt auf [−2√3/3; 2√3/3]", "linksgekrümmt auf [−2√3/3; 2√3/3]"},
             {"x = −2:   f: −   f': 0   f'': +", "x = −2:   f: −   f': 0   f'': −"},
             {"2 < x < 2√2:   f: −   f': +", "2 < x < 2√2:   f: +   f': +"},
             {"f(−3) = 9/4 ≈ 2.25", "f(−3) = 9/4 ≈ 2.5"},
             {"f(1) = −7/4", "f(1) = −5/4"},
             {"mit m = 16√3/9 ≈ 3.0792 und b = 4/3", "mit m = 16√3/9 ≈ 3.0792 und b = 5/3"},
             {"Flächeninhalt A = 64√2/15", "Flächeninhalt A = 64√2/13"},
             {"liegt der Graph unterhalb der x-Achse", "liegt der Graph oberhalb der x-Achse"},
         }},
        {"1/2x^5 - 3x + 1",
         {
             {"x ∈ [−1.639215; −1.639214]", "x ∈ [−1.639214; −1.639213]"}, // no zero inside
             {"x ∈ [−1.639215; −1.639214]", "x ∈ [−1.6393; −1.6391]"},     // too wide to prove the decimal
             {"x ∈ [0.334026; 0.334027]", "x ∈ [0.334026; 0.334027"},      // unreadable
             {"; x ∈ [1.467443; 1.467444]", ""},                           // missing
         }},
        {"1/20x^5 - 1/2x^3 + 1/2x^2",
         {
             {"y ∈ [3.912794; 3.912795]", "y ∈ [3.912795; 3.912796]"},
             {"x ∈ [0.347296; 0.347297]", "x ∈ [0.347297; 0.347298]"},
             {"W₃(1.53209 | −0.20241)", "W₃(1.53209 | −0.20242)"},
         }},
        {"1/3x^7 - 2x^3 + x - 1/2",
         {
             {"y ∈ [0.571975; 0.571976]", "y ∈ [0.571974; 0.571975]"},
             {"x ∈ [1.229897; 1.229898]", "x ∈ [1.229898; 1.229899]"},
         }},
    };
    for (const Fall& fall : faelle) {
        const quadrova::Analyseergebnis r = quadrova::Analysieren(fall.term, {.extras = true});
        ASSERT_TRUE(r.lehrbuch.has_value()) << fall.term;
        const std::string wahr = quadrova::LehrbuchText(r);
        {
            Tally t;
            CheckTextbook(fall.term, Polynom(r), wahr, t);
            ASSERT_TRUE(t.discrepancies.empty()) << Auflistung(t);
            ASSERT_GT(t.claims, 10);
        }
        for (const Luege& l : fall.luegen) {
            std::string text = wahr;
            const auto an = text.find(l.wahr);
            ASSERT_NE(an, std::string::npos) << l.wahr << "\n" << wahr;
            text.replace(an, std::string(l.wahr).size(), l.falsch);
            Tally t;
            CheckTextbook(fall.term, Polynom(r), text, t);
            EXPECT_FALSE(t.discrepancies.empty()) << fall.term << ": nicht gefunden: " << l.falsch;
        }
    }
}

} // namespace
} // namespace claims
