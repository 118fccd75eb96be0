/*
 * Reads numbers typed into input fields. Outer blanks are trimmed: space, tab and the no-break and
 * thin spaces. A sign (U+2212 included), a decimal comma and an exponent are rewritten into ASCII,
 * the result goes to ZahlLesen, and a fraction is rejected where a whole number is required. A
 * Dezimalzahl, whose value is its digit string times 10^exponent, can then become an exact GMP
 * fraction or a field text with a decimal comma. Helpers split text into words and build the
 * German rejection message.
 */
#include "core/number_reading.h"

#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace quadrova {

namespace {

// The non-ASCII blanks are multi-byte UTF-8 sequences, so they are matched as whole strings, never
// byte by byte.
constexpr std::array<std::string_view, 5> kLeerzeichen{" ", "\t", "\u00A0", "\u202F", "\u2009"};
constexpr std::string_view kMinus = "\u2212";

// The length of the blank at the start of t, 0 when t does not start with one.
std::size_t leerAmAnfang(std::string_view t) {
    for (std::string_view l : kLeerzeichen)
        if (t.starts_with(l)) return l.size();
    return 0;
}

std::size_t leerAmEnde(std::string_view t) {
    for (std::string_view l : kLeerzeichen)
        if (t.ends_with(l)) return l.size();
    return 0;
}

std::string_view ohneRand(std::string_view t) {
    // Repeats until no blank of any kind is left, so mixed runs such as space, no-break space,
    // space are all removed.
    for (std::size_t n; (n = leerAmAnfang(t)) > 0;) t.remove_prefix(n);
    for (std::size_t n; (n = leerAmEnde(t)) > 0;) t.remove_suffix(n);
    return t;
}

// A sign at the start of t: '+' or '-' (U+2212 counts as '-'), with its length; none gives 0.
std::size_t vorzeichen(std::string_view t, char& zeichen) {
    if (t.starts_with('+') || t.starts_with('-')) {
        zeichen = t.front();
        return 1;
    }
    if (t.starts_with(kMinus)) {
        zeichen = '-';
        return kMinus.size();
    }
    return 0;
}

// The text in the notation ZahlLesen reads (ASCII sign, point, "e"), or nullopt when a character
// has no place in a number.
std::optional<std::string> schlicht(std::string_view t, bool exponent) {
    std::string s;
    s.reserve(t.size());
    char z = 0;
    if (const std::size_t n = vorzeichen(t, z); n > 0) {
        s.push_back(z);
        t.remove_prefix(n);
        // Blanks between the sign and the digits are allowed, so "- 5" becomes "-5".
        for (std::size_t l; (l = leerAmAnfang(t)) > 0;) t.remove_prefix(l);
    }
    while (!t.empty()) {
        const char c = t.front();
        if (istZiffer(c) || c == '.') {
            s.push_back(c);
        } else if (c == ',') {
            // Comma and point both become a point, so "1,5" and "1.5" read alike; any checks on
            // how many points appear are left to ZahlLesen.
            s.push_back('.');
        } else if (exponent && (c == 'e' || c == 'E')) {
            s.push_back('e');
            t.remove_prefix(1);
            if (const std::size_t n = vorzeichen(t, z); n > 0) {
                s.push_back(z);
                t.remove_prefix(n);
            }
            continue;
        } else {
            // Any other character, including a second sign as in "--5", makes the whole field
            // unreadable.
            return std::nullopt;
        }
        t.remove_prefix(1);
    }
    return s;
}

// 10^e for e = 0 ... 18 (all below 2^63).
constexpr std::array<std::int64_t, 19> kZehnHoch = [] {
    std::array<std::int64_t, 19> z{};
    z[0] = 1;
    for (std::size_t e = 1; e < z.size(); ++e) z[e] = z[e - 1] * 10;
    return z;
}();

} // namespace

bool FeldLeer(std::string_view text) {
    return ohneRand(text).empty();
}

Feldzahl FeldLesen(std::string_view text, Leseregeln regeln) {
    Feldzahl f;
    const auto s = schlicht(ohneRand(text), regeln.exponent);
    // An unreadable text gives the Feldzahl as default-constructed, without a number.
    if (!s) return f;
    auto z = ZahlLesen(*s);
    if (!z) return f;
    // No digits means zero, so a "-0" loses its sign.
    if (z->ziffern.empty()) z->negativ = false;
    // A negative exponent counts as a fraction here; zero always passes.
    if (regeln.ganz && !z->ziffern.empty() && z->exponent < 0) {
        f.grund = Ablehnung::KeineGanzeZahl;
        return f;
    }
    f.zahl = std::move(z);
    return f;
}

mpq_class AlsBruch(const Dezimalzahl& z) {
    mpq_class q;
    if (z.ziffern.empty()) return q;
    // Numbers of at most 18 digits with a small exponent (nearly every typed number) are built
    // from machine integers, the rest by GMP from the digits.
    const std::size_t stellen = z.ziffern.size();
    // Eighteen digits stay below 10^18 < 2^63, so m cannot overflow.
    if (stellen <= 18 && z.exponent >= -18 && z.exponent <= 18) {
        std::int64_t m = 0;
        for (char c : z.ziffern) m = m * 10 + (c - '0');
        if (z.exponent < 0) {
            const std::int64_t nenner = kZehnHoch[static_cast<std::size_t>(-z.exponent)];
            // Dividing by the gcd already gives the reduced fraction: digits "25" with exponent -2
            // give 25/100 → 1/4.
            const std::int64_t g = std::gcd(m, nenner);
            mpq_set_si(q.get_mpq_t(), z.negativ ? -(m / g) : m / g, static_cast<unsigned long>(nenner / g));
            return q;
        }
        std::int64_t zaehler = 0;
        // A positive exponent can still overflow, for example 18 digits times 10^18; the GMP path
        // below then handles it.
        if (!__builtin_mul_overflow(m, kZehnHoch[static_cast<std::size_t>(z.exponent)], &zaehler)) {
            mpq_set_si(q.get_mpq_t(), z.negativ ? -zaehler : zaehler, 1);
            return q;
        }
    }
    mpz_class m(z.ziffern, 10);
    if (z.negativ) m = -m;
    mpz_class zehnHoch;
    mpz_ui_pow_ui(zehnHoch.get_mpz_t(), 10, static_cast<unsigned long>(z.exponent < 0 ? -z.exponent : z.exponent));
    q = z.exponent < 0 ? mpq_class(m, zehnHoch) : mpq_class(m * zehnHoch);
    // Needed because building an mpq_class from a numerator and a denominator does not reduce
    // them.
    q.canonicalize();
    return q;
}

// Digits "125" give "125e-2" with the exponent; without it, exponent -2 gives "1,25", -4 gives
// "0,0125" and 2 gives "12500".
std::string AlsFeldtext(const Dezimalzahl& z, bool mitExponent) {
    if (z.ziffern.empty()) return "0";
    std::string t = z.negativ ? "-" : "";
    const auto stellen = static_cast<std::int64_t>(z.ziffern.size());
    if (mitExponent) {
        // Digits and exponent as they are: exact and never longer than needed.
        t += z.ziffern;
        if (z.exponent != 0) t += 'e' + std::to_string(z.exponent);
    } else if (z.exponent >= 0) {
        t += z.ziffern;
        t.append(static_cast<std::size_t>(z.exponent), '0');
    } else if (-z.exponent >= stellen) {
        t += "0,";
        t.append(static_cast<std::size_t>(-z.exponent - stellen), '0');
        t += z.ziffern;
    } else {
        const auto ganz = static_cast<std::size_t>(stellen + z.exponent);
        t += z.ziffern.substr(0, ganz);
        t += ',';
        t += z.ziffern.substr(ganz);
    }
    return t;
}

std::vector<std::string> Woerter(std::string_view text) {
    // Only ASCII space, tab, CR and LF separate words; a no-break space stays inside a word.
    constexpr std::string_view kTrenner = " \t\r\n";
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t a = text.find_first_not_of(kTrenner, i);
        if (a == std::string_view::npos) break;
        // find_first_of returns npos for the last word, and min clamps that to the text's end.
        const std::size_t e = std::min(text.find_first_of(kTrenner, a), text.size());
        w.emplace_back(text.substr(a, e - a));
        i = e;
    }
    return w;
}

std::string Ablehnungssatz(std::string_view feld, std::string_view text, Ablehnung grund) {
    std::string s(feld);
    // The refused text is quoted as typed, between guillemets, after the field's name.
    s += grund == Ablehnung::KeineGanzeZahl ? " ist keine ganze Zahl: »" : " ist keine Zahl: »";
    s += text;
    s += "«";
    return s;
}

} // namespace quadrova
