#pragma once
// The German text of a family's discussion, and the conditions and numbers in both notations.

#include "family/family_result.h"

#include <string>

namespace quadrova::schar {

// A real algebraic number: a fraction, a closed form in radicals or, failing both, a decimal.
std::string ZahlText(const exact::Algebraisch& a, exact::Schreibweise s);

// "t > 0 and t != 3" (machine) or "0 < t < 3 und t ≠ 1" (school); empty for every real value.
std::string BedingungText(const Abschnitt& a, char v, exact::Schreibweise s);
std::string BereichText(const Bereich& b, char v, exact::Schreibweise s);

std::string ScharBericht(const Scharergebnis& e);

} // namespace quadrova::schar
