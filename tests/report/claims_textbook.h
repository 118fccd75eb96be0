#pragma once
// Holds the text of the discussion of a textbook term against exact mathematics: the polynomial
// and its derivatives as printed, S_y, every solution set and zero with its multiplicity, every
// special point and its kind, the vertex, the sign table, monotonicity and curvature, the value
// table, the tangents and areas, and every decimal beside an exact value. Closed forms are read
// back with the exact tests' independent formula reader and compared exactly.

#include "claims_check.h"
#include "claims_exact.h"

#include <string>

namespace claims {

void CheckTextbook(const std::string& term, const QPoly& f, const std::string& text, Tally& tally);

} // namespace claims
