// Exact signs of polynomials with coefficients of any size, and rational numbers among the
// algebraic ones: what the case distinctions of a family are decided with.

#include "core/exact/forms.h"
#include "core/exact/parameter_term.h"

namespace quadrova::exact {

int VorzeichenBei(std::span<const mpz_class> koeffizienten, const Algebraisch& x) {
    const FmpzPoly p(koeffizienten);
    Qqbar y;
    qqbar_evaluate_fmpz_poly(y.v, p.v, x.daten().q);
    return qqbar_sgn_re(y.v);
}

std::optional<mpq_class> AlsBruch(const Algebraisch& a) {
    if (!a.IstRational()) return std::nullopt;
    fmpq_t q;
    fmpq_init(q);
    qqbar_get_fmpq(q, a.daten().q);
    mpq_class r;
    fmpq_get_mpq(r.get_mpq_t(), q);
    fmpq_clear(q);
    return r;
}

Algebraisch AusBruch(const mpq_class& q) {
    return Algebraisch(q);
}

} // namespace quadrova::exact
