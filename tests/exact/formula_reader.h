#pragma once
// Reads a closed form in either notation ("(3 + √5)/2" or "(3 + sqrt(5))/2") and evaluates it
// exactly, independently of how the formula was built, so a test can hold it against the number.

#include "core/exact/algebraic.h"

#include <optional>
#include <string_view>

namespace quadrova::exact::test {

std::optional<Algebraisch> LiesFormel(std::string_view text);

} // namespace quadrova::exact::test
