#include "core/exact/rational_polynomial.h"

#include "core/exact/libraries.h"

#include <flint/fmpq_poly.h>

#include <utility>

namespace quadrova::exact {

namespace {

using FmpqPoly = Halter<fmpq_poly_struct, fmpq_poly_init, fmpq_poly_clear>;

void Hinein(FmpqPoly& p, const std::vector<mpq_class>& k) {
    for (std::size_t i = 0; i < k.size(); ++i) fmpq_poly_set_coeff_mpq(p.v, static_cast<slong>(i), k[i].get_mpq_t());
}

std::vector<mpq_class> Heraus(const FmpqPoly& p) {
    std::vector<mpq_class> k(static_cast<std::size_t>(fmpq_poly_length(p.v)));
    for (std::size_t i = 0; i < k.size(); ++i) fmpq_poly_get_coeff_mpq(k[i].get_mpq_t(), p.v, static_cast<slong>(i));
    return k;
}

// a ∘ b through FLINT, for the operations that take two polynomials and give a third.
template <void (*Op)(fmpq_poly_struct*, const fmpq_poly_struct*, const fmpq_poly_struct*)>
std::vector<mpq_class> Verknuepft(const std::vector<mpq_class>& a, const std::vector<mpq_class>& b) {
    FmpqPoly pa, pb, r;
    Hinein(pa, a);
    Hinein(pb, b);
    Op(r.v, pa.v, pb.v);
    return Heraus(r);
}

} // namespace

RationalesPolynom::RationalesPolynom(std::vector<mpq_class> koeffizienten) : k_(std::move(koeffizienten)) {
    for (auto& c : k_) c.canonicalize();
    while (!k_.empty() && k_.back() == 0) k_.pop_back();
}

RationalesPolynom RationalesPolynom::Konstante(const mpq_class& c) {
    return RationalesPolynom({c});
}

RationalesPolynom RationalesPolynom::X() {
    return RationalesPolynom({mpq_class(0), mpq_class(1)});
}

mpq_class RationalesPolynom::Koeffizient(int n) const {
    return n >= 0 && n < static_cast<int>(k_.size()) ? k_[static_cast<std::size_t>(n)] : mpq_class(0);
}

bool RationalesPolynom::IstGanzzahlig() const {
    for (const auto& c : k_)
        if (c.get_den() != 1) return false;
    return true;
}

RationalesPolynom& RationalesPolynom::operator+=(const RationalesPolynom& b) {
    k_ = Verknuepft<fmpq_poly_add>(k_, b.k_);
    return *this;
}

RationalesPolynom& RationalesPolynom::operator-=(const RationalesPolynom& b) {
    k_ = Verknuepft<fmpq_poly_sub>(k_, b.k_);
    return *this;
}

RationalesPolynom& RationalesPolynom::operator*=(const RationalesPolynom& b) {
    k_ = Verknuepft<fmpq_poly_mul>(k_, b.k_);
    return *this;
}

RationalesPolynom RationalesPolynom::Potenz(unsigned long e) const {
    FmpqPoly p, r;
    Hinein(p, k_);
    fmpq_poly_pow(r.v, p.v, e);
    RationalesPolynom q;
    q.k_ = Heraus(r);
    return q;
}

RationalesPolynom RationalesPolynom::operator-() const {
    RationalesPolynom q = *this;
    for (auto& c : q.k_) c = -c;
    return q;
}

} // namespace quadrova::exact
