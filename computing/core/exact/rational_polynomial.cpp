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

// The power of a monomial c·x^m (its only non-zero coefficient is the last); -1 for any other
// polynomial. Products with a monomial and its powers need no common denominator: the GMP
// rationals directly are far cheaper than the round trip through FLINT, for the terms a reader
// builds summand by summand.
int Monom(const std::vector<mpq_class>& k) {
    if (k.empty()) return -1;
    for (std::size_t i = 0; i + 1 < k.size(); ++i)
        if (sgn(k[i]) != 0) return -1;
    return static_cast<int>(k.size()) - 1;
}

void Kuerzen(std::vector<mpq_class>& k) {
    while (!k.empty() && sgn(k.back()) == 0) k.pop_back();
}

// a · c·x^m; GMP's products are in lowest terms.
std::vector<mpq_class> MalMonom(const std::vector<mpq_class>& a, const mpq_class& c, std::size_t m) {
    std::vector<mpq_class> r(a.size() + m);
    for (std::size_t i = 0; i < a.size(); ++i) r[i + m] = a[i] * c;
    return r;
}

} // namespace

RationalesPolynom::RationalesPolynom(std::vector<mpq_class> koeffizienten) : k_(std::move(koeffizienten)) {
    for (auto& c : k_) c.canonicalize();
    while (!k_.empty() && k_.back() == 0) k_.pop_back();
}

RationalesPolynom RationalesPolynom::Konstante(const mpq_class& c) {
    // built in place: an initializer list would copy c twice
    RationalesPolynom p;
    if (sgn(c) == 0) return p;
    p.k_.reserve(1);
    p.k_.emplace_back(c);
    p.k_.back().canonicalize();
    return p;
}

RationalesPolynom RationalesPolynom::X() {
    RationalesPolynom p;
    p.k_.reserve(2);
    p.k_.emplace_back();
    p.k_.emplace_back(1);
    return p;
}

mpq_class RationalesPolynom::Koeffizient(int n) const {
    return n >= 0 && n < static_cast<int>(k_.size()) ? k_[static_cast<std::size_t>(n)] : mpq_class(0);
}

bool RationalesPolynom::IstGanzzahlig() const {
    for (const auto& c : k_)
        if (c.get_den() != 1) return false;
    return true;
}

// Sums coefficient by coefficient: GMP's sums are in lowest terms.
RationalesPolynom& RationalesPolynom::operator+=(const RationalesPolynom& b) {
    if (b.k_.size() > k_.size()) k_.resize(b.k_.size());
    for (std::size_t i = 0; i < b.k_.size(); ++i)
        if (sgn(b.k_[i]) != 0) k_[i] += b.k_[i];
    Kuerzen(k_);
    return *this;
}

RationalesPolynom& RationalesPolynom::operator-=(const RationalesPolynom& b) {
    if (b.k_.size() > k_.size()) k_.resize(b.k_.size());
    for (std::size_t i = 0; i < b.k_.size(); ++i)
        if (sgn(b.k_[i]) != 0) k_[i] -= b.k_[i];
    Kuerzen(k_);
    return *this;
}

RationalesPolynom& RationalesPolynom::operator*=(const RationalesPolynom& b) {
    if (k_.empty() || b.k_.empty()) {
        k_.clear();
    } else if (b.k_.size() == 1) {
        for (mpq_class& c : k_)
            if (sgn(c) != 0) c *= b.k_[0];
    } else if (const int m = Monom(b.k_); m >= 0) {
        k_ = MalMonom(k_, b.k_.back(), static_cast<std::size_t>(m));
    } else if (const int n = Monom(k_); n >= 0) {
        k_ = MalMonom(b.k_, k_.back(), static_cast<std::size_t>(n));
    } else {
        k_ = Verknuepft<fmpq_poly_mul>(k_, b.k_);
    }
    return *this;
}

RationalesPolynom RationalesPolynom::Potenz(unsigned long e) const {
    RationalesPolynom q;
    if (const int m = Monom(k_); m >= 0 && e >= 1) {
        // (c x^m)^e = c^e x^(m e), the powers of a fraction in lowest terms again in lowest terms
        mpq_class c;
        mpz_pow_ui(c.get_num_mpz_t(), k_.back().get_num_mpz_t(), e);
        mpz_pow_ui(c.get_den_mpz_t(), k_.back().get_den_mpz_t(), e);
        q.k_.resize(static_cast<std::size_t>(m) * e + 1);
        q.k_.back() = std::move(c);
        return q;
    }
    FmpqPoly p, r;
    Hinein(p, k_);
    fmpq_poly_pow(r.v, p.v, e);
    q.k_ = Heraus(r);
    return q;
}

RationalesPolynom RationalesPolynom::operator-() const {
    RationalesPolynom q = *this;
    for (auto& c : q.k_) c = -c;
    return q;
}

} // namespace quadrova::exact
