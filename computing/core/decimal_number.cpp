#include "core/decimal_number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quadrova {

namespace {

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool istExponentZeichen(char c) {
    return c == 'e' || c == 'E';
}

// Exponents beyond this magnitude give an infinite or zero double whatever the digits are (a field
// holds at most a few ten thousand digits), so larger ones are clamped without changing the result.
constexpr std::int64_t kExponentGrenze = 1'000'000'000;

} // namespace

std::optional<Dezimalzahl> ZahlLesen(std::string_view rein) {
    Dezimalzahl z;
    std::size_t i = 0;
    if (i < rein.size() && (rein[i] == '+' || rein[i] == '-')) z.negativ = rein[i++] == '-';
    const std::size_t mantisseAnfang = i;
    std::string ziffern;
    std::int64_t nachkomma = 0;
    bool punkt = false;
    for (; i < rein.size(); ++i) {
        if (istZiffer(rein[i])) {
            ziffern.push_back(rein[i]);
            if (punkt) ++nachkomma;
        } else if (rein[i] == '.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    if (ziffern.empty()) return std::nullopt;
    const std::size_t mantisseEnde = i;
    std::int64_t exponent = 0;
    if (i < rein.size() && istExponentZeichen(rein[i])) {
        ++i;
        bool expNegativ = false;
        if (i < rein.size() && (rein[i] == '+' || rein[i] == '-')) expNegativ = rein[i++] == '-';
        const std::size_t expAnfang = i;
        for (; i < rein.size() && istZiffer(rein[i]); ++i)
            exponent = std::min(kExponentGrenze, exponent * 10 + (rein[i] - '0'));
        if (i == expAnfang) return std::nullopt;
        if (expNegativ) exponent = -exponent;
    }
    if (i != rein.size()) return std::nullopt;

    // Exact value: the digits without leading and trailing zeros, the point moved into the exponent.
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos) return z; // zero, also "-0.000e5"
    const std::size_t letzte = ziffern.find_last_not_of('0');
    z.ziffern = ziffern.substr(erste, letzte - erste + 1);
    z.exponent = exponent - nachkomma + static_cast<std::int64_t>(ziffern.size() - 1 - letzte);

    // The double: from the mantissa as typed and the clamped exponent, so that no text of
    // thousands of digits has to be rebuilt. Out of range is too large when the leading digit
    // stands at a power of ten >= 0, too small otherwise.
    std::string text(rein.substr(mantisseAnfang, mantisseEnde - mantisseAnfang));
    text += 'e';
    text += std::to_string(exponent);
    double wert = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), wert, std::chars_format::general);
    const std::int64_t hoechsteStelle = z.exponent + static_cast<std::int64_t>(z.ziffern.size()) - 1;
    if (res.ec == std::errc::result_out_of_range || !std::isfinite(wert))
        wert = hoechsteStelle >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    if (std::fabs(wert) < std::numeric_limits<double>::min()) {
        // Below the normal range the number is read as 0: its exact value and its double agree.
        z = Dezimalzahl{};
        return z;
    }
    z.wert = z.negativ ? -wert : wert;
    return z;
}

} // namespace quadrova
