#pragma once
// The curve discussion of a textbook term the classic analysis does not take (degree 2 to 10,
// rational coefficients), in the order of the complete school scheme: derivatives, symmetry,
// behaviour at ±∞, S_y, the zeros with the school reasoning, the special points, monotonicity and
// curvature (all in the scheme, analysis_result.h: schema), the sign and value tables, and with
// the extras the tangents in the special points and the areas between neighbouring zeros.

#include "analysis/analysis_result.h"
#include "core/exact/rational_polynomial.h"

#include <optional>

namespace quadrova {

// Fills r.lehrbuch, r.schema and r.grad for f (degree 2 to 10); faktoren when f was typed as a
// product.
void LehrbuchDiskutieren(const exact::RationalesPolynom& f, const std::optional<SchulFaktorisierung>& faktoren,
                         bool extras, Analyseergebnis& r);

} // namespace quadrova
