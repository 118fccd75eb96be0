/*
 * Writes exact rationals, polynomials and factorizations in school-book typography. Negative
 * values get a U+2212 minus in front of their magnitude, and exponents of 2 or more are written as
 * superscript digits through Hochgestellt. SchulFaktoren builds on SchulPolynom, bracketing each
 * base other than x.
 */
#include "core/school_term_text.h"

#include <array>

namespace quadrova {

namespace {

constexpr const char* kMinus = "\u2212";

} // namespace

std::string Hochgestellt(unsigned n) {
    static constexpr std::array<const char*, 10> kZiffer = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                            "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    const std::string ziffern = std::to_string(n);
    std::string out;
    // Each decimal digit of n indexes the superscript table. to_string of an unsigned yields only
    // digits, so c - '0' stays within 0..9; for example, 12 yields the superscripts for 1 and then
    // 2.
    for (const char c : ziffern) out += kZiffer[static_cast<std::size_t>(c - '0')];
    return out;
}

std::string SchulZahl(const mpq_class& q) {
    // GMP writes only the magnitude (such as "1/3"), and the sign is added separately, so a
    // negative value gets the typographic minus instead of GMP's hyphen.
    const std::string b = mpq_class(abs(q)).get_str();
    return q < 0 ? kMinus + b : b;
}

std::string SchulPolynom(const exact::RationalesPolynom& p, std::string_view variable) {
    std::string t;
    for (int k = p.Grad(); k >= 0; --k) {
        const mpq_class c = p.Koeffizient(k);
        if (c == 0) continue;
        // Only the first nonzero term carries its sign without blanks; every later term is joined
        // by " − " or " + ".
        if (t.empty())
            t += c < 0 ? kMinus : "";
        else
            t += c < 0 ? std::string(" ") + kMinus + " " : " + ";
        const mpq_class b = abs(c);
        // A coefficient of 1 is hidden before x, but a constant 1 is still written, as in −x³ + 1.
        if (b != 1 || k == 0) t += b.get_str();
        if (k >= 1) t += variable;
        if (k >= 2) t += Hochgestellt(static_cast<unsigned>(k));
    }
    return t.empty() ? "0" : t;
}

std::string SchulFaktoren(const SchulFaktorisierung& f) {
    std::string out;
    for (const SchulFaktor& g : f.faktoren) {
        // x itself needs no bracket; every other base is a sum or has a coefficient.
        const bool nurX = g.basis == exact::RationalesPolynom::X();
        out += nurX ? "x" : "(" + SchulPolynom(g.basis) + ")";
        if (g.exponent >= 2) out += Hochgestellt(g.exponent);
    }
    return out;
}

} // namespace quadrova
