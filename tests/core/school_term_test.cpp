// The school-notation reader: a table of textbook terms with their expansions worked out by hand,
// a generator of random terms whose expansion is computed beside the printing by independent
// arithmetic, and a table of refusals with reason and place.

#include "core/school_term.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quadrova {
namespace {

using Koeffizienten = std::vector<mpq_class>; // lowest power first

// Expects a successful reading and prints the reader's message on failure. It returns an empty
// vector in that case, so the comparison fails visibly instead of dereferencing an empty result.
Koeffizienten Gelesen(const std::string& text) {
    const SchulTermLesung l = SchulTermLesen(text);
    EXPECT_TRUE(l.polynom) << text << ": " << (l.fehler ? l.fehler->meldung() : "");
    return l.polynom ? l.polynom->Koeffizienten() : Koeffizienten{};
}

// Builds the expected coefficients from strings such as "1/4". The mpq_class string constructor
// does not reduce, so canonicalize is needed before equality with the reader's coefficients can
// hold.
Koeffizienten K(std::initializer_list<const char*> k) {
    Koeffizienten r;
    for (const char* c : k) r.emplace_back(c);
    for (auto& c : r) c.canonicalize();
    return r;
}

TEST(SchulTerm, LiestSchulbuchterme) {
    // Coefficients run from the lowest power upwards with no trailing zeros, so "x - x", the zero
    // polynomial, expects an empty vector.
    const std::vector<std::pair<std::string, Koeffizienten>> faelle = {
        {"1/4x^4 - 2x^2", K({"0", "0", "-2", "0", "1/4"})},
        {"f(x) = 1/4x^4 - 2x²", K({"0", "0", "-2", "0", "1/4"})},
        {"x^3/3", K({"0", "0", "0", "1/3"})},
        {"0,5x^3 - 2x", K({"0", "-2", "0", "1/2"})},
        {"0.5x^3 - 2x", K({"0", "-2", "0", "1/2"})},
        {"(x-2)^2(x+1)", K({"4", "0", "-3", "1"})},
        {"x(x-3)^2", K({"0", "9", "-6", "1"})},
        {"y = 0,5(x − 1)²(x + 2)", K({"1", "-3/2", "0", "1/2"})},
        {"−⅓x³ + 3x", K({"0", "3", "0", "-1/3"})},
        {"½x³", K({"0", "0", "0", "1/2"})},
        {"2x(x-1)", K({"0", "-2", "2"})},
        {"[x + 1]·[x − 1] × 3", K({"-3", "0", "3"})},
        {"x^2 : 4 + ¾", K({"3/4", "0", "1/4"})},
        {"f(x)=\u00a0x^2 - 4x + 3", K({"3", "-4", "1"})},
        {"xxxxx + xxx + x", K({"0", "1", "0", "1", "0", "1"})},
        {" 3x^4 - 36x^3 + 138x^2 - 180x", K({"0", "-180", "138", "-36", "3"})},
        {"(x^2)^5", K({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"})},
        {"2^3x", K({"0", "8"})},
        {"x^(2)", K({"0", "0", "1"})},
        {"(x-1)^0", K({"1"})},
        {"x - x", K({})},
        {"123456789012345678901234567890x", K({"0", "123456789012345678901234567890"})},
        {"0,000001x", K({"0", "1/1000000"})},
        {"0,55x - 0010x^2", K({"0", "11/20", "-10"})}, // leading zeros are decimal, not octal
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(Gelesen(text), erwartet) << text;
}

// stelle counts characters from 1. In "x^2/(x+1)" the excerpt "/(x+1)" starts at the fourth
// character.
struct Ablehnung {
    std::string text, grund, ausschnitt;
    std::size_t stelle;
};

TEST(SchulTerm, LehntMitGrundUndStelleAb) {
    const std::vector<Ablehnung> faelle = {
        {"x^2/(x+1)", "Division durch einen Term mit x ist bei Polynomen nicht möglich", "/(x+1)", 4},
        {"3/x", "Division durch einen Term mit x ist bei Polynomen nicht möglich", "/x", 2},
        {"x/0", "Division durch 0 ist nicht möglich", "/0", 2},
        {"x^-1", "Negative Exponenten sind bei Polynomen nicht möglich", "^-1", 2},
        {"x^0,5", "Gebrochene Exponenten sind bei Polynomen nicht möglich", "^0,5", 2},
        {"x^(1/2)", "Gebrochene Exponenten sind bei Polynomen nicht möglich", "^(1/2)", 2},
        {"x^x", "Ein Exponent mit x ist bei Polynomen nicht möglich", "^x", 2},
        {"2y", "Dieses Zeichen ist im Funktionsterm nicht erlaubt", "y", 2},
        {"f(x) = 2 + ", "Der Term endet, wo noch eine Zahl, x oder eine Klammer fehlt", "+", 10},
        {"2*-3", "Zwei Rechenzeichen folgen aufeinander", "*-", 2},
        {"(x+1", "Diese Klammer wird nicht geschlossen", "(", 1},
        {"(x+1]", "Diese Klammer passt nicht zur geöffneten", "(x+1]", 1},
        {"x+1)", "Zu dieser Klammer fehlt die öffnende", ")", 4},
        {"x2", "Zwischen diesen Faktoren fehlt ein Rechenzeichen", "x2", 1},
        {"2 3", "Zwischen diesen Faktoren fehlt ein Rechenzeichen", "2 3", 1},
        {"x^11", "Der Grad des Terms ist größer als 10", "x^11", 1},
        {"(x+1)^6(x-1)^5", "Der Grad des Terms ist größer als 10", "(x+1)^6(x-1)^5", 1},
        {"(x+1)^99999999999999999999999", "Der Grad des Terms ist größer als 10", "(x+1)^99999999999999999999999", 1},
        {"1234567890123456789012345678901x", "Diese Zahl hat mehr als 30 Ziffern", "1234567890123456789012345678901", 1},
        {"2^999999999", "Diese Potenz hat mehr als 30 Ziffern", "2^999999999", 1},
        {"x^2^3", "Eine Potenz einer Potenz bitte mit Klammern schreiben", "^2^", 2},
        {"√x", "Dieses Zeichen ist im Funktionsterm nicht erlaubt", "√", 1},
        {"x\xff", "Dieses Zeichen ist kein gültiges UTF-8", "\uFFFD", 2},
    };
    // A refusal must never come with a polynomial as well.
    for (const auto& f : faelle) {
        const SchulTermLesung l = SchulTermLesen(f.text);
        ASSERT_TRUE(l.fehler) << f.text;
        EXPECT_FALSE(l.polynom) << f.text;
        EXPECT_EQ(l.fehler->grund, f.grund) << f.text;
        EXPECT_EQ(l.fehler->ausschnitt, f.ausschnitt) << f.text;
        EXPECT_EQ(l.fehler->stelle, f.stelle) << f.text;
    }
    // meldung joins the reason, the excerpt in »« and its place. An all-blank text has its own
    // sentence with no excerpt.
    EXPECT_EQ(SchulTermLesen("x^2/(x+1)").fehler->meldung(),
              "Division durch einen Term mit x ist bei Polynomen nicht möglich: »/(x+1)« an Stelle 4");
    EXPECT_EQ(SchulTermLesen("  ").fehler->meldung(), "Der Funktionsterm ist leer.");
    // The length is counted in characters, so the window can select the part: "−" is one.
    EXPECT_EQ(SchulTermLesen("x^−2").fehler->laenge, 3U);
}

// ---- random terms: printed in one of the school spellings, expanded by plain arithmetic ----

Koeffizienten Mal(const Koeffizienten& a, const Koeffizienten& b) {
    // An empty vector stands for zero, and any product with zero is zero. The size rule a.size() +
    // b.size() − 1 only applies to two non-empty factors.
    if (a.empty() || b.empty()) return {};
    Koeffizienten r(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
    return r;
}

// vorzeichen is +1 or −1 and picks between addition and subtraction. The result is as long as the
// longer input and may end in zeros, which Kuerzen removes.
Koeffizienten Plus(Koeffizienten a, const Koeffizienten& b, int vorzeichen) {
    if (a.size() < b.size()) a.resize(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) a[i] += vorzeichen * b[i];
    return a;
}

// Drops trailing zero coefficients so the result matches the reader's form: {1, 0} becomes {1},
// and a zero sum becomes empty.
Koeffizienten Kuerzen(Koeffizienten a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
    return a;
}

// grad is the degree as written: summed over factors, maximised over summands. Because terms can
// cancel or a coefficient can be 0.00, it is only an upper bound on the true degree.
struct Stueck {
    std::string text;
    Koeffizienten wert;
    int grad;
};

// Builds the term's text and its expansion step by step from one seeded mt19937, so each seed
// always gives the same term.
class Erzeuger {
public:
    explicit Erzeuger(unsigned saat) : zufall_(saat) {}

    // A sum of one to three products, each kept within the same degree budget gradRest.
    Stueck Term(int tiefe, int gradRest) {
        Stueck s = Produkt(tiefe, gradRest);
        const int n = Zahl(0, 2);
        for (int i = 0; i < n; ++i) {
            const Stueck t = Produkt(tiefe, gradRest);
            const int v = Zahl(0, 1) ? 1 : -1;
            // Wahl draws a spelling that matches the drawn sign, so the text and the value stay in
            // agreement.
            s.text += Wahl({" + ", "+", " - ", "-", " \u2212 "}, v) + t.text;
            s.wert = Plus(s.wert, t.wert, v);
            s.grad = std::max(s.grad, t.grad);
        }
        return s;
    }

private:
    int Zahl(int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall_); }

    // Indices 0 and 1 are the plus spellings. For v ≤ 0 the index is drawn from 2 up to the last
    // entry.
    std::string Wahl(std::vector<const char*> plusOderMinus, int v) {
        // Indices 0,1 are plus spellings, the rest minus spellings.
        if (v > 0) return plusOderMinus[static_cast<std::size_t>(Zahl(0, 1))];
        return plusOderMinus[static_cast<std::size_t>(Zahl(2, static_cast<int>(plusOderMinus.size()) - 1))];
    }

    // A coefficient followed by up to two factors. Each factor's degree is at most the remaining
    // gradRest and is subtracted from it, so the product's degree never exceeds the budget passed
    // in.
    Stueck Produkt(int tiefe, int gradRest) {
        Stueck s = Koeffizient();
        const int n = Zahl(0, 2);
        for (int i = 0; i < n && gradRest > 0; ++i) {
            const Stueck f = Faktor(tiefe, gradRest);
            gradRest -= f.grad;
            static const std::vector<const char*> kMal = {"", " ", "*", "·", " · ", "×"};
            s.text += kMal[static_cast<std::size_t>(Zahl(0, 5))] + f.text;
            s.wert = Mal(s.wert, f.wert);
            s.grad += f.grad;
        }
        // One product in four gets a divisor from 1 to 9, never 0, written as "/d" or ":d" after
        // the factors. The value is multiplied by 1/d.
        if (Zahl(0, 3) == 0) {
            const int d = Zahl(1, 9);
            s.text += (Zahl(0, 1) ? "/" : ":") + std::to_string(d);
            s.wert = Mal(s.wert, {mpq_class(1, d)});
        }
        return s;
    }

    // A number at the front of a product: whole, decimal with comma or point, fraction, vulgar.
    Stueck Koeffizient() {
        switch (Zahl(0, 4)) {
        case 0: {
            const int z = Zahl(1, 99);
            return {std::to_string(z), {mpq_class(z)}, 0};
        }
        case 1: {
            // z is printed as z/100 with exactly two decimals: 57 gives "0,57" or "0.57" with
            // value 57/100, and 0 gives "0.00", which makes the product zero.
            const int z = Zahl(0, 999);
            std::string t = std::to_string(z / 100) + (Zahl(0, 1) ? "," : ".") + std::to_string(z / 10 % 10) +
                            std::to_string(z % 10);
            mpq_class q(z, 100);
            q.canonicalize();
            return {t, {q}, 0};
        }
        case 2: {
            const int a = Zahl(1, 9), b = Zahl(1, 9);
            mpq_class q(a, b);
            q.canonicalize();
            return {std::to_string(a) + "/" + std::to_string(b), {q}, 0};
        }
        case 3: return {"½", {mpq_class(1, 2)}, 0};
        default: return {"⅔", {mpq_class(2, 3)}, 0};
        }
    }

    Stueck Faktor(int tiefe, int gradRest) {
        // The bracket branch needs depth left and a budget of at least 2, and the inner term gets
        // half the budget. With gradRest 10 and an inner degree of 3, e runs from 1 to 3, giving
        // degree at most 9. The max with 1 keeps the division defined for a constant inner term.
        if (tiefe > 0 && gradRest >= 2 && Zahl(0, 1)) {
            Stueck innen = Term(tiefe - 1, gradRest / 2);
            innen.wert = Kuerzen(innen.wert);
            const int g = std::max(innen.grad, 1);
            const int e = Zahl(1, std::max(1, gradRest / g));
            const bool eckig = Zahl(0, 3) == 0;
            Stueck s{std::string(eckig ? "[" : "(") + innen.text + (eckig ? "]" : ")"), innen.wert, innen.grad};
            // Exponent 1 is written bare. A larger one is written as ^e or in superscript digits,
            // and the value is multiplied by the inner value e − 1 more times.
            if (e > 1) {
                s.text += Zahl(0, 1) ? "^" + std::to_string(e) : Hochzahl(e);
                for (int i = 1; i < e; ++i) s.wert = Mal(s.wert, innen.wert);
                s.grad *= e;
            }
            return s;
        }
        // Produkt only calls this while gradRest > 0, so the range 1..min(3, gradRest) is never
        // empty. The value has a single 1 at index e.
        const int e = Zahl(1, std::min(3, gradRest));
        Koeffizienten w(static_cast<std::size_t>(e) + 1);
        w.back() = 1;
        const std::string hoch = e == 1 ? "" : (Zahl(0, 1) ? "^" + std::to_string(e) : Hochzahl(e));
        return {"x" + hoch, w, e};
    }

    static std::string Hochzahl(int e) {
        static const char* kH[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
        // Two-digit exponents combine two superscripts, so 10 gives "¹⁰".
        return e >= 10 ? std::string(kH[e / 10]) + kH[e % 10] : kH[e];
    }

    std::mt19937 zufall_;
};

TEST(SchulTerm, ZufallstermeGebenIhreAusmultiplizierung) {
    for (unsigned saat = 1; saat <= 3000; ++saat) {
        Erzeuger e(saat);
        // The degree budget is kSchulTermGradMax, so the degree limit is never exceeded. Only an
        // over-long coefficient can make a reading fail.
        const Stueck s = e.Term(2, kSchulTermGradMax);
        const Koeffizienten erwartet = Kuerzen(s.wert);
        bool zuLang = false;
        for (const auto& c : erwartet)
            zuLang = zuLang || mpz_class(abs(c.get_num())).get_str().size() > 30 || c.get_den().get_str().size() > 30;
        if (zuLang) {
            // Too long a coefficient is refused, never shortened.
            const SchulTermLesung l = SchulTermLesen(s.text);
            ASSERT_TRUE(l.fehler) << "Saat " << saat << ": " << s.text;
            EXPECT_NE(l.fehler->grund.find("30 Ziffern"), std::string::npos) << s.text;
            continue;
        }
        // ASSERT stops at the first failing seed, and the message shows that seed's text for
        // reproduction.
        ASSERT_EQ(Gelesen(s.text), erwartet) << "Saat " << saat << ": " << s.text;
    }
}

} // namespace
} // namespace quadrova

namespace quadrova {
namespace {

// A term typed as one product hands over its factors (for the product rule of the discussion); a
// sum, a single power of x or one bracket hands over none. The factors multiply back to f.
TEST(SchulTermFaktoren, ProduktWirdMitExponentenUebergeben) {
    struct Fall {
        const char* text;
        const char* konstante;
        // For cases that expect no factorisation, konstante is never parsed, because the loop
        // continues before reading it.
        std::vector<std::pair<Koeffizienten, unsigned>> faktoren; // empty: no factorisation
    };
    const std::vector<Fall> faelle = {
        {"0,5(x - 1)²(x + 2)", "1/2", {{K({"-1", "1"}), 2}, {K({"2", "1"}), 1}}},
        {"f(x) = x(x-3)^2", "1", {{K({"0", "1"}), 1}, {K({"-3", "1"}), 2}}},
        {"-(x-1)(x-1)", "-1", {{K({"-1", "1"}), 2}}},
        {"(x^2-4)/3·(2x+1)", "1/3", {{K({"-4", "0", "1"}), 1}, {K({"1", "2"}), 1}}},
        {"(x+1)^2", "1", {{K({"1", "1"}), 2}}},
        {"x^2 - 1", "", {}},
        {"½x³", "", {}},
        {"4·(¼x⁴ − 2x²)", "", {}},
        {"(x-1)(x+1) + 1", "", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const SchulTermLesung l = SchulTermLesen(f.text);
        ASSERT_TRUE(l.polynom);
        // A sum, a constant times a single power of x, or a constant times one unpowered bracket
        // all expect no factorisation.
        if (f.faktoren.empty()) {
            EXPECT_FALSE(l.faktoren);
            continue;
        }
        ASSERT_TRUE(l.faktoren);
        EXPECT_EQ(l.faktoren->konstante, mpq_class(f.konstante));
        ASSERT_EQ(l.faktoren->faktoren.size(), f.faktoren.size());
        // Repeated factors come as one base with a summed exponent, as in "-(x-1)(x-1)", and a
        // trailing divisor folds into konstante. Multiplying konstante by each base raised to its
        // exponent must give back the whole polynomial.
        exact::RationalesPolynom produkt = exact::RationalesPolynom::Konstante(l.faktoren->konstante);
        for (std::size_t i = 0; i < f.faktoren.size(); ++i) {
            EXPECT_EQ(l.faktoren->faktoren[i].basis.Koeffizienten(), f.faktoren[i].first);
            EXPECT_EQ(l.faktoren->faktoren[i].exponent, f.faktoren[i].second);
            produkt *= l.faktoren->faktoren[i].basis.Potenz(l.faktoren->faktoren[i].exponent);
        }
        EXPECT_EQ(produkt, *l.polynom);
    }
}

} // namespace
} // namespace quadrova
