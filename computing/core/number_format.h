#pragma once
// Number to text for every output of the program: one function, all its choices in one value
// (which digits, rounding, zero below a bound, decimal comma or point, the typographic minus, a
// fixed width with cutting). Locale-free: the digits come from std::to_chars.

#include <cstdint>
#include <string>
#include <string_view>

namespace quadrova {

// Rounding to a number of decimals before the text is written: sign · round(|x| · 10^n + zuschlag)
// / 10^n. A non-zero value of magnitude below `kleinUnter` keeps `kleinSignifikant` significant
// digits instead, so that a small value never turns into a false 0.
struct Rundung {
    int nachkomma = -1; // negative: the value as computed
    double zuschlag = 0;
    double kleinUnter = 0;
    int kleinSignifikant = 0;
};

struct Zahlschreibweise {
    enum class Ziffern {
        signifikant, // at most `stellen` significant digits, trailing zeros dropped (C's %g)
        nachkomma,   // `stellen` decimals (C's %f)
        kuerzeste,   // the shortest text that reads back as the same double
    };
    Ziffern ziffern = Ziffern::signifikant;
    int stellen = 7;
    // A whole value below 10^15 in magnitude prints as its plain digits (never in exponent form).
    bool ganzeAlsZiffern = true;
    // With `nachkomma`: trailing zeros of the fraction and a bare point dropped, "-0" written "0".
    bool nullenWeg = true;
    // With `nachkomma`: a non-zero value whose text would be "0" keeps this many significant digits.
    int kleineSignifikant = 0;
    // A magnitude below this bound is written as 0.
    double nullUnter = 0;
    Rundung rundung{};
    bool komma = false;        // decimal comma instead of the point
    bool unicodeMinus = false; // U+2212 instead of the hyphen-minus
    // Text for infinities and NaN; empty: as std::to_chars writes them.
    std::string_view nichtEndlich{};
    // A table cell of exactly `breite` characters (negative: the text's own width): a shorter text
    // is padded with `fuellung`; a longer one is cut where that drops only decimals, otherwise
    // written in the shortest exponent form that fits, otherwise filled with '#'.
    int breite = -1;
    char fuellung = '_';
};

// The default Zahlschreibweise is the classic report's: at most 7 significant digits, whole
// values as plain digits, the point and the hyphen-minus (Str).

// C's "%.17g": enough digits to give back the double exactly, for machines.
inline constexpr Zahlschreibweise kMaschinenzahl{.stellen = 17, .ganzeAlsZiffern = false};

// The one conversion of a double to text.
std::string Zahltext(double v, const Zahlschreibweise& s);

// Integers in plain decimal, with the minus of the Schreibweise.
std::string Zahltext(std::int64_t v, const Zahlschreibweise& s);

// The Schreibweise's decimal sign and minus applied to a plain number text such as "-3/4" or
// "-2.5" (written elsewhere, for instance by GMP for an exact fraction).
std::string Zeichensetzung(std::string_view text, const Zahlschreibweise& s);

// The rounding step alone (the value that Zahltext writes after it).
double Gerundet(double x, const Rundung& r);

} // namespace quadrova
