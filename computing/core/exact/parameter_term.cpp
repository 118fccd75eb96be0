/*
 * Implements Scharterm, a rational function in three variables with rational coefficients, stored
 * as a numerator and a denominator polynomial in one shared FLINT context with lexicographic
 * order. Nearly every operation computes a raw numerator and denominator and passes them to Aus,
 * which copies them into a fresh term and calls Kuerzen; each term therefore has a nonzero
 * denominator, no common factor and a denominator whose leading coefficient is 1, a canonical form
 * that operator==, IstPolynom and AlsZahl rely on. Further members factor the numerator, take gcds
 * and resultants of numerators and read off integer coefficients.
 */
#include "core/exact/parameter_term_internal.h"

#include "core/exact/libraries.h"

#include <flint/fmpq_mpoly_factor.h>

#include <array>
#include <stdexcept>

namespace quadrova::exact {

namespace detail {

namespace {
struct Kontext {
    fmpq_mpoly_ctx_t c;
    Kontext() { fmpq_mpoly_ctx_init(c, 3, ORD_LEX); }
    ~Kontext() { fmpq_mpoly_ctx_clear(c); }
    Kontext(const Kontext&) = delete;
    Kontext& operator=(const Kontext&) = delete;
    Kontext(Kontext&&) = delete;
    Kontext& operator=(Kontext&&) = delete;
};
} // namespace

// Built once on first use and shared; every polynomial in this file must live in this one context,
// since FLINT cannot mix polynomials of different contexts.
const fmpq_mpoly_ctx_struct* ScharKontext() {
    static const Kontext k;
    return k.c;
}

} // namespace detail

namespace {

const fmpq_mpoly_ctx_struct* K() {
    return detail::ScharKontext();
}

using FmpqMpoly = fmpq_mpoly_struct;

// A scratch polynomial in the shared context, cleared at the end of its scope.
struct Mpoly {
    fmpq_mpoly_t v;
    Mpoly() { fmpq_mpoly_init(v, K()); }
    ~Mpoly() { fmpq_mpoly_clear(v, K()); }
    Mpoly(const Mpoly&) = delete;
    Mpoly& operator=(const Mpoly&) = delete;
    Mpoly(Mpoly&&) = delete;
    Mpoly& operator=(Mpoly&&) = delete;
};

struct Fmpq {
    fmpq_t v;
    Fmpq() { fmpq_init(v); }
    ~Fmpq() { fmpq_clear(v); }
    Fmpq(const Fmpq&) = delete;
    Fmpq& operator=(const Fmpq&) = delete;
    Fmpq(Fmpq&&) = delete;
    Fmpq& operator=(Fmpq&&) = delete;
    mpq_class mpq() const {
        mpq_class q;
        fmpq_get_mpq(q.get_mpq_t(), v);
        return q;
    }
};

slong Index(Variable v) {
    return static_cast<slong>(v);
}

// A term from numerator and denominator, in lowest terms.
Scharterm Aus(const FmpqMpoly* z, const FmpqMpoly* n);

} // namespace

// A fresh Daten holds 0/1, already in canonical form.
Scharterm::Daten::Daten() {
    fmpq_mpoly_init(z, K());
    fmpq_mpoly_init(n, K());
    fmpq_mpoly_one(n, K());
}

Scharterm::Daten::~Daten() {
    fmpq_mpoly_clear(z, K());
    fmpq_mpoly_clear(n, K());
}

// Throws on a zero denominator; a zero numerator resets the denominator to 1 so that 0 has one
// form; a constant denominator skips the gcd; finally both parts are divided by the denominator's
// leading coefficient, e.g. 2x/4 becomes (x/2)/1.
void Scharterm::Daten::Kuerzen() {
    if (fmpq_mpoly_is_zero(n, K())) throw std::domain_error("Division durch 0");
    if (fmpq_mpoly_is_zero(z, K())) {
        fmpq_mpoly_one(n, K());
        return;
    }
    if (!fmpq_mpoly_is_fmpq(n, K())) {
        Mpoly g;
        fmpq_mpoly_gcd(g.v, z, n, K());
        if (!fmpq_mpoly_is_one(g.v, K())) {
            fmpq_mpoly_divides(z, z, g.v, K());
            fmpq_mpoly_divides(n, n, g.v, K());
        }
    }
    Fmpq lc;
    fmpq_mpoly_get_term_coeff_fmpq(lc.v, n, 0, K());
    if (!fmpq_is_one(lc.v)) {
        fmpq_mpoly_scalar_div_fmpq(z, z, lc.v, K());
        fmpq_mpoly_scalar_div_fmpq(n, n, lc.v, K());
    }
}

namespace {
Scharterm Aus(const FmpqMpoly* z, const FmpqMpoly* n) {
    Scharterm s;
    auto& d = s.daten();
    fmpq_mpoly_set(d.z, z, K());
    fmpq_mpoly_set(d.n, n, K());
    d.Kuerzen();
    return s;
}

Scharterm AusPolynom(const FmpqMpoly* z) {
    Mpoly eins;
    fmpq_mpoly_one(eins.v, K());
    return Aus(z, eins.v);
}
} // namespace

// A default-made term is 0.
Scharterm::Scharterm() : d_(std::make_unique<Daten>()) {}
Scharterm::~Scharterm() = default;

Scharterm::Scharterm(const Scharterm& other) : Scharterm() {
    fmpq_mpoly_set(d_->z, other.d_->z, K());
    fmpq_mpoly_set(d_->n, other.d_->n, K());
}

Scharterm& Scharterm::operator=(const Scharterm& other) {
    if (this != &other) {
        fmpq_mpoly_set(d_->z, other.d_->z, K());
        fmpq_mpoly_set(d_->n, other.d_->n, K());
    }
    return *this;
}

// A moved-from term is 0 again, so every object stays usable.
Scharterm::Scharterm(Scharterm&& other) noexcept : Scharterm() {
    d_.swap(other.d_);
}

Scharterm& Scharterm::operator=(Scharterm&& other) noexcept {
    d_.swap(other.d_);
    return *this;
}

Scharterm Scharterm::Zahl(const mpq_class& q) {
    Scharterm s;
    Fmpq f;
    fmpq_set_mpq(f.v, q.get_mpq_t());
    fmpq_mpoly_set_fmpq(s.d_->z, f.v, K());
    return s;
}

Scharterm Scharterm::Var(Variable v) {
    Scharterm s;
    fmpq_mpoly_gen(s.d_->z, Index(v), K());
    return s;
}

bool Scharterm::IstNull() const {
    return fmpq_mpoly_is_zero(d_->z, K()) != 0;
}

// Degree above 0 in either part, so a v that appears in neither, or in constants only, does not
// count.
bool Scharterm::Hat(Variable v) const {
    return fmpq_mpoly_degree_si(d_->z, Index(v), K()) > 0 || fmpq_mpoly_degree_si(d_->n, Index(v), K()) > 0;
}

// After Kuerzen a constant denominator is exactly 1, so the numerator alone is the value.
std::optional<mpq_class> Scharterm::AlsZahl() const {
    if (!fmpq_mpoly_is_fmpq(d_->z, K()) || !fmpq_mpoly_is_fmpq(d_->n, K())) return std::nullopt;
    Fmpq q;
    fmpq_mpoly_get_fmpq(q.v, d_->z, K());
    return q.mpq();
}

// Exact because Kuerzen turns every constant denominator into 1.
bool Scharterm::IstPolynom() const {
    return fmpq_mpoly_is_one(d_->n, K()) != 0;
}

// Degree of the numerator only; GanzeKoeffizienten clamps a negative result at 0.
int Scharterm::Grad(Variable v) const {
    return static_cast<int>(fmpq_mpoly_degree_si(d_->z, Index(v), K()));
}

Scharterm Scharterm::Zaehler() const {
    return AusPolynom(d_->z);
}

Scharterm Scharterm::Nenner() const {
    return AusPolynom(d_->n);
}

// The coefficient of v^k in the numerator, a polynomial in the other variables, over the whole
// denominator; summing these times v^k rebuilds the term only when the denominator is free of v.
Scharterm Scharterm::Koeffizient(Variable v, int k) const {
    Mpoly c;
    const slong var = Index(v);
    const ulong e = static_cast<ulong>(k);
    fmpq_mpoly_get_coeff_vars_ui(c.v, d_->z, &var, &e, 1, K());
    return Aus(c.v, d_->n);
}

// Quotient rule (z′n − zn′)/n²; Aus cancels the common factors that n² brings in.
Scharterm Scharterm::Ableitung(Variable v) const {
    Mpoly dz, dn, a, b, n2;
    fmpq_mpoly_derivative(dz.v, d_->z, Index(v), K());
    fmpq_mpoly_derivative(dn.v, d_->n, Index(v), K());
    fmpq_mpoly_mul(a.v, dz.v, d_->n, K());
    fmpq_mpoly_mul(b.v, d_->z, dn.v, K());
    fmpq_mpoly_sub(a.v, a.v, b.v, K());
    fmpq_mpoly_mul(n2.v, d_->n, d_->n, K());
    return Aus(a.v, n2.v);
}

// Example: numerator x² + 1 with x := y runs r = 1, then y, then y·y + 1. The final division
// throws domain_error when the substituted denominator is 0.
Scharterm Scharterm::Einsetzen(Variable v, const Scharterm& w) const {
    // Horner's scheme over the coefficients of v, in numerator and denominator alike.
    const auto horner = [&](const FmpqMpoly* p) {
        const Scharterm q = AusPolynom(p);
        Scharterm r;
        for (int k = q.Grad(v); k >= 0; --k) r = r * w + q.Koeffizient(v, k);
        return r;
    };
    return horner(d_->z) / horner(d_->n);
}

// Returns nullopt instead of throwing when the denominator vanishes at q, e.g. 1/(x − 1) at x = 1.
std::optional<Scharterm> Scharterm::Bei(Variable v, const mpq_class& q) const {
    Fmpq f;
    fmpq_set_mpq(f.v, q.get_mpq_t());
    Mpoly z, n;
    fmpq_mpoly_evaluate_one_fmpq(z.v, d_->z, Index(v), f.v, K());
    fmpq_mpoly_evaluate_one_fmpq(n.v, d_->n, Index(v), f.v, K());
    if (fmpq_mpoly_is_zero(n.v, K())) return std::nullopt;
    return Aus(z.v, n.v);
}

Scharterm Scharterm::Potenz(unsigned long e) const {
    Mpoly z, n;
    fmpq_mpoly_pow_ui(z.v, d_->z, e, K());
    fmpq_mpoly_pow_ui(n.v, d_->n, e, K());
    return Aus(z.v, n.v); // powers of coprime polynomials stay coprime; Aus only makes n monic
}

Scharterm Scharterm::operator-() const {
    Scharterm s(*this);
    // Negating the numerator keeps the denominator monic, so no Kuerzen is needed.
    fmpq_mpoly_neg(s.d_->z, s.d_->z, K());
    return s;
}

namespace {
// a/b ± c/d = (ad ± cb)/(bd)
template <void (*Op)(fmpq_mpoly_struct*, const fmpq_mpoly_struct*, const fmpq_mpoly_struct*,
                     const fmpq_mpoly_ctx_struct*)>
Scharterm Summe(const Scharterm::Daten& a, const Scharterm::Daten& b) {
    Mpoly z, t, n;
    // Equal denominators skip the cross multiplication and keep the polynomials small.
    if (fmpq_mpoly_equal(a.n, b.n, K())) {
        Op(z.v, a.z, b.z, K());
        return Aus(z.v, a.n);
    }
    fmpq_mpoly_mul(z.v, a.z, b.n, K());
    fmpq_mpoly_mul(t.v, b.z, a.n, K());
    Op(z.v, z.v, t.v, K());
    fmpq_mpoly_mul(n.v, a.n, b.n, K());
    return Aus(z.v, n.v);
}
} // namespace

Scharterm operator+(const Scharterm& a, const Scharterm& b) {
    return Summe<fmpq_mpoly_add>(*a.d_, *b.d_);
}

Scharterm operator-(const Scharterm& a, const Scharterm& b) {
    return Summe<fmpq_mpoly_sub>(*a.d_, *b.d_);
}

Scharterm operator*(const Scharterm& a, const Scharterm& b) {
    Mpoly z, n;
    fmpq_mpoly_mul(z.v, a.d_->z, b.d_->z, K());
    fmpq_mpoly_mul(n.v, a.d_->n, b.d_->n, K());
    return Aus(z.v, n.v);
}

Scharterm operator/(const Scharterm& a, const Scharterm& b) {
    if (b.IstNull()) throw std::domain_error("Division durch 0");
    Mpoly z, n;
    fmpq_mpoly_mul(z.v, a.d_->z, b.d_->n, K());
    fmpq_mpoly_mul(n.v, a.d_->n, b.d_->z, K());
    return Aus(z.v, n.v);
}

// Sound because of the canonical form from Kuerzen: equal rational functions have equal numerator
// and denominator pairs.
bool operator==(const Scharterm& a, const Scharterm& b) {
    return fmpq_mpoly_equal(a.d_->z, b.d_->z, K()) && fmpq_mpoly_equal(a.d_->n, b.d_->n, K());
}

// Zero gives the constant 0 and no factors. Each factor is made primitive with a positive leading
// term and its content, with the sign, goes into the constant raised to the exponent; e.g. a
// factor 2y − 4 with exponent 2 becomes y − 2 and multiplies the constant by 4.
std::pair<mpq_class, std::vector<Scharterm::Faktor>> Scharterm::ZaehlerFaktoren() const {
    std::pair<mpq_class, std::vector<Faktor>> out{mpq_class(0), {}};
    if (IstNull()) return out;
    fmpq_mpoly_factor_t f;
    fmpq_mpoly_factor_init(f, K());
    if (!fmpq_mpoly_factor(f, d_->z, K())) {
        fmpq_mpoly_factor_clear(f, K());
        throw std::runtime_error("Faktorisierung nicht möglich");
    }
    Fmpq c;
    fmpq_set(c.v, f->constant);
    out.first = c.mpq();
    for (slong i = 0; i < f->num; ++i) {
        Mpoly p;
        fmpq_mpoly_set(p.v, f->poly + i, K());
        const int e = static_cast<int>(fmpz_get_si(f->exp + i));
        // Primitive with whole coefficients and a positive leading one; the constant takes the rest.
        Fmpq inhalt, lc;
        fmpq_mpoly_content(inhalt.v, p.v, K());
        fmpq_mpoly_scalar_div_fmpq(p.v, p.v, inhalt.v, K());
        fmpq_mpoly_get_term_coeff_fmpq(lc.v, p.v, 0, K());
        mpq_class k = inhalt.mpq();
        if (fmpq_sgn(lc.v) < 0) {
            fmpq_mpoly_neg(p.v, p.v, K());
            k = -k;
        }
        for (int j = 0; j < e; ++j) out.first *= k;
        out.second.push_back(Faktor{AusPolynom(p.v), e});
    }
    fmpq_mpoly_factor_clear(f, K());
    out.first /= mpq_class(Nenner().AlsZahl().value_or(1)); // a polynomial's denominator is 1
    return out;
}

// Only the numerators are used; the denominators are ignored.
Scharterm Scharterm::Ggt(const Scharterm& a, const Scharterm& b) {
    Mpoly g;
    fmpq_mpoly_gcd(g.v, a.d_->z, b.d_->z, K());
    return AusPolynom(g.v);
}

// Eliminates v from the two numerators; failure throws runtime_error.
Scharterm Scharterm::Resultante(const Scharterm& a, const Scharterm& b, Variable v) {
    Mpoly r;
    if (!fmpq_mpoly_resultant(r.v, a.d_->z, b.d_->z, Index(v), K()))
        throw std::runtime_error("Resultante nicht berechenbar");
    return AusPolynom(r.v);
}

// Terms are grouped by their exponent of v alone, and the exponents of the other variables are not
// looked at. Scaling by the lcm of the denominators gives integers: v²/2 + 1/3 becomes [1/3, 0,
// 1/2] and then, with lcm 6, [2, 0, 3].
std::vector<mpz_class> Scharterm::GanzeKoeffizienten(Variable v) const {
    std::vector<mpq_class> q(static_cast<std::size_t>(std::max(Grad(v), 0) + 1), mpq_class(0));
    Fmpq c;
    for (slong i = 0; i < fmpq_mpoly_length(d_->z, K()); ++i) {
        fmpq_mpoly_get_term_coeff_fmpq(c.v, d_->z, i, K());
        // Three entries, one per variable of the context.
        std::array<ulong, 3> e{};
        fmpq_mpoly_get_term_exp_ui(e.data(), d_->z, i, K());
        q[e[static_cast<std::size_t>(Index(v))]] += c.mpq();
    }
    mpz_class kgv = 1;
    for (const auto& k : q) mpz_lcm(kgv.get_mpz_t(), kgv.get_mpz_t(), k.get_den_mpz_t());
    std::vector<mpz_class> out;
    out.reserve(q.size());
    for (const auto& k : q) out.emplace_back(mpz_class(k * kgv));
    return out;
}

} // namespace quadrova::exact
