// The real zero of a solvable quintic with one real zero, by Lagrange's resolvents.
//
// y = a_5 x turns a_5 x^5 + … + a_0 into the monic integer y^5 + a_4 y^4 + a_3 a_5 y^3 + … + a_0 a_5^4.
// For its zeros y_0 … y_4 in any order and ζ = e^(2πi/5), the resolvents r_j = Σ_k ζ^(jk) y_k give
// y_0 = (−a_4 + r_1 + r_2 + r_3 + r_4)/5. A quintic is solvable exactly when its Galois group lies in
// the group F20 of the maps k ↦ ak + b (mod 5) for some order of its zeros; such a map together with
// ζ ↦ ζ^c sends R_j = r_j^5 to R_(cj/a), so R_1 … R_4 are the zeros of an integer quartic Q, and the
// zero has a closed form wherever Q's zeros have one. With y_0 the only real zero, complex
// conjugation is an element of the group of order 2 that fixes 0, the map k ↦ −k: y_(−k) is the
// conjugate of y_k, each r_j is its own conjugate, and so r_j is the real fifth root of R_j.
//
// Which order: θ = Σ_k y_k^2 (y_(k+1) y_(k−1) + y_(k+2) y_(k−2)) is fixed by exactly the maps of F20.
// Its six values over the orders that fix y_0 and y_1 (one for each coset of F20 in S5) are the zeros
// of an integer sextic S; if S has no double zero, the group lies in the F20 of an order exactly when
// θ of that order is a (then integer) zero of S. Every integer above is read from ball arithmetic
// only where the ball holds a single integer, so the form rests on exact facts; a quintic with three
// or five real zeros has no real radicals at all (the group's order is not a power of 2).

#include "core/exact/forms.h"

#include <acb.h>
#include <acb_poly.h>
#include <arb_fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>
#include <flint/nmod_poly.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace quadrova::exact::detail {

namespace {

using Acb = Halter<acb_struct, acb_init, acb_clear>;

// N library values in one block, as the libraries' vector functions take them; like Halter for one.
template <typename S, S* (*Anlegen)(slong), void (*Freigeben)(S*, slong), slong N>
struct Feld {
    S* v = Anlegen(N);
    Feld() = default;
    ~Feld() { Freigeben(v, N); }
    Feld(const Feld&) = delete;
    Feld& operator=(const Feld&) = delete;
    Feld(Feld&&) = delete;
    Feld& operator=(Feld&&) = delete;
};

template <slong N>
using AcbVektor = Feld<acb_struct, _acb_vec_init, _acb_vec_clear, N>;
template <slong N>
using QqbarVektor = Feld<qqbar_struct, _qqbar_vec_init, _qqbar_vec_clear, N>;

using Ordnung = std::array<int, 5>; // indices into the zeros as the isolation returns them

// θ of the order y_o[0] … y_o[4].
void Theta(acb_t res, acb_srcptr y, const Ordnung& o, slong prec) {
    Acb a;
    Acb b;
    acb_zero(res);
    for (int k = 0; k < 5; ++k) {
        const auto at = [&](int d) { return y + o[static_cast<std::size_t>((k + d + 5) % 5)]; };
        acb_mul(a.v, at(1), at(-1), prec);
        acb_addmul(a.v, at(2), at(-2), prec);
        acb_sqr(b.v, at(0), prec);
        acb_addmul(res, a.v, b.v, prec);
    }
}

// The coefficients of Π (t − w_i) when each ball holds one integer.
template <slong N>
bool GanzesProdukt(acb_srcptr w, FmpzPoly& out, slong prec) {
    AcbVektor<N + 1> c;
    _acb_poly_product_roots(c.v, w, N, prec);
    Fmpz z;
    for (slong i = 0; i <= N; ++i) {
        if (!acb_get_unique_fmpz(z.v, c.v + i)) return false;
        fmpz_poly_set_coeff_fmpz(out.v, i, z.v);
    }
    return true;
}

// The integer zero of the exact S, if it has one and no double zero. An integer zero is one of the
// six θ, so a ball narrower than 1/2 that holds no integer rules its θ out without factoring S.
std::optional<mpz_class> GanzeNullstelle(const fmpz_poly_t s, acb_srcptr theta) {
    Fmpz z;
    Fmpz wert;
    bool offen = false; // some θ undecided by its ball
    std::optional<mpz_class> m;
    for (slong i = 0; i < 6 && !m; ++i) {
        if (acb_get_unique_fmpz(z.v, theta + i)) {
            fmpz_poly_evaluate_fmpz(wert.v, s, z.v);
            if (fmpz_is_zero(wert.v)) m = z.mpz();
        } else if (mag_cmp_2exp_si(arb_radref(acb_realref(theta + i)), -2) >= 0 ||
                   mag_cmp_2exp_si(arb_radref(acb_imagref(theta + i)), -2) >= 0) {
            offen = true;
        }
    }
    if (!m && offen) {
        fmpz_poly_factor_t fac;
        fmpz_poly_factor_init(fac);
        fmpz_poly_factor(fac, s);
        for (slong i = 0; i < fac->num && !m; ++i) {
            if (fmpz_poly_degree(fac->p + i) != 1) continue;
            mpz_class c0; // S is monic, so its linear factors are t − m
            fmpz_get_mpz(c0.get_mpz_t(), fac->p[i].coeffs);
            m = -c0;
        }
        fmpz_poly_factor_clear(fac);
    }
    if (m && !fmpz_poly_is_squarefree(s)) return std::nullopt;
    return m;
}

// The real fifth root of a real algebraic number ρ != 0 as faktor · wurzel / nenner with faktor's sign
// that of ρ, fifth powers taken out of the integer content of a school form.
struct Fuenfte {
    mpz_class faktor;
    mpz_class nenner;
    TermPtr wurzel;
};

std::optional<Fuenfte> FuenfteWurzel(const qqbar_t rho) {
    Qqbar betrag;
    qqbar_abs(betrag.v, rho);
    const int vorzeichen = qqbar_sgn_re(rho);
    if (auto f = SchulForm(betrag.v)) {
        // |ρ| = (G/n)(k' + Σ c_i' rad_i), and ⁵√(G/n) = ⁵√(G n^4)/n.
        mpz_class g = f->konstante;
        for (const auto& [c, r] : f->glieder) mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
        g = abs(g);
        const mpz_class n4 = f->nenner * f->nenner * f->nenner * f->nenner;
        const auto [s, rest] = PotenzAbspalten(g * n4, 5);
        Linearform innen{f->konstante / g * rest, {}, 1};
        for (const auto& [c, r] : f->glieder) innen.glieder.emplace_back(c / g * rest, r);
        TermPtr radikand = AlsTerm(std::move(innen));
        TermPtr w = radikand->art == Term::Art::Zahl && radikand->zahl == 1 ? radikand : Wurzel(5, radikand);
        return Fuenfte{vorzeichen * s, f->nenner, std::move(w)};
    }
    if (qqbar_degree(betrag.v) != 4) return std::nullopt;
    TermPtr t = QuartikForm(betrag.v);
    if (!t) return std::nullopt;
    return Fuenfte{mpz_class(vorzeichen), 1, Wurzel(5, std::move(t))};
}

// The resolvents' fifth powers of the order that the group respects, as the exact zeros of Q; empty
// when the quintic is not solvable or a step did not settle.
struct Potenzen {
    std::array<Qqbar, 4> r;
};

bool Resolventen(const fmpz_poly_t monisch, Potenzen& out) {
    AcbVektor<5> y;
    AcbVektor<6> theta;
    AcbVektor<4> gross;
    Acb zeta;
    Acb w;
    Acb t;
    FmpzPoly s;
    FmpzPoly q;
    std::optional<mpz_class> m;
    bool sBekannt = false;
    // |y| < 2 max |b_k|^(1/(5−k)) (Fujiwara); S's coefficients are products of six θ of degree 4 in y,
    // so about 24 times that many bits must come out whole.
    slong schranke = 0;
    for (slong k = 0; k < 5; ++k)
        schranke = std::max(schranke, static_cast<slong>(fmpz_bits(monisch->coeffs + k)) / (5 - k) + 2);
    for (slong prec = std::max<slong>(128, 64 + 28 * schranke); prec <= 16384; prec *= 2) {
        arb_fmpz_poly_complex_roots(y.v, monisch, 0, prec);
        // The real zeros come first, then each complex pair with the upper one leading.
        if (!acb_is_real(y.v) || acb_is_real(y.v + 1)) return false;
        // With y = (y_0, a, ā, b, b̄) as isolated: the six orders that begin y_0, a, one for each coset;
        // in the first two conjugation is k ↦ −k, so the group's order is one of them.
        static constexpr std::array<Ordnung, 6> kOrdnungen = {{
            {0, 1, 3, 4, 2}, // y_0, a, b, b̄, ā: conjugation is k ↦ −k
            {0, 1, 4, 3, 2}, // y_0, a, b̄, b, ā: conjugation is k ↦ −k
            {0, 1, 2, 3, 4},
            {0, 1, 2, 4, 3},
            {0, 1, 3, 2, 4},
            {0, 1, 4, 2, 3},
        }};
        for (std::size_t i = 0; i < kOrdnungen.size(); ++i)
            Theta(theta.v + static_cast<slong>(i), y.v, kOrdnungen[i], prec);
        if (!sBekannt) {
            if (!GanzesProdukt<6>(theta.v, s, prec)) continue;
            sBekannt = true;
            m = GanzeNullstelle(s.v, theta.v);
            if (!m) return false; // not solvable (or a double zero of S, left alone)
        }
        // The order whose θ is m; its ball must hold m and meet no other θ.
        Fmpz mz(*m);
        int gewaehlt = -1;
        for (int i = 0; i < 2; ++i) {
            if (!acb_contains_fmpz(theta.v + i, mz.v)) continue;
            bool allein = true;
            for (int j = 0; j < 6; ++j)
                if (j != i && acb_overlaps(theta.v + i, theta.v + j)) allein = false;
            if (allein) gewaehlt = i;
        }
        if (gewaehlt < 0) continue; // the balls are too wide to tell
        const Ordnung& o = kOrdnungen[static_cast<std::size_t>(gewaehlt)];
        acb_unit_root(zeta.v, 5, prec);
        for (int j = 1; j <= 4; ++j) {
            acb_zero(t.v);
            for (int k = 0; k < 5; ++k) {
                acb_pow_ui(w.v, zeta.v, static_cast<ulong>((j * k) % 5), prec);
                acb_addmul(t.v, w.v, y.v + o[static_cast<std::size_t>(k)], prec);
            }
            acb_pow_ui(gross.v + (j - 1), t.v, 5, prec);
        }
        if (!GanzesProdukt<4>(gross.v, q, prec)) continue;
        // Each R_j is the exact zero of Q whose enclosure alone meets its ball.
        QqbarVektor<4> nullstellen;
        qqbar_roots_fmpz_poly(nullstellen.v, q.v, 0);
        bool fertig = true;
        for (int j = 0; j < 4 && fertig; ++j) {
            int treffer = -1;
            for (int i = 0; i < 4; ++i) {
                qqbar_get_acb(w.v, nullstellen.v + i, prec);
                if (!acb_overlaps(w.v, gross.v + j)) continue;
                if (treffer >= 0 && !qqbar_equal(nullstellen.v + treffer, nullstellen.v + i)) fertig = false;
                treffer = i;
            }
            if (treffer < 0) fertig = false;
            else qqbar_set(out.r[static_cast<std::size_t>(j)].v, nullstellen.v + treffer);
        }
        if (fertig) return true;
    }
    return false;
}

// Frobenius' cycle types: for a prime p that divides neither the leading coefficient nor the
// discriminant, the degrees of the factors of f mod p are the cycle type of an element of the Galois
// group. F20 holds only the types 1+1+1+1+1, 5, 4+1 and 2+2+1, so a factorisation 2+1+1+1, 3+1+1 or
// 3+2 proves the quintic unsolvable without any ball arithmetic; for the full symmetric group two
// primes in five show one, so a dozen primes let almost no unsolvable quintic through.
bool GewissUnloesbar(const fmpz_poly_t f) {
    constexpr int kPrimzahlen = 12;
    nmod_poly_t g;
    nmod_poly_factor_t fac;
    bool unloesbar = false;
    mp_limb_t p = 2;
    for (int n = 0; n < kPrimzahlen && !unloesbar; ++n, p = n_nextprime(p, 1)) {
        nmod_poly_init(g, p);
        fmpz_poly_get_nmod_poly(g, f);
        if (nmod_poly_degree(g) == 5 && nmod_poly_is_squarefree(g)) {
            nmod_poly_factor_init(fac);
            nmod_poly_factor(fac, g);
            int linear = 0;
            int quadratisch = 0;
            int kubisch = 0;
            for (slong i = 0; i < fac->num; ++i) {
                const slong d = nmod_poly_degree(fac->p + i);
                linear += d == 1 ? 1 : 0;
                quadratisch += d == 2 ? 1 : 0;
                kubisch += d == 3 ? 1 : 0;
            }
            unloesbar = kubisch == 1 || (quadratisch == 1 && linear == 3);
            nmod_poly_factor_clear(fac);
        }
        nmod_poly_clear(g);
    }
    return unloesbar;
}

} // namespace

TermPtr QuintikForm(const qqbar_t x) {
    if (qqbar_degree(x) != 5) return nullptr;
    const auto a = MinimalPolynom(x);
    FmpzPoly monisch;
    mpz_class potenz = 1; // a_5^(4−k)
    for (int k = 4; k >= 0; --k) {
        Fmpz c(a[static_cast<std::size_t>(k)] * potenz);
        fmpz_poly_set_coeff_fmpz(monisch.v, k, c.v);
        potenz *= a[5];
    }
    fmpz_poly_set_coeff_si(monisch.v, 5, 1);
    if (GewissUnloesbar(monisch.v)) return nullptr;
    Potenzen r;
    if (!Resolventen(monisch.v, r)) return nullptr;
    // x = (−a_4 + Σ_j ⁵√R_j)/(5 a_5), over one denominator.
    std::vector<Fuenfte> wurzeln;
    mpz_class nenner = 1;
    for (auto& rj : r.r) {
        if (qqbar_is_zero(rj.v)) continue;
        auto f = FuenfteWurzel(rj.v);
        if (!f) return nullptr;
        mpz_lcm(nenner.get_mpz_t(), nenner.get_mpz_t(), f->nenner.get_mpz_t());
        wurzeln.push_back(std::move(*f));
    }
    Linearform lf{-a[4] * nenner, {}, 5 * a[5] * nenner};
    for (const auto& f : wurzeln) {
        const mpz_class c = f.faktor * (nenner / f.nenner);
        if (f.wurzel->art == Term::Art::Zahl) {
            lf.konstante += c * f.wurzel->zahl;
            continue;
        }
        // Conjugate resolvents may have the same radicand (R_2 = R_3); their roots are merged.
        bool gleich = false;
        for (auto& [k, w] : lf.glieder) {
            if (Anzeige(*w) == Anzeige(*f.wurzel)) {
                k += c;
                gleich = true;
            }
        }
        if (!gleich) lf.glieder.emplace_back(c, f.wurzel);
    }
    std::erase_if(lf.glieder, [](const auto& g) { return g.first == 0; });
    TermPtr t = AlsTerm(std::move(lf));
    return t && IstDieseNullstelle(*t, x) ? t : nullptr;
}

} // namespace quadrova::exact::detail
