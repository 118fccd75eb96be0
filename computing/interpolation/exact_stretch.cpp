/*
 * Turns typed doubles into exact rationals, interpolates exactly and finds the smallest whole
 * stretch factor. The intended order is ExakterWert on each coordinate, ExakteKoeffizienten on the
 * results, then Streckfaktor on the coefficients. All arithmetic is in GMP rationals, so nothing
 * rounds or overflows.
 */
#include "interpolation/exact_stretch.h"

#include "core/int_helpers.h"
#include "core/number_format.h"

#include <charconv>
#include <string>

namespace quadrova::interpolation {

namespace {

mpz_class zehnHoch(unsigned long e) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, e);
    return p;
}

// The shortest decimal text that reads back as the same double.
constexpr Zahlschreibweise kKuerzeste{.ziffern = Zahlschreibweise::Ziffern::kuerzeste,
                                      .ganzeAlsZiffern = false};

} // namespace

// Collects every digit without the point, counts the digits after it in nachkomma, and returns
// digits · 10^(exponent − nachkomma). Example: "1.25e-3" gives ziffern "125", nachkomma 2,
// exponent −3, zehner −5, so 125/100000 = 1/800.
mpq_class ExakterWert(double v) {
    const std::string text = Zahltext(v, kKuerzeste);

    // The shortest text has the shape [-]digits[.digits][e(+|-)digits].
    std::size_t pos = 0;
    const bool negativ = !text.empty() && text[0] == '-';
    if (negativ) ++pos;
    std::string ziffern;
    long nachkomma = 0;
    bool punkt = false;
    for (; pos < text.size() && text[pos] != 'e'; ++pos) {
        if (text[pos] == '.') {
            punkt = true;
        } else {
            ziffern.push_back(text[pos]);
            if (punkt) ++nachkomma;
        }
    }
    long exponent = 0;
    if (pos < text.size()) {
        ++pos;
        const bool expNegativ = text[pos] == '-';
        if (text[pos] == '+' || text[pos] == '-') ++pos;
        std::from_chars(text.data() + pos, text.data() + text.size(), exponent);
        if (expNegativ) exponent = -exponent;
    }

    mpq_class wert{mpz_class(ziffern, 10)};
    const long zehner = exponent - nachkomma; // |zehner| stays below 400 for every double
    if (zehner >= 0) {
        wert *= zehnHoch(static_cast<unsigned long>(zehner));
    } else {
        wert /= zehnHoch(static_cast<unsigned long>(-zehner));
    }
    // Reduces the fraction to lowest terms.
    wert.canonicalize();
    return negativ ? mpq_class(-wert) : wert;
}

std::array<mpq_class, 10> ExakteKoeffizienten(const std::array<mpq_class, 10>& x,
                                              const std::array<mpq_class, 10>& y, int n) {
    std::array<mpq_class, 10> a;
    if (n <= 0) return a;

    // Divided differences: afterwards c_k = [y_0, ..., y_k].
    std::array<mpq_class, 10> c = y;
    // Builds the divided differences in place. Running i downwards means c[i-1] still holds level
    // k−1 when c[i] is overwritten; running upwards would mix levels.
    for (int k = 1; k < n; ++k) {
        for (int i = n - 1; i >= k; --i) {
            mpq_class q = (c[idx(i)] - c[idx(i - 1)]) / (x[idx(i)] - x[idx(i - k)]);
            c[idx(i)] = q;
        }
    }

    // Newton form expanded from the inside: p = c_(n-1); p = p * (x - x_k) + c_k for k = n-2 ... 0.
    a[0] = c[idx(n - 1)];
    // Multiplying by (x − x_k) shifts every coefficient up one place. j runs downwards so that
    // a[j-1] is still the old value. Example n = 2: a0 = c1, then a1 = c1 and a0 = c0 − x0·c1.
    for (int k = n - 2; k >= 0; --k) {
        for (int j = n - 1 - k; j >= 1; --j) {
            mpq_class neu = a[idx(j - 1)] - x[idx(k)] * a[idx(j)];
            a[idx(j)] = neu;
        }
        mpq_class neu = c[idx(k)] - x[idx(k)] * a[0];
        a[0] = neu;
    }
    return a;
}

mpz_class Streckfaktor(const std::array<mpq_class, 10>& c) {
    mpz_class s = 1;
    // Starts from 1. Zero coefficients have denominator 1, so they leave the lcm unchanged.
    for (const auto& ck : c) mpz_lcm(s.get_mpz_t(), s.get_mpz_t(), ck.get_den_mpz_t());
    return s;
}

} // namespace quadrova::interpolation
