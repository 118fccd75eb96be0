/*
 * Formats the parts of the written solution: Betrag gives the unsigned integer or fraction,
 * ZahlAscii adds an ASCII minus, and Zahl passes that string to Zeichensetzung with the kSchulzahl
 * setting. Summe is the writer the rest builds on: it drops zero summands and settles sign,
 * coefficient and multiplication dot for each term. AffinText feeds it the constant and one
 * summand per parameter, and IstEinfach tells whether that text is a single summand.
 */
#include "steckbrief/school_notation.h"

#include "core/number_format.h"

#include <array>

namespace quadrova::steckbrief {

namespace {

constexpr std::string_view kMinus = "\u2212";
constexpr Zahlschreibweise kSchulzahl{.unicodeMinus = true};

// Relies on mpq_class keeping fractions canonical, so the denominator is positive and is 1 exactly
// for integers: −6/4 gives "3/2".
std::string Betrag(const mpq_class& q) {
    const mpq_class b = abs(q);
    return b.get_den() == 1 ? b.get_num().get_str() : b.get_num().get_str() + "/" + b.get_den().get_str();
}

} // namespace

std::string Zahl(const mpq_class& q) {
    return Zeichensetzung(ZahlAscii(q), kSchulzahl);
}

std::string ZahlAscii(const mpq_class& q) {
    return (sgn(q) < 0 ? "-" : "") + Betrag(q);
}

// Greedy over the table from the largest value down: 14 takes X, then IV. An n of 0 or less gives
// an empty string.
std::string Roemisch(int n) {
    static constexpr std::array<std::pair<int, std::string_view>, 13> kZiffern{{{1000, "M"},
                                                                                {900, "CM"},
                                                                                {500, "D"},
                                                                                {400, "CD"},
                                                                                {100, "C"},
                                                                                {90, "XC"},
                                                                                {50, "L"},
                                                                                {40, "XL"},
                                                                                {10, "X"},
                                                                                {9, "IX"},
                                                                                {5, "V"},
                                                                                {4, "IV"},
                                                                                {1, "I"}}};
    std::string s;
    for (const auto& [wert, ziffer] : kZiffern) {
        for (; n >= wert; n -= wert) s += ziffer;
    }
    return s;
}

std::string XPotenz(int p) {
    static constexpr std::array<std::string_view, 10> kHoch{"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                                            "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    if (p <= 0) return "";
    if (p == 1) return "x";
    std::string s = "x";
    // Each decimal digit of p maps to its superscript, so 12 becomes x¹².
    for (const char c : std::to_string(p)) s += kHoch[static_cast<std::size_t>(c - '0')];
    return s;
}

std::string Ableitung(int k) {
    return "f" + std::string(static_cast<std::size_t>(k), '\'');
}

std::string Summe(const std::vector<Summand>& summanden) {
    std::string s;
    for (const auto& [faktor, buchstaben] : summanden) {
        // A zero summand is left out entirely, so signs and separators come only from printed
        // terms.
        if (sgn(faktor) == 0) continue;
        // The first term carries only a bare minus; later ones get a spaced " − " or " + ".
        if (s.empty()) {
            if (sgn(faktor) < 0) s += kMinus;
        } else {
            s += sgn(faktor) < 0 ? " " + std::string(kMinus) + " " : " + ";
        }
        const mpq_class b = abs(faktor);
        if (buchstaben.empty()) {
            s += Betrag(b);
        } else if (b == 1) {
            s += buchstaben;
        } else if (b.get_den() == 1) {
            s += Betrag(b) + buchstaben;
        } else {
            // "1/8a" would read as 1/(8a): a fraction gets the multiplication dot.
            s += Betrag(b) + "\u00b7" + buchstaben;
        }
    }
    return s.empty() ? "0" : s;
}

// The constant comes first, and parameters beyond the shorter of anteil and parameter are ignored:
// konstante 3 and anteil {−3} with "t" give "3 − 3t".
std::string AffinText(const Affin& w, const std::vector<std::string>& parameter) {
    std::vector<Summand> teile{{w.konstante, ""}};
    for (std::size_t j = 0; j < w.anteil.size() && j < parameter.size(); ++j) teile.push_back({w.anteil[j], parameter[j]});
    return Summe(teile);
}

// Counts the non-zero parts; the zero value counts none and is simple, since Summe writes it as
// "0".
bool IstEinfach(const Affin& w) {
    int summanden = sgn(w.konstante) != 0 ? 1 : 0;
    for (const auto& a : w.anteil) summanden += sgn(a) != 0 ? 1 : 0;
    return summanden <= 1;
}

} // namespace quadrova::steckbrief
