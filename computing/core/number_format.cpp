#include "core/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace quadrova {

namespace {

// Below 10^15 every whole double is exactly an integer of at most 15 digits, so the plain digits
// are the value itself (and a canonical term's constant never turns into exponent form).
constexpr double kZiffernGrenze = 1e15;

// The powers of ten that a rounding may use, each exact as a double.
constexpr std::array<double, 16> kZehnerpotenz{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

std::string Ganzzahl(std::int64_t v) {
    std::array<char, 24> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return {buf.data(), res.ptr};
}

std::string Allgemein(double v, int stellen) {
    std::array<char, 64> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general, stellen);
    return {buf.data(), res.ptr};
}

void NullenWeg(std::string& t) {
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    if (t == "-0") t = "0";
}

std::string Festkomma(double v, const Zahlschreibweise& s) {
    std::array<char, 400> buf{}; // the fixed form of the largest double has 309 digits
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, s.stellen);
    std::string t(buf.data(), res.ptr);
    if (s.nullenWeg) NullenWeg(t);
    if (s.kleineSignifikant > 0 && t == "0" && v != 0) t = Allgemein(v, s.kleineSignifikant);
    return t;
}

// The digits of v, with the hyphen-minus and the decimal point.
std::string Roh(double v, const Zahlschreibweise& s) {
    if (s.ganzeAlsZiffern && std::isfinite(v) && std::fabs(v) < kZiffernGrenze && v == std::trunc(v)) {
        return Ganzzahl(static_cast<std::int64_t>(v)); // also -0 as "0"
    }
    switch (s.ziffern) {
    case Zahlschreibweise::Ziffern::signifikant:
        return Allgemein(v, s.stellen);
    case Zahlschreibweise::Ziffern::nachkomma:
        return Festkomma(v, s);
    case Zahlschreibweise::Ziffern::kuerzeste:
        break;
    }
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return {buf.data(), res.ptr};
}

// The compact exponent form of x with p significant digits, such as "1.23e6" or "-1.2e-5":
// the mantissa rounded like printf's %e, trailing zeros and point dropped, the exponent plain.
std::string Exponentform(double x, int p) {
    std::array<char, 64> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific, p - 1);
    const std::string t(buf.data(), res.ptr);
    const auto e = t.find('e');
    std::string mantisse = t.substr(0, e);
    if (mantisse.find('.') != std::string::npos) {
        while (mantisse.ends_with('0')) mantisse.pop_back();
        if (mantisse.ends_with('.')) mantisse.pop_back();
    }
    const int exponent = std::stoi(t.substr(e + 1)); // "+06" -> 6, "-05" -> -5
    return mantisse + "e" + Ganzzahl(exponent);
}

// The text of a cell that is too long for w characters, or nothing when no honest text fits.
std::optional<std::string> Kuerzen(const std::string& t, double x, int w) {
    const auto punkt = t.find('.');
    // Cutting is honest only when it drops nothing but decimals.
    if (punkt != std::string::npos && t.find('e') == std::string::npos &&
        punkt <= static_cast<std::size_t>(w)) {
        return t.substr(0, static_cast<std::size_t>(w));
    }
    if (!std::isfinite(x)) return std::nullopt;
    for (int p = 6; p >= 1; --p) {
        std::string k = Exponentform(x, p);
        if (k.size() <= static_cast<std::size_t>(w)) return k;
    }
    return std::nullopt;
}

void AufBreite(std::string& t, double v, const Zahlschreibweise& s) {
    const auto breite = static_cast<std::size_t>(s.breite);
    if (t.size() > breite) t = Kuerzen(t, v, s.breite).value_or(std::string(breite, '#'));
    if (t.size() < breite) t.append(breite - t.size(), s.fuellung);
}

} // namespace

double Gerundet(double x, const Rundung& r) {
    if (r.nachkomma < 0) return x;
    if (x != 0 && std::fabs(x) < r.kleinUnter) {
        // The double nearest to the text with the kept significant digits.
        const std::string t = Allgemein(x, r.kleinSignifikant);
        double k = 0;
        std::from_chars(t.data(), t.data() + t.size(), k);
        return k;
    }
    if (x == 0) return 0; // also -0
    const std::size_t n = static_cast<std::size_t>(r.nachkomma) < kZehnerpotenz.size()
                              ? static_cast<std::size_t>(r.nachkomma)
                              : kZehnerpotenz.size() - 1;
    const double faktor = kZehnerpotenz[n];
    const double g = std::round(std::fabs(x) * faktor + r.zuschlag);
    return (x < 0 ? -g : g) / faktor;
}

std::string Zeichensetzung(std::string_view text, const Zahlschreibweise& s) {
    std::string r;
    r.reserve(text.size() + 4);
    for (const char c : text) {
        if (c == '-' && s.unicodeMinus)
            r += "\u2212";
        else if (c == '.' && s.komma)
            r += ',';
        else
            r += c;
    }
    return r;
}

std::string Zahltext(double v, const Zahlschreibweise& s) {
    if (!std::isfinite(v) && !s.nichtEndlich.empty()) return std::string(s.nichtEndlich);
    if (std::fabs(v) < s.nullUnter) v = 0;
    v = Gerundet(v, s.rundung);
    std::string t = Roh(v, s);
    if (s.breite >= 0) AufBreite(t, v, s);
    if (s.komma || s.unicodeMinus) return Zeichensetzung(t, s);
    return t;
}

std::string Zahltext(std::int64_t v, const Zahlschreibweise& s) {
    std::string t = Ganzzahl(v);
    if (v < 0 && s.unicodeMinus) return Zeichensetzung(t, s);
    return t;
}

} // namespace quadrova
