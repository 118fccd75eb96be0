/*
 * A recursive-descent reader turns a formula string into a value of type Z. It is instantiated
 * once for exact Algebraisch numbers and once for Genaehert, a kBits GMP float. Ganzes calls
 * Summe, Summe calls Produkt, Produkt calls Potenz and Potenz calls Atom; parentheses and
 * radicands re-enter Summe, so nesting has no fixed depth. All steps share the cursor pos_, which
 * Nimm moves only when its text matches, and any failure returns nullopt through every level.
 * Genaehert supplies the arithmetic the reader needs, with roots by Newton's iteration.
 */
#include "formula_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace quadrova::exact::test {

namespace {

// Reads into exact numbers or into the approximations below; Z needs Z(std::int64_t), + − · /,
// Wurzel(n) (empty for a negative radicand) and Vorzeichen().
template <class Z>
class Leser {
public:
    explicit Leser(std::string_view t) : t_(t) {}

    // The text is accepted only if it is consumed to its end after trailing spaces, so "1 + 2)"
    // fails because the ')' is left over.
    std::optional<Z> Ganzes() {
        auto v = Summe();
        Leerraum();
        if (!v || pos_ != t_.size()) return std::nullopt;
        return v;
    }

private:
    std::string_view t_;
    std::size_t pos_ = 0;

    void Leerraum() {
        while (pos_ < t_.size() && t_[pos_] == ' ') ++pos_;
    }
    // Spaces are skipped before every token, so blanks may stand anywhere between tokens but not
    // inside one such as "sqrt(" or "**".
    bool Nimm(std::string_view s) {
        Leerraum();
        if (t_.substr(pos_).starts_with(s)) {
            pos_ += s.size();
            return true;
        }
        return false;
    }
    // Both the ASCII hyphen of the machine notation and the U+2212 minus of the display notation
    // are read as minus.
    bool Minuszeichen() {
        return Nimm("-") || Nimm("\u2212");
    }

    // A leading minus negates only the first product, so "−2 + 3" gives 1, and the loop makes
    // subtraction left-associative: "5 − 2 − 1" is (5 − 2) − 1 = 2.
    std::optional<Z> Summe() {
        const bool neg = Minuszeichen();
        auto v = Produkt();
        if (!v) return std::nullopt;
        if (neg) v = -*v;
        for (;;) {
            if (Nimm("+")) {
                auto w = Produkt();
                if (!w) return std::nullopt;
                v = *v + *w;
            } else if (Minuszeichen()) {
                auto w = Produkt();
                if (!w) return std::nullopt;
                v = *v - *w;
            } else {
                return v;
            }
        }
    }

    // This only looks ahead and consumes nothing except spaces; it lets a factor follow without
    // '*', as the display notation writes it. A digit does not qualify, so "2 3" ends the product
    // and Ganzes then rejects the leftover text.
    bool WurzelFolgt() {
        Leerraum();
        const auto r = t_.substr(pos_);
        return r.starts_with("\u221a") || r.starts_with("\u221b") || r.starts_with("\u2074") ||
               r.starts_with("\u2075") || r.starts_with("(") || r.starts_with("sqrt");
    }

    std::optional<Z> Produkt() {
        auto v = Potenz();
        if (!v) return std::nullopt;
        for (;;) {
            if (Nimm("**")) return std::nullopt; // only after an atom, handled in Potenz
            if (Nimm("*") || Nimm("\u00b7")) {
                auto w = Potenz();
                if (!w) return std::nullopt;
                v = *v * *w;
            } else if (Nimm("/")) {
                auto w = Potenz();
                // A divisor whose sign is 0 makes the reading fail rather than divide by zero.
                // Factors combine left to right: in "4√2/2", 4 is multiplied by √2 and the result
                // is divided by 2.
                if (!w || w->Vorzeichen() == 0) return std::nullopt;
                v = *v / *w;
            } else if (WurzelFolgt()) { // "4√2", "2(1 + √3)"
                auto w = Potenz();
                if (!w) return std::nullopt;
                v = *v * *w;
            } else {
                return v;
            }
        }
    }

    // Only exponents of the form **(1/n) are accepted, and "2**3" fails. In "5**(1/4)" the atom 5
    // is read, Zahl yields 4, and the result is the fourth root of 5.
    std::optional<Z> Potenz() {
        auto v = Atom();
        if (!v) return std::nullopt;
        if (Nimm("**")) {
            if (!Nimm("(1/")) return std::nullopt;
            const auto n = Zahl();
            if (!n || !Nimm(")")) return std::nullopt;
            return v->Wurzel(static_cast<unsigned>(*n));
        }
        return v;
    }

    // Only the root index of "**(1/n)" goes through here; runs longer than 17 digits fail instead
    // of being handed to std::stol.
    std::optional<long> Zahl() {
        Leerraum();
        std::size_t start = pos_;
        while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') ++pos_;
        if (start == pos_ || pos_ - start > 17) return std::nullopt;
        return std::stol(std::string(t_.substr(start, pos_ - start)));
    }

    // A whole number of any length, nine digits at a time.
    std::optional<Z> GrosseZahl() {
        Leerraum();
        const std::size_t start = pos_;
        while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') ++pos_;
        if (start == pos_) return std::nullopt;
        Z v;
        // Chunks are taken from the left, and each one scales the value by 10 to the chunk's own
        // length, so a short last chunk fits: "12345678901" combines 123456789 and "01" as
        // 123456789·100 + 1.
        for (std::size_t i = start; i < pos_; i += 9) {
            const std::size_t n = std::min<std::size_t>(9, pos_ - i);
            std::int64_t zehn = 1;
            for (std::size_t k = 0; k < n; ++k) zehn *= 10;
            v = v * Z(zehn) + Z(std::stol(std::string(t_.substr(i, n))));
        }
        return v;
    }

    // After a radical sign, either a parenthesised sum or a bare integer follows. "√2" and "√(2 +
    // √3)" read, while "√√2" or "√−2" fail, and a failed Wurzel propagates as nullopt.
    std::optional<Z> Radikand(unsigned n) {
        std::optional<Z> r;
        if (Nimm("(")) {
            r = Summe();
            if (!Nimm(")")) return std::nullopt;
        } else if (auto z = GrosseZahl()) {
            r = z;
        }
        if (!r) return std::nullopt;
        return r->Wurzel(n);
    }

    // Atoms carry no sign, so "2*-3" fails; a minus is only read by Summe, at the start or between
    // products.
    std::optional<Z> Atom() {
        if (Nimm("(")) {
            auto v = Summe();
            if (!Nimm(")")) return std::nullopt;
            return v;
        }
        if (Nimm("sqrt(")) {
            auto v = Summe();
            if (!v || !Nimm(")")) return std::nullopt;
            return v->Wurzel(2);
        }
        if (Nimm("\u221a")) return Radikand(2);
        if (Nimm("\u221b")) return Radikand(3);
        if (Nimm("\u2074\u221a")) return Radikand(4);
        if (Nimm("\u2075\u221a")) return Radikand(5);
        return GrosseZahl();
    }
};

} // namespace

// Exact and approximate reading share one grammar, so the same string is valid for both or for
// neither.
std::optional<Algebraisch> LiesFormel(std::string_view text) {
    return Leser<Algebraisch>(text).Ganzes();
}

std::optional<Genaehert> LiesNaeherung(std::string_view text) {
    return Leser<Genaehert>(text).Ganzes();
}

Genaehert::Genaehert(std::int64_t n) : v(static_cast<double>(0), kBits) {
    // Through a string: exact for every 64-bit integer, which a double is not.
    v.set_str(std::to_string(n), 10);
}

// r starts from the default Genaehert, so the operation is carried out at r.v's precision of kBits
// and not at that of an operand.
Genaehert operator+(const Genaehert& a, const Genaehert& b) {
    Genaehert r;
    r.v = a.v + b.v;
    return r;
}
Genaehert operator-(const Genaehert& a, const Genaehert& b) {
    Genaehert r;
    r.v = a.v - b.v;
    return r;
}
Genaehert operator*(const Genaehert& a, const Genaehert& b) {
    Genaehert r;
    r.v = a.v * b.v;
    return r;
}
Genaehert operator/(const Genaehert& a, const Genaehert& b) {
    Genaehert r;
    r.v = a.v / b.v;
    return r;
}
Genaehert Genaehert::operator-() const {
    Genaehert r;
    r.v = -v;
    return r;
}

// A negative radicand fails even for odd n. Zero returns the default zero before the iteration,
// whose division by y^(n−1) would otherwise divide by zero.
std::optional<Genaehert> Genaehert::Wurzel(unsigned n) const {
    if (sgn(v) < 0) return std::nullopt;
    Genaehert y;
    if (sgn(v) == 0) return y;
    // Newton's iteration y ← ((n − 1) y + v / y^(n−1)) / n from the double's root; each step doubles
    // the correct bits, so a dozen steps reach far beyond kBits.
    long exponent = 0;
    // The starting value splits v as m·2^exponent with m in [0.5, 1). rest is the exponent reduced
    // to [0, n), so m·2^rest stays in double range and the remaining shift is a multiple of n. For
    // n = 3 and exponent −7: rest = 2, shift = −3, and y = (4m)^(1/3)·2^−3.
    const double m = mpf_get_d_2exp(&exponent, v.get_mpf_t());
    const long rest = ((exponent % static_cast<long>(n)) + static_cast<long>(n)) % static_cast<long>(n);
    y.v = std::pow(std::ldexp(m, static_cast<int>(rest)), 1.0 / n);
    const long verschiebung = (exponent - rest) / static_cast<long>(n);
    // The shift is by whole powers of two, which mpf carries out exactly.
    if (verschiebung > 0) mpf_mul_2exp(y.v.get_mpf_t(), y.v.get_mpf_t(), static_cast<mp_bitcnt_t>(verschiebung));
    else mpf_div_2exp(y.v.get_mpf_t(), y.v.get_mpf_t(), static_cast<mp_bitcnt_t>(-verschiebung));
    // p is rebuilt as y^(n−1) at full precision on each step, because y changes every iteration.
    for (int i = 0; i < 16; ++i) {
        mpf_class p(1, kBits);
        for (unsigned k = 1; k < n; ++k) p *= y.v;
        y.v = ((n - 1) * y.v + v / p) / n;
    }
    return y;
}

int Genaehert::Vorzeichen() const {
    return sgn(v);
}

} // namespace quadrova::exact::test
