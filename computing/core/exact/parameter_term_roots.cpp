// Real zeros and exact signs of polynomials with coefficients of any size, and rational numbers
// among the algebraic ones: what the case distinctions of a family are decided with.

#include "core/exact/forms.h"
#include "core/exact/parameter_term.h"

namespace quadrova::exact {

namespace {
struct GanzPolynom : FmpzPoly {
    explicit GanzPolynom(std::span<const mpz_class> k) {
        Fmpz c;
        for (std::size_t i = 0; i < k.size(); ++i) {
            fmpz_set_mpz(c.v, k[i].get_mpz_t());
            fmpz_poly_set_coeff_fmpz(v, static_cast<slong>(i), c.v);
        }
    }
};
} // namespace

std::vector<Nullstelle> ReelleNullstellen(std::span<const mpz_class> koeffizienten) {
    const GanzPolynom p(koeffizienten);
    return detail::ReelleNullstellenVon(p.v);
}

int VorzeichenBei(std::span<const mpz_class> koeffizienten, const Algebraisch& x) {
    const GanzPolynom p(koeffizienten);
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
    Algebraisch a;
    fmpq_t f;
    fmpq_init(f);
    fmpq_set_mpq(f, q.get_mpq_t());
    qqbar_set_fmpq(a.daten().q, f);
    fmpq_clear(f);
    return a;
}

} // namespace quadrova::exact
