#pragma once
// The equations f(x) = 0, f'(x) = 0 and f''(x) = 0 of a textbook term solved as a pupil writes it:
// the equation cleared of denominators, for a factored f first the product rule, then the school
// methods on the integer polynomial — the classic solver where it applies and finishes (degree at
// most 5, coefficients in its range), otherwise factoring out x, the rational zeros among the
// divisors with polynomial division, the p-q formula, the biquadratic substitution and pure
// equations. Where no school method finishes, a sentence says so and the remaining zeros follow
// exactly (closed form) or as decimals.

#include "analysis/analysis_result.h"
#include "core/exact/rational_polynomial.h"
#include "scheme/complete_scheme.h"

namespace quadrova {

// p = f^(ableitung); faktoren only for f itself when the term was typed as a product. The zeros
// of p and their scheme values are grundlage.nullstellen[ableitung] / zahlen[ableitung].
Lehrbuchgleichung LehrbuchGleichungLoesen(int ableitung, const exact::RationalesPolynom& p,
                                          const SchulFaktorisierung* faktoren,
                                          const schema::ExakteGrundlage& grundlage);

} // namespace quadrova
