// Real zeros of an irreducible integer polynomial without its complex zeros. Calcium's own root
// finder computes all zeros in the complex plane, which is most of the time of the exact values;
// the real ones alone come from Descartes' rule of signs (Vincent, Collins and Akritas): the number
// of sign changes of (x + 1)^n q(1/(x + 1)) bounds the zeros of q in (0, 1) and equals it when it
// is 0 or 1, so halving (0, 1) isolates every zero of a square-free q.

#include "core/exact/forms.h"

#include <acb.h>
#include <arb.h>
#include <arb_fmpz_poly.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quadrova::exact::detail {

namespace {

constexpr int kTiefe = 400; // halvings before giving the polynomial to Calcium after all

int Wechsel(const fmpz_poly_t q) {
    int wechsel = 0;
    int vorher = 0;
    for (slong i = 0; i < fmpz_poly_length(q); ++i) {
        const int s = fmpz_sgn(q->coeffs + i);
        if (s == 0) continue;
        if (vorher != 0 && s != vorher) ++wechsel;
        vorher = s;
    }
    return wechsel;
}

// A zero of q in (0, 1) is a zero of the scaled polynomial in ((c + x)/2^j).
struct Stelle {
    mpz_class c;
    unsigned long j = 0;
};

bool Isoliere(const fmpz_poly_t q, const Stelle& s, std::vector<Stelle>& out) {
    if (s.j > static_cast<unsigned long>(kTiefe)) return false;
    const slong n = fmpz_poly_degree(q);
    FmpzPoly t;
    fmpz_poly_reverse(t.v, q, n + 1);
    fmpz_poly_taylor_shift(t.v, t.v, Fmpz(mpz_class(1)).v);
    const int v = Wechsel(t.v);
    if (v == 0) return true;
    if (v == 1) {
        out.push_back(s);
        return true;
    }
    // 2^n q(x/2) for (0, 1/2), and shifted by 1 for (1/2, 1); a zero at 1/2 would be rational.
    FmpzPoly links;
    fmpz_poly_set(links.v, q);
    for (slong i = 0; i <= n; ++i) fmpz_mul_2exp(links.v->coeffs + i, links.v->coeffs + i, static_cast<ulong>(n - i));
    FmpzPoly rechts;
    fmpz_poly_taylor_shift(rechts.v, links.v, Fmpz(mpz_class(1)).v);
    if (fmpz_is_zero(rechts.v->coeffs)) return false;
    return Isoliere(links.v, Stelle{2 * s.c, s.j + 1}, out) && Isoliere(rechts.v, Stelle{2 * s.c + 1, s.j + 1}, out);
}

int VorzeichenBei(const fmpz_poly_t p, const arf_t x) {
    // x is dyadic, so p(x) is a fraction whose sign is exact.
    Fmpz m;
    Fmpz e;
    arf_get_fmpz_2exp(m.v, e.v, x);
    fmpq_t punkt;
    fmpq_t wert;
    fmpq_init(punkt);
    fmpq_init(wert);
    const slong exponent = fmpz_get_si(e.v);
    if (exponent >= 0) {
        fmpz_mul_2exp(fmpq_numref(punkt), m.v, static_cast<ulong>(exponent));
    } else {
        Fmpz nenner;
        fmpz_one(nenner.v);
        fmpz_mul_2exp(nenner.v, nenner.v, static_cast<ulong>(-exponent));
        fmpq_set_fmpz_frac(punkt, m.v, nenner.v);
    }
    fmpz_poly_evaluate_fmpq(wert, p, punkt);
    const int s = fmpq_sgn(wert);
    fmpq_clear(punkt);
    fmpq_clear(wert);
    return s;
}

void Dyadisch(arf_t x, const mpz_class& m, slong e) {
    Fmpz mz(m);
    Fmpz ez(mpz_class(static_cast<long>(e)));
    arf_set_fmpz_2exp(x, mz.v, ez.v);
}

// Interval Newton steps on a ball that holds exactly one zero of p and no zero of p': the zero also
// lies in m - p(m)/p'(ball) for the midpoint m (mean value theorem), so the intersection holds it,
// and it shrinks quadratically. Refined once to the precision every later comparison asks for,
// instead of in each of them.
bool Newton(const fmpz_poly_t p, const fmpz_poly_t ableitung, arb_t ball) {
    constexpr slong kZiel = QQBAR_DEFAULT_PREC + 8;
    Arb m;
    Arb wert;
    Arb steigung;
    bool ok = false;
    for (slong prec = 64; prec <= 8 * kZiel; prec *= 2) {
        for (int schritt = 0; schritt < 4 && !ok; ++schritt) {
            arb_get_mid_arb(m.v, ball);
            arb_fmpz_poly_evaluate_arb(wert.v, p, m.v, prec);
            arb_fmpz_poly_evaluate_arb(steigung.v, ableitung, ball, prec);
            arb_div(wert.v, wert.v, steigung.v, prec);
            arb_sub(wert.v, m.v, wert.v, prec);
            if (!arb_intersection(ball, ball, wert.v, prec)) break;
            ok = arb_rel_accuracy_bits(ball) >= kZiel;
        }
        if (ok) break;
    }
    return ok;
}

// [lo, hi]·2^e holds exactly one zero of p, the ends none. Halved until p' is nearly constant on
// it, so that interval Newton steps (which refine the enclosure whenever more bits are asked for)
// contract from the start; then the ball around it is checked to hold exactly one zero: p changes
// sign between its ends and p' has no zero in it.
bool Einschliessung(const fmpz_poly_t p, const fmpz_poly_t ableitung, mpz_class lo, mpz_class hi, slong e, arb_t ball) {
    arf_t a;
    arf_t b;
    arf_init(a);
    arf_init(b);
    Arb d;
    mag_t schranke;
    mag_init(schranke);
    Dyadisch(a, lo, e);
    const int vorzeichenLo = VorzeichenBei(p, a);
    bool ok = false;
    for (int schritt = 0; schritt < kTiefe && vorzeichenLo != 0; ++schritt) {
        const slong prec = static_cast<slong>(mpz_sizeinbase(hi.get_mpz_t(), 2) + mpz_sizeinbase(lo.get_mpz_t(), 2)) + 64;
        Dyadisch(a, lo, e);
        Dyadisch(b, hi, e);
        arb_set_interval_arf(ball, a, b, prec);
        arb_fmpz_poly_evaluate_arb(d.v, ableitung, ball, prec);
        arf_get_mag(schranke, arb_midref(d.v));
        mag_mul_2exp_si(schranke, schranke, -3);
        if (!arb_contains_zero(d.v) && mag_cmp(arb_radref(d.v), schranke) < 0) {
            arb_get_lbound_arf(a, ball, prec);
            arb_get_ubound_arf(b, ball, prec);
            ok = VorzeichenBei(p, a) * VorzeichenBei(p, b) < 0 && Newton(p, ableitung, ball);
            break;
        }
        // Halve by the sign at the midpoint (never 0: the zero is irrational).
        const mpz_class mitte = lo + hi;
        lo *= 2;
        hi *= 2;
        --e;
        Dyadisch(a, mitte, e);
        const int vorzeichenMitte = VorzeichenBei(p, a);
        if (vorzeichenMitte == 0) break;
        if (vorzeichenMitte == vorzeichenLo) lo = mitte;
        else hi = mitte;
    }
    mag_clear(schranke);
    arf_clear(a);
    arf_clear(b);
    return ok;
}

} // namespace

bool ReelleWurzeln(const fmpz_poly_t p, std::vector<Algebraisch>& out) {
    const slong n = fmpz_poly_degree(p);
    if (n < 2) return false;
    // Every zero lies in (-2^k, 2^k) (Cauchy's bound 1 + max|a_i|/|a_n|).
    const slong hoehe = std::abs(fmpz_poly_max_bits(p)); // negative when a coefficient is
    const slong k = std::max<slong>(1, hoehe - static_cast<slong>(fmpz_bits(p->coeffs + n)) + 2);
    FmpzPoly ableitung;
    fmpz_poly_derivative(ableitung.v, p);
    std::vector<Algebraisch> gefunden;
    for (const int seite : {-1, 1}) {
        // p(±2^k x) on (0, 1)
        FmpzPoly q;
        fmpz_poly_set(q.v, p);
        for (slong i = 0; i <= n; ++i) {
            if (k > 0) fmpz_mul_2exp(q.v->coeffs + i, q.v->coeffs + i, static_cast<ulong>(k * i));
            if (seite < 0 && i % 2 == 1) fmpz_neg(q.v->coeffs + i, q.v->coeffs + i);
        }
        std::vector<Stelle> stellen;
        if (!Isoliere(q.v, Stelle{0, 0}, stellen)) return false;
        for (const auto& s : stellen) {
            // (c/2^j, (c + 1)/2^j)·2^k, mirrored for the negative side
            const mpz_class lo = seite > 0 ? mpz_class(s.c) : mpz_class(-(s.c + 1));
            const mpz_class hi = seite > 0 ? mpz_class(s.c + 1) : mpz_class(-s.c);
            Arb ball;
            if (!Einschliessung(p, ableitung.v, lo, hi, k - static_cast<slong>(s.j), ball.v)) return false;
            gefunden.emplace_back();
            qqbar_struct* z = gefunden.back().daten().q;
            fmpz_poly_set(QQBAR_POLY(z), p);
            if (fmpz_sgn(QQBAR_COEFFS(z) + n) < 0) fmpz_poly_neg(QQBAR_POLY(z), QQBAR_POLY(z));
            arb_set(acb_realref(QQBAR_ENCLOSURE(z)), ball.v);
            arb_zero(acb_imagref(QQBAR_ENCLOSURE(z)));
        }
    }
    for (auto& g : gefunden) out.push_back(std::move(g));
    return true;
}

} // namespace quadrova::exact::detail
