/*
 * Real algebraic numbers and integer polynomials on top of FLINT's qqbar, fmpz_poly and Arb. Each
 * Algebraisch owns a Daten whose q every operation forwards to a qqbar call. Real zeros come from
 * factoring over the integers: degree ≥ 2 factors try ReelleWurzeln first, and all others use
 * qqbar root isolation. Values are computed either exactly or from Arb enclosures at rising
 * precision. Rechnung sets a thread-local id for the running computation and restores the previous
 * one when it ends. PotenzAbspalten splits n into s^k times a rest through a thread-local memo.
 */
#include "core/exact/forms.h"
#include "core/exact/memo.h"

#include <arb.h>
#include <arb_fmpz_poly.h>
#include <arf.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>

namespace quadrova::exact {

// Every other constructor delegates here first, so d_ holds a Daten before its qqbar is set.
Algebraisch::Algebraisch() : d_(std::make_unique<Daten>()) {}

Algebraisch::Algebraisch(std::int64_t n) : Algebraisch() {
    qqbar_set_si(d_->q, n);
}

// fmpq_set_si takes an unsigned denominator, so the signed nenner enters by a division; Bruch(3,
// -6) gives -1/2.
Algebraisch Algebraisch::Bruch(std::int64_t zaehler, std::int64_t nenner) {
    Algebraisch a;
    fmpq_t r;
    fmpq_init(r);
    fmpq_set_si(r, zaehler, 1);
    Fmpz n;
    fmpz_set_si(n.v, nenner);
    fmpq_div_fmpz(r, r, n.v);
    qqbar_set_fmpq(a.d_->q, r);
    fmpq_clear(r);
    return a;
}

Algebraisch::Algebraisch(const mpq_class& q) : Algebraisch() {
    fmpq_t r;
    fmpq_init(r);
    fmpq_set_mpq(r, q.get_mpq_t());
    qqbar_set_fmpq(d_->q, r);
    fmpq_clear(r);
}

Algebraisch::~Algebraisch() = default;

Algebraisch::Algebraisch(const Algebraisch& other) : Algebraisch() {
    qqbar_set(d_->q, other.d_->q);
}

Algebraisch& Algebraisch::operator=(const Algebraisch& other) {
    if (this != &other) qqbar_set(d_->q, other.d_->q);
    return *this;
}

// A moved-from number is 0 again rather than empty, so every object stays usable.
Algebraisch::Algebraisch(Algebraisch&& other) noexcept : Algebraisch() {
    qqbar_swap(d_->q, other.d_->q);
}

Algebraisch& Algebraisch::operator=(Algebraisch&& other) noexcept {
    // The moved-from object receives this object's previous value, not 0.
    qqbar_swap(d_->q, other.d_->q);
    return *this;
}

double Algebraisch::Naeherung() const {
    // 128 bits leave the midpoint of the enclosure well within half a double's last place.
    arb_t r;
    arb_init(r);
    qqbar_get_arb(r, d_->q, 128);
    const double v = arf_get_d(arb_midref(r), ARF_RND_NEAR);
    arb_clear(r);
    return v;
}

int Algebraisch::Vorzeichen() const {
    // Sign of the real part, which for the real numbers this class holds is the sign of the
    // number.
    return qqbar_sgn_re(d_->q);
}

bool Algebraisch::IstRational() const {
    return qqbar_is_rational(d_->q) != 0;
}

bool Algebraisch::IstGanz() const {
    return qqbar_is_integer(d_->q) != 0;
}

int Algebraisch::Grad() const {
    return static_cast<int>(qqbar_degree(d_->q));
}

Algebraisch Algebraisch::operator-() const {
    Algebraisch r;
    qqbar_neg(r.d_->q, d_->q);
    return r;
}

Algebraisch operator+(const Algebraisch& a, const Algebraisch& b) {
    Algebraisch r;
    qqbar_add(r.d_->q, a.d_->q, b.d_->q);
    return r;
}

Algebraisch operator-(const Algebraisch& a, const Algebraisch& b) {
    Algebraisch r;
    qqbar_sub(r.d_->q, a.d_->q, b.d_->q);
    return r;
}

Algebraisch operator*(const Algebraisch& a, const Algebraisch& b) {
    Algebraisch r;
    qqbar_mul(r.d_->q, a.d_->q, b.d_->q);
    return r;
}

Algebraisch operator/(const Algebraisch& a, const Algebraisch& b) {
    Algebraisch r;
    qqbar_div(r.d_->q, a.d_->q, b.d_->q);
    return r;
}

std::optional<Algebraisch> Algebraisch::Wurzel(unsigned n) const {
    // n < 2 and negative numbers give nullopt; 0 is allowed.
    if (Vorzeichen() < 0 || n < 2) return std::nullopt;
    Algebraisch r;
    qqbar_root_ui(r.d_->q, d_->q, n);
    return r;
}

bool operator==(const Algebraisch& a, const Algebraisch& b) {
    return qqbar_equal(a.d_->q, b.d_->q) != 0;
}

std::strong_ordering operator<=>(const Algebraisch& a, const Algebraisch& b) {
    // Compares real parts, which for real numbers is the full order.
    const int c = qqbar_cmp_re(a.d_->q, b.d_->q);
    return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

std::vector<Nullstelle> detail::ReelleNullstellenVon(const fmpz_poly_t p) {
    std::vector<Nullstelle> out;
    // The zero polynomial and constants have no zeros.
    if (fmpz_poly_degree(p) < 1) return out;
    // Over the integers each irreducible factor has simple zeros; its exponent is their multiplicity.
    fmpz_poly_factor_t fac;
    fmpz_poly_factor_init(fac);
    fmpz_poly_factor(fac, p);
    std::vector<Algebraisch> reell;
    for (slong i = 0; i < fac->num; ++i) {
        const slong grad = fmpz_poly_degree(fac->p + i);
        reell.clear();
        // Linear factors, and factors for which ReelleWurzeln returns false, fall through to qqbar
        // root isolation.
        if (grad >= 2 && detail::ReelleWurzeln(fac->p + i, reell)) {
            for (auto& x : reell) out.push_back(Nullstelle{std::move(x), static_cast<int>(fac->exp[i])});
            continue;
        }
        qqbar_ptr wurzeln = _qqbar_vec_init(grad);
        // The flag is valid because each factor from fmpz_poly_factor is irreducible.
        qqbar_roots_fmpz_poly(wurzeln, fac->p + i, QQBAR_ROOTS_IRREDUCIBLE);
        for (slong j = 0; j < grad; ++j) {
            // Non-real roots of the factor are dropped.
            if (!qqbar_is_real(wurzeln + j)) continue;
            Nullstelle n;
            // Swapping moves the root into n.x without a copy; the vector then clears the 0 left
            // behind.
            qqbar_swap(n.x.daten().q, wurzeln + j);
            n.vielfachheit = static_cast<int>(fac->exp[i]);
            out.push_back(std::move(n));
        }
        _qqbar_vec_clear(wurzeln, grad);
    }
    fmpz_poly_factor_clear(fac);
    // Zeros of different factors interleave, so sorting is needed for ascending order.
    std::sort(out.begin(), out.end(), [](const Nullstelle& a, const Nullstelle& b) { return a.x < b.x; });
    return out;
}

std::vector<Nullstelle> ReelleNullstellen(std::span<const std::int64_t> koeffizienten) {
    return detail::ReelleNullstellenVon(FmpzPoly(koeffizienten).v);
}

std::vector<Nullstelle> ReelleNullstellen(std::span<const mpz_class> koeffizienten) {
    return detail::ReelleNullstellenVon(FmpzPoly(koeffizienten).v);
}

std::vector<std::pair<mpq_class, int>> RationaleNullstellen(std::span<const mpz_class> koeffizienten) {
    std::vector<std::pair<mpq_class, int>> out;
    FmpzPoly p(koeffizienten);
    if (fmpz_poly_degree(p.v) < 1) return out;
    fmpz_poly_factor_t fac;
    fmpz_poly_factor_init(fac);
    fmpz_poly_factor(fac, p.v);
    for (slong i = 0; i < fac->num; ++i) {
        // Only linear factors carry rational zeros.
        if (fmpz_poly_degree(fac->p + i) != 1) continue;
        // b x + a = 0
        Fmpz a;
        Fmpz b;
        fmpz_poly_get_coeff_fmpz(a.v, fac->p + i, 0);
        fmpz_poly_get_coeff_fmpz(b.v, fac->p + i, 1);
        mpq_class z(-a.mpz(), b.mpz());
        // canonicalize reduces the fraction and moves the sign to the numerator; 3x - 2 gives a =
        // -2, b = 3 and the zero 2/3.
        z.canonicalize();
        out.emplace_back(z, static_cast<int>(fac->exp[i]));
    }
    fmpz_poly_factor_clear(fac);
    // Sorted by value, then by multiplicity.
    std::sort(out.begin(), out.end());
    return out;
}

Algebraisch Auswerten(std::span<const std::int64_t> koeffizienten, const Algebraisch& x) {
    FmpzPoly p(koeffizienten);
    Algebraisch y;
    qqbar_evaluate_fmpz_poly(y.daten().q, p.v, x.daten().q);
    return y;
}

Algebraisch Auswerten(std::span<const mpz_class> koeffizienten, const Algebraisch& x) {
    FmpzPoly p(koeffizienten);
    Algebraisch y;
    qqbar_evaluate_fmpz_poly(y.daten().q, p.v, x.daten().q);
    return y;
}

double NaeherungsWert(std::span<const mpz_class> koeffizienten, const Algebraisch& x) {
    FmpzPoly p(koeffizienten);
    Arb xb;
    Arb y;
    // Seven rounds from 128 to 8192 bits, each stopping early once the value's ball has 64 bits of
    // relative accuracy, more than a double's 53.
    for (slong prec = 128; prec <= 8192; prec *= 2) {
        qqbar_get_arb(xb.v, x.daten().q, prec);
        arb_fmpz_poly_evaluate_arb(y.v, p.v, xb.v, prec);
        if (arb_rel_accuracy_bits(y.v) >= 64) return arf_get_d(arb_midref(y.v), ARF_RND_NEAR);
    }
    // Without that accuracy the ball is wide against its midpoint: a ball containing zero gives 0,
    // otherwise its midpoint.
    return arb_contains_zero(y.v) ? 0.0 : arf_get_d(arb_midref(y.v), ARF_RND_NEAR);
}

std::uint64_t& detail::LaufendeRechnung() {
    // The id of the innermost living Rechnung of this thread, 0 when none lives.
    thread_local std::uint64_t laufend = 0;
    return laufend;
}

namespace {
std::uint64_t& Zaehler() {
    // Thread-local, so ids are distinct within a thread; the first Rechnung gets 1.
    thread_local std::uint64_t zaehler = 0;
    return zaehler;
}
} // namespace

// Saves the enclosing id, and the destructor puts it back, so nested Rechnungen restore in reverse
// order.
Rechnung::Rechnung() : vorige_(detail::LaufendeRechnung()) {
    detail::LaufendeRechnung() = ++Zaehler();
}

Rechnung::~Rechnung() {
    detail::LaufendeRechnung() = vorige_;
}

std::vector<std::pair<std::uint64_t, int>> Primfaktoren(std::uint64_t n) {
    std::vector<std::pair<std::uint64_t, int>> out;
    // 0 also gives an empty list.
    if (n <= 1) return out;
    Fmpz z;
    fmpz_set_ui(z.v, n);
    fmpz_factor_t f;
    fmpz_factor_init(f);
    fmpz_factor(f, z.v);
    for (slong i = 0; i < f->num; ++i) out.emplace_back(fmpz_get_ui(f->p + i), static_cast<int>(f->exp[i]));
    fmpz_factor_clear(f);
    return out; // FLINT lists the primes ascending
}

namespace {

std::pair<mpz_class, mpz_class> PotenzAbspaltenOhneGedaechtnis(const mpz_class& n, unsigned k);

} // namespace

std::pair<mpz_class, mpz_class> PotenzAbspalten(const mpz_class& n, unsigned k) {
    using Schluessel = std::pair<mpz_class, unsigned>;
    // Keyed by (n, k), with the template size 32.
    thread_local detail::Gedaechtnis<Schluessel, std::pair<mpz_class, mpz_class>, 32> gedaechtnis;
    Schluessel schluessel{n, k};
    if (const auto* w = gedaechtnis.Finde(schluessel)) return *w;
    return gedaechtnis.Merke(std::move(schluessel), PotenzAbspaltenOhneGedaechtnis(n, k));
}

namespace {

std::pair<mpz_class, mpz_class> PotenzAbspaltenOhneGedaechtnis(const mpz_class& n, unsigned k) {
    // Beyond this size a full factorisation could take long; trial division by the first primes and
    // a perfect-power test of what is left still find every factor the school forms meet, and a
    // factor missed leaves a correct form that is only less simplified.
    constexpr ulong kVolleZerlegungBits = 64;
    constexpr slong kProbePrimzahlen = 1000;
    // 0 = 1^k · 0.
    if (n == 0) return {1, 0};
    Fmpz z(abs(n));
    fmpz_factor_t f;
    fmpz_factor_init(f);
    const bool voll = fmpz_bits(z.v) <= kVolleZerlegungBits;
    if (voll) fmpz_factor(f, z.v);
    else fmpz_factor_trial_range(f, z.v, 0, kProbePrimzahlen);
    mpz_class s = 1;
    mpz_class rest = 1;
    mpz_class cofaktor = abs(n); // what the found primes leave (1 after a full factorisation)
    mpz_class pk;
    // Each p^e gives p^(e/k) to s and p^(e%k) to rest, and is removed from cofaktor; 72 = 2^3·3^2
    // with k = 2 gives s = 6, rest = 2, since 72 = 6²·2.
    for (slong i = 0; i < f->num; ++i) {
        mpz_class prim;
        fmpz_get_mpz(prim.get_mpz_t(), f->p + i);
        mpz_pow_ui(pk.get_mpz_t(), prim.get_mpz_t(), f->exp[i]);
        cofaktor /= pk;
        mpz_pow_ui(pk.get_mpz_t(), prim.get_mpz_t(), f->exp[i] / k);
        s *= pk;
        mpz_pow_ui(pk.get_mpz_t(), prim.get_mpz_t(), f->exp[i] % k);
        rest *= pk;
    }
    fmpz_factor_clear(f);
    mpz_class w;
    // A leftover that is an exact k-th power contributes its root to s; otherwise it goes whole
    // into rest.
    if (cofaktor > 1 && mpz_root(w.get_mpz_t(), cofaktor.get_mpz_t(), k) != 0) s *= w;
    else rest *= cofaktor;
    // The sign stays in rest: -72 with k = 2 gives {6, -2}.
    if (n < 0) rest = -rest;
    return {s, rest};
}

} // namespace

} // namespace quadrova::exact
