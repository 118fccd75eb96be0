#include "core/number_text.h"

#include "core/number_format.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quadrova {

std::string Str(std::int64_t v) {
    return Zahltext(v, Zahlschreibweise{});
}

std::string Str(double v) {
    return Zahltext(v, Zahlschreibweise{});
}

double Val(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negativ = s[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    bool ganzteilOhneNull = false; // the part before the point has a non-zero digit
    bool ziffern = false;
    while (i < s.size() && istZiffer(s[i])) {
        if (s[i] != '0') ganzteilOhneNull = true;
        ziffern = true;
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && istZiffer(s[i])) {
            ziffern = true;
            ++i;
        }
    }
    if (!ziffern) return 0;
    double wert = 0;
    auto res = std::from_chars(s.data() + start, s.data() + i, wert, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range) {
        // A whole part with a non-zero digit is at least 1, so out of range means too large;
        // otherwise the number is too small for a double and reads as 0.
        wert = ganzteilOhneNull ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negativ ? -wert : wert;
}

std::int64_t RundeGanz(double v) {
    if (std::isnan(v)) return 0;
    // 2^63 is exactly representable; every double below it in magnitude rounds into int64.
    constexpr double kGrenze = 9223372036854775808.0;
    if (v >= kGrenze) return std::numeric_limits<std::int64_t>::max();
    if (v <= -kGrenze) return std::numeric_limits<std::int64_t>::min();
    return std::llround(v);
}

} // namespace quadrova
