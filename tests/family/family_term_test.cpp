// The family reader against an independent reading: the term with the parameter replaced by a
// number, read by the plain school reader, must equal the family's member; and the domain reader.

#include "family/family_term.h"

#include "core/school_term.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quadrova::exact::Scharterm;
using quadrova::exact::Variable;
using quadrova::schar::BereichLesen;
using quadrova::schar::ScharTermLesen;

// The term (after a leading "f_a(x) =") with every occurrence of the letter replaced by "(wert)".
std::string Eingesetzt(const std::string& text, char p, const std::string& wert) {
    std::string out;
    // The term starts after the first '=', so "f_a(x) = ½a x² − 3a" keeps only " ½a x² − 3a".
    // Without this cut, the 'a' in "f_a" would be replaced too. A text without '=' is used whole.
    const std::size_t gleich = text.find('=');
    // Each occurrence is wrapped in parentheses so the value stays one factor. For example, "t
    // x^2" with -2 becomes "(-2) x^2" and "2m x" with 3 becomes "2(3) x".
    for (const char c : text.substr(gleich == std::string::npos ? 0 : gleich + 1))
        out += c == p ? "(" + wert + ")" : std::string(1, c);
    return out;
}

// A family term as typed, paired with the letter the reader must report as its parameter.
struct Schreibweise {
    const char* text;
    char parameter;
};

TEST(ScharTerm, MembersEqualThePlainReadingOfTheTermWithTheValueTypedIn) {
    const Schreibweise faelle[] = {
        {"x^3 - t x^2", 't'},        {"t x^3 - 3x", 't'},        {"1/t x^3 - x", 't'},
        {"(x - t)^2 (x + 1)", 't'},  {"x^4 - 2k x^2", 'k'},      {"f_a(x) = ½a x² − 3a", 'a'},
        {"2m x(x - m)^2", 'm'},      {"x^3/(t^2 + 1) - t x", 't'}, {"(t x - 1)^3 : t", 't'},
        {"0,5(x − c)²(x + 2c)", 'c'}, {"x^5 - b^3 x^2 + 1/b", 'b'},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto l = ScharTermLesen(f.text);
        ASSERT_TRUE(l.term) << l.fehler->meldung();
        EXPECT_EQ(l.parameter, f.parameter);
        // The values are a whole number, a negative, a fraction and a decimal comma. mpq_class
        // cannot parse "1,5", so 3/2 is given directly.
        for (const char* wert : {"3", "-2", "5/7", "1,5"}) {
            const auto schul = quadrova::SchulTermLesen(Eingesetzt(f.text, f.parameter, wert));
            ASSERT_TRUE(schul.polynom) << wert;
            const mpq_class q = wert == std::string("1,5") ? mpq_class(3, 2) : mpq_class(std::string(wert));
            // The parameter is addressed as Variable::T whatever its letter ('k', 'a', 'm'), so
            // every case evaluates at T.
            const auto glied = l.term->Bei(Variable::T, q);
            ASSERT_TRUE(glied);
            Scharterm erwartet;
            // The expected member is rebuilt from the plain reader's coefficient list, where index
            // k is the coefficient of x^k. Both sides are then compared as Scharterm values.
            for (std::size_t k = 0; k < schul.polynom->Koeffizienten().size(); ++k)
                erwartet += Scharterm::Zahl(schul.polynom->Koeffizienten()[k]) *
                            Scharterm::Var(Variable::X).Potenz(static_cast<unsigned long>(k));
            EXPECT_EQ(*glied, erwartet) << wert;
        }
    }
}

// Without a parameter letter the reader still yields a term. It reports parameter 0, and the term
// contains no T.
TEST(ScharTerm, TermsWithoutParameterReadAsTheSchoolReaderReadsThem) {
    for (const char* t : {"x^3 - 6x^2", "(x-2)^2(x+1)", "1/4x^4 - 2x^2"}) {
        const auto l = ScharTermLesen(t);
        ASSERT_TRUE(l.term);
        EXPECT_EQ(l.parameter, 0);
        EXPECT_FALSE(l.term->Hat(Variable::T));
    }
}

struct Ablehnung {
    const char* text;
    const char* grund;
};

// Each text must give no term and a message containing the reason fragment; only a substring is
// matched. "t/(t - t)" divides by a term that is zero for every t.
TEST(ScharTerm, RefusesWhatNoFamilyOfPolynomialsIs) {
    const Ablehnung faelle[] = {
        {"x^3 - t x^2 + k", "nur einen Parameter"},
        {"x^t + 1", "Parameter im Exponenten"},
        {"e x^2", "Eulersche Zahl"},
        {"x^2/(x - t)", "Division durch einen Term mit x"},
        {"x^3 - t/(t - t)", "Division durch 0"},
        {"t^11 x", "Grad im Parameter"},
    };
    for (const auto& f : faelle) {
        const auto l = ScharTermLesen(f.text);
        ASSERT_FALSE(l.term) << f.text;
        EXPECT_NE(l.fehler->meldung().find(f.grund), std::string::npos) << l.fehler->meldung();
    }
}

// Bounds are checked on both sides: 5 lies outside "t > 0 und t < 5" but inside "0 < t ≤ 5". Both
// "und" and "and" join conditions. The empty text restricts nothing, so -1000 is included.
TEST(ScharBereich, ReadsTheUsualConditions) {
    struct Fall {
        const char* text;
        std::vector<std::pair<const char*, bool>> werte;
    };
    const Fall faelle[] = {
        {"t > 0", {{"0", false}, {"1/100", true}, {"-1", false}}},
        {"t ≠ 0", {{"0", false}, {"-3", true}}},
        {"t != 0", {{"0", false}, {"5", true}}},
        {"t ∈ ℝ", {{"0", true}, {"-7", true}}},
        {"t >= 1", {{"1", true}, {"99/100", false}}},
        {"t ≥ 1", {{"1", true}, {"0", false}}},
        {"t > 0 und t < 5", {{"5", false}, {"49/10", true}}},
        {"t > 0 and t != 2", {{"2", false}, {"3", true}}},
        {"0 < t ≤ 5", {{"5", true}, {"0", false}}},
        {"", {{"-1000", true}}},
    };
    for (const auto& f : faelle) {
        const auto b = BereichLesen(f.text, 't');
        ASSERT_TRUE(b.bereich) << f.text << ": " << b.fehler;
        for (const auto& [w, drin] : f.werte) EXPECT_EQ(b.bereich->Enthaelt(mpq_class(w)), drin) << f.text << " " << w;
    }
    // The same reader works for the letter 'k'; Enthaelt is called with an int here.
    const auto k = BereichLesen("k < 0", 'k');
    ASSERT_TRUE(k.bereich);
    EXPECT_TRUE(k.bereich->Enthaelt(-1));
}

// Two conditions no value meets are refused. A condition on another letter, a bound that is no
// number and a letter with no comparison each get their own reason.
TEST(ScharBereich, RefusesContradictionsAndForeignLetters) {
    const Ablehnung faelle[] = {
        {"t > 0 und t < 0", "widersprechen sich"},
        {"t >= 1 and t < 1", "widersprechen sich"},
        {"k > 0", "fehlt der Parameter t"},
        {"t > a", "keine Zahl"},
        {"t", "kein Vergleichszeichen"},
    };
    for (const auto& f : faelle) {
        const auto b = BereichLesen(f.text, 't');
        ASSERT_FALSE(b.bereich) << f.text;
        EXPECT_NE(b.fehler.find(f.grund), std::string::npos) << b.fehler;
    }
}

} // namespace
