#pragma once
// An equation in school notation, "x^2 - 2 = 0" or "1/3x^3 = x": both sides are read by the
// school-notation reader (core/school_term.h) and the equation becomes left side minus right
// side = 0. Without "=" the text is a term set equal to 0.

#include "core/school_term.h"

#include <string>
#include <string_view>
#include <vector>

namespace quadrova {

// The polynomial of left side minus right side, or the reason with its place in the whole text
// (characters counted from 1).
SchulTermLesung SchulGleichungLesen(std::string_view text);

// The equation p = 0 multiplied by the common denominator of its coefficients, so that every
// coefficient is a whole number: their decimal texts, lowest power first (the sign is kept).
std::vector<std::string> GanzzahligeKoeffizienten(const exact::RationalesPolynom& p);

} // namespace quadrova
