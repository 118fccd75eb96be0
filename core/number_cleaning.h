#pragma once
// Cleaning and reading of a number typed by the user into a field (equation solver, interpolation).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrova {

// Keeps only digits, "+", "-" and "."; a decimal comma becomes a point. Everything else (letters,
// blanks, the bytes of non-ASCII characters) is dropped, so "1,5 m" gives "1.5".
std::string Reinigen(std::string_view text);

// Reinigen that also keeps an exponent: an "e" or "E" stays when the kept text before it ends in a
// digit or point and the kept text after it is a digit or a sign and a digit ("2,5E3", "1e-12").
std::string ReinigenMitExponent(std::string_view text);

// The exact value of a decimal number: (-1)^negativ * ziffern * 10^exponent, ziffern without
// leading or trailing zeros (empty for the value 0).
struct Dezimalzahl {
    bool negativ = false;
    std::string ziffern;
    std::int64_t exponent = 0;
    double wert = 0; // the nearest double; infinite when too large, 0 below the normal range
};

// Reads a cleaned text that is one number as a whole: an optional sign, digits with at most one
// point (at least one digit), an optional exponent "e" or "E" with optional sign and digits.
// Anything else ("", "-", "1.2.3", "1-2", "1e") is no number: nullopt.
std::optional<Dezimalzahl> ZahlLesen(std::string_view rein);

} // namespace quadrova
