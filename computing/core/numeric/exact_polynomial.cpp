#include "core/numeric/exact_polynomial.h"

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace quadrova::numerik {

struct GanzPolynom::Daten {
    fmpz_poly_t p;
    Daten() { fmpz_poly_init(p); }
    ~Daten() { fmpz_poly_clear(p); }
    Daten(const Daten&) = delete;
    Daten& operator=(const Daten&) = delete;
};

namespace {

// x = m * 2^e exactly, as a FLINT rational.
void AlsRational(fmpq_t r, double x) {
    int e = 0;
    const double m = std::frexp(x, &e); // x = m * 2^e, 0.5 <= |m| < 1
    const auto ganz = static_cast<std::int64_t>(std::ldexp(m, 53));
    e -= 53;
    fmpz_set_si(fmpq_numref(r), ganz);
    fmpz_one(fmpq_denref(r));
    if (e >= 0) {
        fmpz_mul_2exp(fmpq_numref(r), fmpq_numref(r), static_cast<ulong>(e));
    } else {
        fmpz_mul_2exp(fmpq_denref(r), fmpq_denref(r), static_cast<ulong>(-e));
    }
    fmpq_canonicalise(r);
}

void Wert(fmpq_t w, const fmpz_poly_t p, double x) {
    fmpq_t r;
    fmpq_init(r);
    AlsRational(r, x);
    fmpz_poly_evaluate_fmpq(w, p, r);
    fmpq_clear(r);
}

void Normieren(fmpz_poly_t p) {
    fmpz_poly_primitive_part(p, p);
    if (fmpz_poly_degree(p) >= 0 && fmpz_sgn(fmpz_poly_lead(p)) < 0) fmpz_poly_neg(p, p);
}

} // namespace

GanzPolynom::GanzPolynom() : d(std::make_unique<Daten>()) {}
GanzPolynom::~GanzPolynom() = default;
GanzPolynom::GanzPolynom(GanzPolynom&&) noexcept = default;
GanzPolynom& GanzPolynom::operator=(GanzPolynom&&) noexcept = default;

GanzPolynom::GanzPolynom(const GanzPolynom& p) : d(std::make_unique<Daten>()) {
    fmpz_poly_set(d->p, p.d->p);
}

GanzPolynom& GanzPolynom::operator=(const GanzPolynom& p) {
    if (this != &p) fmpz_poly_set(d->p, p.d->p);
    return *this;
}

GanzPolynom GanzPolynom::AusRational(const std::vector<mpq_class>& a) {
    fmpq_poly_t q;
    fmpq_poly_init(q);
    fmpq_t c;
    fmpq_init(c);
    for (std::size_t k = 0; k < a.size(); ++k) {
        fmpq_set_mpq(c, a[k].get_mpq_t());
        fmpq_poly_set_coeff_fmpq(q, static_cast<slong>(k), c);
    }
    GanzPolynom g;
    fmpq_poly_get_numerator(g.d->p, q); // the polynomial times its common denominator
    Normieren(g.d->p);
    fmpq_clear(c);
    fmpq_poly_clear(q);
    return g;
}

GanzPolynom GanzPolynom::AusGanzzahlen(const std::int64_t* a, int n) {
    GanzPolynom g;
    fmpz_poly_fit_length(g.d->p, n + 1);
    for (int k = 0; k <= n; ++k) fmpz_poly_set_coeff_si(g.d->p, k, a[k]);
    return g;
}

int GanzPolynom::Grad() const {
    return static_cast<int>(fmpz_poly_degree(d->p));
}

mpz_class GanzPolynom::Koeffizient(int k) const {
    mpz_class z;
    fmpz_t c;
    fmpz_init(c);
    fmpz_poly_get_coeff_fmpz(c, d->p, k);
    fmpz_get_mpz(z.get_mpz_t(), c);
    fmpz_clear(c);
    return z;
}

std::int64_t GanzPolynom::KleinerKoeffizient(int k) const {
    return fmpz_poly_get_coeff_si(d->p, k);
}

long GanzPolynom::Bits(int k) const {
    const fmpz* c = fmpz_poly_get_coeff_ptr(d->p, k);
    return c == nullptr || fmpz_is_zero(c) ? 0 : static_cast<long>(fmpz_bits(c));
}

void GanzPolynom::Doppelwort(int k, long skala, double& hi, double& lo) const {
    hi = lo = 0;
    const fmpz* c = fmpz_poly_get_coeff_ptr(d->p, k);
    if (c == nullptr || fmpz_is_zero(c)) return;
    if (fmpz_bits(c) <= 53) { // the common case: the integer is a double
        hi = std::ldexp(static_cast<double>(fmpz_get_si(c)), static_cast<int>(-skala));
        return;
    }
    const auto wegfall = static_cast<ulong>(fmpz_bits(c) - 53); // bits of c below its leading 53
    fmpz_t oben, r;
    fmpz_init(oben);
    fmpz_init(r);
    fmpz_tdiv_q_2exp(oben, c, wegfall);
    fmpz_mul_2exp(oben, oben, wegfall);
    fmpz_sub(r, c, oben);
    // oben has 53 significant bits, so its conversion is exact; r's is within one unit of its last bit.
    slong e = 0;
    const double mo = fmpz_get_d_2exp(&e, oben); // sets e: not inside the call that reads it
    hi = std::ldexp(mo, static_cast<int>(e - skala));
    if (!fmpz_is_zero(r)) {
        const double mr = fmpz_get_d_2exp(&e, r);
        lo = std::ldexp(mr, static_cast<int>(e - skala));
    }
    fmpz_clear(r);
    fmpz_clear(oben);
}

long GanzPolynom::MaxBits() const {
    return std::labs(fmpz_poly_max_bits(d->p));
}

GanzPolynom GanzPolynom::Ableitung() const {
    GanzPolynom g;
    fmpz_poly_derivative(g.d->p, d->p);
    return g;
}

namespace {

// Arithmetic modulo the Mersenne prime 2^31 - 1: a product of two residues fits into 64 bits and
// is reduced by folding the bits above 31 onto the low ones (2^31 = 1 modulo the prime).
constexpr std::uint64_t kPrim = (std::uint64_t{1} << 31) - 1;

std::uint64_t Reduziert(std::uint64_t x) {
    x = (x & kPrim) + (x >> 31);
    x = (x & kPrim) + (x >> 31);
    return x >= kPrim ? x - kPrim : x;
}

// Degree of gcd(a, b) modulo the prime, a of degree na and b of degree nb with non-zero leading
// residues. The remainder sequence is built without inverses: a becomes lead(b) a - lead(a) x^s b,
// which changes the gcd only by a unit factor.
int GgtGradMod(std::array<std::uint64_t, kMaxGradModular + 1> a, int na, std::array<std::uint64_t, kMaxGradModular + 1> b, int nb) {
    while (nb >= 0) {
        while (na >= nb) {
            const std::uint64_t la = a[static_cast<std::size_t>(na)];
            const std::uint64_t lb = b[static_cast<std::size_t>(nb)];
            const auto s = static_cast<std::size_t>(na - nb);
            for (std::size_t k = 0; k < s; ++k) a[k] = Reduziert(a[k] * lb);
            for (std::size_t k = 0; k < static_cast<std::size_t>(nb); ++k) a[s + k] = Reduziert(a[s + k] * lb + kPrim - Reduziert(la * b[k]));
            a[static_cast<std::size_t>(na)] = 0;
            while (na >= 0 && a[static_cast<std::size_t>(na)] == 0) --na;
            if (na < 0) break;
        }
        std::swap(a, b);
        std::swap(na, nb);
    }
    return na;
}

} // namespace

bool QuadratfreiModulo(const std::int64_t* a, int n) {
    if (n <= 1) return true;
    if (n > kMaxGradModular) return false;
    std::array<std::uint64_t, kMaxGradModular + 1> r{}, ab{};
    for (int k = 0; k <= n; ++k) {
        const std::int64_t m = a[k] % static_cast<std::int64_t>(kPrim);
        r[static_cast<std::size_t>(k)] = static_cast<std::uint64_t>(m < 0 ? m + static_cast<std::int64_t>(kPrim) : m);
    }
    // A common factor h of p and p' over the integers stays a common factor modulo a prime that
    // does not divide the leading coefficient (h mod prime keeps its degree). So a trivial gcd
    // modulo such a prime proves p square-free; "not proved" says nothing.
    if (r[static_cast<std::size_t>(n)] == 0) return false;
    for (int k = 1; k <= n; ++k) ab[static_cast<std::size_t>(k - 1)] = Reduziert(r[static_cast<std::size_t>(k)] * static_cast<std::uint64_t>(k));
    return GgtGradMod(r, n, ab, n - 1) == 0;
}

bool GanzPolynom::IstQuadratfrei() const {
    const slong n = fmpz_poly_degree(d->p);
    if (n <= 1) return true;
    // Written out for the small degrees: a general library routine costs more than solving the
    // equation. Only when the residues do not prove it does the exact gcd decide.
    if (n <= kMaxGradModular && fmpz_fdiv_ui(fmpz_poly_lead(d->p), kPrim) != 0) {
        std::array<std::int64_t, kMaxGradModular + 1> r{};
        for (slong k = 0; k <= n; ++k)
            r[static_cast<std::size_t>(k)] = static_cast<std::int64_t>(fmpz_fdiv_ui(fmpz_poly_get_coeff_ptr(d->p, k), kPrim));
        if (QuadratfreiModulo(r.data(), static_cast<int>(n))) return true;
    }
    fmpz_poly_t ab, g;
    fmpz_poly_init(ab);
    fmpz_poly_init(g);
    fmpz_poly_derivative(ab, d->p);
    fmpz_poly_gcd(g, d->p, ab);
    const bool frei = fmpz_poly_degree(g) == 0;
    fmpz_poly_clear(g);
    fmpz_poly_clear(ab);
    return frei;
}

std::vector<std::pair<GanzPolynom, int>> GanzPolynom::QuadratfreieZerlegung() const {
    std::vector<std::pair<GanzPolynom, int>> teile;
    if (Grad() < 1) return teile;
    fmpz_poly_factor_t f;
    fmpz_poly_factor_init(f);
    fmpz_poly_factor_squarefree(f, d->p);
    for (slong i = 0; i < f->num; ++i) {
        GanzPolynom g;
        fmpz_poly_set(g.d->p, f->p + i);
        Normieren(g.d->p);
        teile.emplace_back(std::move(g), static_cast<int>(f->exp[i]));
    }
    fmpz_poly_factor_clear(f);
    std::sort(teile.begin(), teile.end(), [](const auto& u, const auto& v) { return u.second < v.second; });
    return teile;
}

GanzPolynom GanzPolynom::Produkt(const GanzPolynom& q) const {
    GanzPolynom g;
    fmpz_poly_mul(g.d->p, d->p, q.d->p);
    return g;
}

int GanzPolynom::VorzeichenBei(double x) const {
    fmpq_t w;
    fmpq_init(w);
    Wert(w, d->p, x);
    const int s = fmpq_sgn(w);
    fmpq_clear(w);
    return s;
}

int GanzPolynom::BetragVergleich(double a, double b) const {
    fmpq_t wa, wb;
    fmpq_init(wa);
    fmpq_init(wb);
    Wert(wa, d->p, a);
    Wert(wb, d->p, b);
    fmpq_abs(wa, wa);
    fmpq_abs(wb, wb);
    const int c = fmpq_cmp(wa, wb);
    fmpq_clear(wb);
    fmpq_clear(wa);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace quadrova::numerik
