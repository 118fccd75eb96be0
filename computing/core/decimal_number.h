#pragma once
// The exact value of a number in plain notation; core/number_reading.h reads the fields with it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrova {

// The exact value of a decimal number: (-1)^negativ * ziffern * 10^exponent, ziffern without
// leading or trailing zeros (empty for the value 0).
struct Dezimalzahl {
    bool negativ = false;
    std::string ziffern;
    std::int64_t exponent = 0;
    double wert = 0; // the nearest double; infinite when too large, 0 below the normal range
};

// Reads a text that is one number as a whole: an optional sign, digits with at most one
// point (at least one digit), an optional exponent "e" or "E" with optional sign and digits.
// Anything else ("", "-", "1.2.3", "1-2", "1e") is no number: nullopt.
std::optional<Dezimalzahl> ZahlLesen(std::string_view rein);

} // namespace quadrova
