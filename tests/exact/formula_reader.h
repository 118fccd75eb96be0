#pragma once
// Reads a closed form in either notation ("(3 + √5)/2" or "(3 + sqrt(5))/2") and evaluates it
// exactly, independently of how the formula was built, so a test can hold it against the number.

#include "core/exact/algebraic.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace quadrova::exact::test {

std::optional<Algebraisch> LiesFormel(std::string_view text);

// A formula whose exact value is too costly to build (sums of fifth roots of nested radicals) is
// read to kBits bits instead; a test then holds the polynomial's value there against its scale.
struct Genaehert {
    static constexpr mp_bitcnt_t kBits = 4096;
    mpf_class v{0, kBits};
    Genaehert() = default;
    explicit Genaehert(std::int64_t n);
    Genaehert operator-() const;
    std::optional<Genaehert> Wurzel(unsigned n) const;
    int Vorzeichen() const;
};
Genaehert operator+(const Genaehert& a, const Genaehert& b);
Genaehert operator-(const Genaehert& a, const Genaehert& b);
Genaehert operator*(const Genaehert& a, const Genaehert& b);
Genaehert operator/(const Genaehert& a, const Genaehert& b);

std::optional<Genaehert> LiesNaeherung(std::string_view text);

} // namespace quadrova::exact::test
