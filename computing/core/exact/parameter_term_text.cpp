// Writing a Scharterm: the whole value as one fraction c·M/N with primitive whole polynomials M and
// N ("-4*t^3/27", "(t - 1)/(3*t)"), or a polynomial term by term ("-1/2*x^3 + x").

#include "core/exact/parameter_term_internal.h"

#include <array>
#include <string>
#include <vector>

namespace quadrova::exact {

namespace {

// Every fmpq_mpoly call here uses the one shared context, the one the numerator and denominator
// were built in.
const fmpq_mpoly_ctx_struct* K() {
    return detail::ScharKontext();
}

struct Glied {
    mpq_class c;
    // Indexed like Variable (X = 0, T = 1, Y = 2), the order in which fmpq_mpoly_get_term_exp_ui
    // writes the exponents for this context.
    std::array<ulong, 3> e{}; // powers of x, t, y
};

// Yields the terms in the order FLINT stores them under the context's lexicographic order; a zero
// polynomial gives an empty vector.
std::vector<Glied> Glieder(const fmpq_mpoly_struct* p) {
    std::vector<Glied> g(static_cast<std::size_t>(fmpq_mpoly_length(p, K())));
    fmpq_t c;
    fmpq_init(c);
    for (std::size_t i = 0; i < g.size(); ++i) {
        fmpq_mpoly_get_term_coeff_fmpq(c, p, static_cast<slong>(i), K());
        fmpq_get_mpq(g[i].c.get_mpq_t(), c);
        fmpq_mpoly_get_term_exp_ui(g[i].e.data(), p, static_cast<slong>(i), K());
    }
    fmpq_clear(c);
    return g;
}

// School notation maps each decimal digit to its superscript, so 12 becomes "¹²".
std::string Hochzahl(ulong e, Schreibweise s) {
    if (s == Schreibweise::Maschine) return "^" + std::to_string(e);
    static const std::array<const char*, 10> kHoch = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    for (const char d : std::to_string(e)) out += kHoch[static_cast<std::size_t>(d - '0')];
    return out;
}

// The letters of a monomial, parameter first as in "t·x²"; empty for 1.
std::string Monom(const Glied& g, char p, Schreibweise s) {
    std::string out;
    // Variable index 1 is printed as the caller's letter p and comes first: t·x² becomes "t*x^2"
    // in machine syntax and "tx²" in school notation.
    const std::array<std::pair<std::size_t, char>, 3> reihenfolge = {{{1, p}, {0, 'x'}, {2, 'y'}}};
    for (const auto& [i, buchstabe] : reihenfolge) {
        if (g.e[i] == 0) continue;
        if (!out.empty() && s == Schreibweise::Maschine) out += '*';
        out += buchstabe;
        if (g.e[i] > 1) out += Hochzahl(g.e[i], s);
    }
    return out;
}

const char* Minus(Schreibweise s) {
    return s == Schreibweise::Maschine ? "-" : "−";
}

// Number times monomial, without sign: "3*t", "3t", "t", "3".
std::string Produkt(const std::string& zahl, const std::string& monom, Schreibweise s) {
    if (monom.empty()) return zahl;
    // A coefficient of 1 is dropped only before letters, so a constant term 1 still reads "1".
    if (zahl == "1") return monom;
    return zahl + (s == Schreibweise::Maschine ? "*" : "") + monom;
}

// A sum of terms with whole coefficients: "t^2 - 2*t + 1".
std::string Summe(const std::vector<Glied>& g, char p, Schreibweise s) {
    std::string out;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const bool negativ = g[i].c < 0;
        if (i == 0)
            out += negativ ? Minus(s) : "";
        else
            out += negativ ? std::string(" ") + Minus(s) + " " : " + ";
        // Only the numerator's magnitude is printed, so the terms must already have whole
        // coefficients, as Primitiv leaves them.
        out += Produkt(mpz_class(abs(g[i].c.get_num())).get_str(), Monom(g[i], p, s), s);
    }
    return out;
}

// p = c·M with M primitive and whole, its leading coefficient positive.
std::pair<mpq_class, std::vector<Glied>> Primitiv(const fmpq_mpoly_struct* p) {
    std::vector<Glied> g = Glieder(p);
    // zg is the gcd of the numerators (starting from 0), nk the lcm of the denominators. For −x/2
    // + 3/4: gcd(1, 3) = 1, lcm(2, 4) = 4, so c = 1/4, then −1/4 because the first term is
    // negative, and M = 2x − 3.
    mpz_class zg = 0, nk = 1;
    for (const auto& x : g) {
        mpz_gcd(zg.get_mpz_t(), zg.get_mpz_t(), x.c.get_num_mpz_t());
        mpz_lcm(nk.get_mpz_t(), nk.get_mpz_t(), x.c.get_den_mpz_t());
    }
    mpq_class c(zg, nk);
    c.canonicalize();
    if (!g.empty() && g.front().c < 0) c = -c;
    for (auto& x : g) x.c /= c;
    return {c, g};
}

} // namespace

std::string Scharterm::Text(char p, Schreibweise s) const {
    if (IstNull()) return "0";
    const auto [cz, mz] = Primitiv(d_->z);
    const auto [cn, mn] = Primitiv(d_->n);
    // The value is c·Mz/Mn, where c joins both contents.
    const mpq_class c = cz / cn;
    const std::string a = mpz_class(abs(c.get_num())).get_str();
    const std::string b = c.get_den().get_str();
    // After Primitiv, a denominator equal to 1 is a single constant term with coefficient 1.
    const bool nennerEins = mn.size() == 1 && Monom(mn.front(), p, s).empty();
    const bool hatNenner = !nennerEins || b != "1";

    std::string zaehler;
    bool vorzeichen = c < 0;
    // With |c| having numerator 1, the minus goes inside: 3 − 2t gives c = −1 and M = 2t − 3,
    // which prints as "-2*t + 3" rather than "-(2*t - 3)".
    if (mz.size() > 1 && a == "1" && vorzeichen) {
        // −(2t − 3) is written with the signs inside: −2t + 3
        std::vector<Glied> negiert = mz;
        for (auto& g : negiert) g.c = -g.c;
        zaehler = hatNenner ? "(" + Summe(negiert, p, s) + ")" : Summe(negiert, p, s);
        vorzeichen = false;
    } else if (mz.size() == 1)
        zaehler = Produkt(a, Monom(mz.front(), p, s), s);
    else if (a != "1")
        zaehler = a + (s == Schreibweise::Maschine ? "*(" : "(") + Summe(mz, p, s) + ")";
    else
        zaehler = hatNenner ? "(" + Summe(mz, p, s) + ")" : Summe(mz, p, s);

    std::string nenner;
    if (nennerEins) {
        if (b != "1") nenner = "/" + b;
    } else if (mn.size() == 1) {
        const std::string m = Produkt(b, Monom(mn.front(), p, s), s);
        // A one-term denominator with a factor b ≠ 1 is parenthesised, as in "(t - 1)/(3*t)".
        nenner = b == "1" ? "/" + m : "/(" + m + ")";
    } else {
        const std::string m = Summe(mn, p, s);
        nenner = b == "1" ? "/(" + m + ")" : "/(" + b + (s == Schreibweise::Maschine ? "*(" : "(") + m + "))";
    }
    // The sign stands in front of the whole fraction.
    return (vorzeichen ? Minus(s) : "") + zaehler + nenner;
}

std::string Scharterm::GliedweiseText(char p, Schreibweise s) const {
    // Non-polynomials fall back to Text; zero has denominator 1, so it reaches the check below.
    if (!IstPolynom()) return Text(p, s);
    if (IstNull()) return "0";
    std::string out;
    bool erstes = true;
    for (const Glied& g : Glieder(d_->z)) {
        const bool negativ = g.c < 0;
        if (erstes)
            out += negativ ? Minus(s) : "";
        else
            out += negativ ? std::string(" ") + Minus(s) + " " : " + ";
        erstes = false;
        const mpq_class betrag = abs(g.c);
        const std::string m = Monom(g, p, s);
        if (s == Schreibweise::Schule && betrag.get_den() != 1) {
            // School notation keeps the fraction after the letters: "x³/2", "3x²/4".
            out += Produkt(betrag.get_num().get_str(), m, s) + "/" + betrag.get_den().get_str();
            continue;
        }
        // Machine syntax prints the full fraction before the letters ("1/2*x^3"); a magnitude of 1
        // is dropped by Produkt.
        out += Produkt(betrag.get_str(), m, s);
    }
    return out;
}

} // namespace quadrova::exact
