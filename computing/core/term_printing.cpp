/*
 * Turns a coefficient vector (element k = coefficient of x^k, up to x^5) into school notation,
 * highest power first, with each sign written as a separate " + " or " - " and a coefficient of
 * magnitude 1 left out before a power; Koeff2Gl adds the equation sign.
 */
#include "core/term_printing.h"

#include "core/int_helpers.h"
#include "core/number_text.h"

#include <cmath>

namespace quadrova {

namespace {

const char* potenzText(int k) {
    static constexpr const char* texte[] = {"1", "x", "x^2", "x^3", "x^4", "x^5", "x^6"};
    return texte[k];
}

} // namespace

// betrag gives the magnitude as unsigned, so INT64_MIN does not overflow; its magnitude 2^63 does
// not fit int64 and is spelled out.
std::string Mabs(std::int64_t n) {
    const std::uint64_t d = betrag(n);
    if (d == 1) return "";
    if (d > static_cast<std::uint64_t>(INT64_MAX)) return "9223372036854775808";
    return Str(static_cast<std::int64_t>(d));
}

std::string Koeff2Term(const IntVec& v) {
    int m = 0;
    for (int k = 5; k >= 1; --k) {
        if (v[k] != 0) {
            m = k;
            break;
        }
    }
    std::string t;
    for (int k = m; k >= 1; --k) {
        if (v[k] == 0) continue;
        t += v[k] < 0 ? " - " : " + ";
        t += Mabs(v[k]);
        t += potenzText(k);
    }
    if (v[0] != 0) {
        t += v[0] < 0 ? " - " : " + ";
        // The constant always shows its digits, also when it is 1 or -1, unlike the powers.
        t += Str(std::fabs(static_cast<double>(v[0])));
    }
    // Only a leading plus is dropped, keeping its space: {0,-180,138,-36,3} gives " + 3x^4 - 36x^3
    // + 138x^2 - 180x", then " 3x^4 - 36x^3 + 138x^2 - 180x".
    if (t.starts_with(" +")) t.erase(0, 2);
    // All coefficients zero.
    if (t.empty()) return "0";
    return t;
}

std::string Koeff2Gl(const IntVec& v) {
    return Koeff2Term(v) + " = 0";
}

} // namespace quadrova
