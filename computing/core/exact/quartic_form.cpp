// Real zeros of irreducible quartics by Ferrari's method.
//
// With z = 4a x + b the quartic a x^4 + b x^3 + c x^2 + d x + e becomes z^4 + P z^2 + Q z + R, and
// with z = k w (the largest k that keeps the coefficients whole) w^4 + p w^2 + q w + r. For q != 0
// and any zero S != 0 of the resolvent S^3 + 2p S^2 + (p^2 - 4r) S - q^2, with σ^2 = S,
//   w^4 + p w^2 + q w + r = (w^2 + σw + t)(w^2 - σw + u),  t, u = (p + S ∓ q/σ)/2,
// because t + u - S = p, σ(u - t) = q and tu = ((p + S)^2 - q^2/S)/4 = r is the resolvent equation.
// The zeros are w = (εσ ± √(-S - 2p - 2εq/σ))/2 with ε = ±1. S is the square of a sum of two zeros
// of the quartic, so:
//   - two real zeros (w1, w2) and a complex pair: the only real S is (w1 + w2)^2 > 0, by Cardano
//     with real cube roots or rational, and both real zeros come out in real radicals;
//   - four real zeros: all three S are real; if one is rational the forms have square roots only,
//     otherwise the resolvent is an irreducible cubic with three real zeros, the Galois group has
//     order 12 or 24, and no real radicals reach the zeros (casus irreducibilis: a real radical
//     extension holds a real zero of such a polynomial only if the group's order is a power of 2).

#include "core/exact/forms.h"
#include "core/exact/memo.h"

#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace quadrova::exact::detail {

namespace {

// konstante + Σ koeffizient · radikal with rational coefficients; square roots of integers are
// written with square-free radicands and merged.
struct Summanden {
    mpq_class konstante;
    std::vector<std::pair<mpq_class, TermPtr>> glieder;

    void PlusWurzel(const mpq_class& c, const mpz_class& n) {
        const auto [s, d] = PotenzAbspalten(n, 2);
        if (d == 1 || s == 0) {
            konstante += c * mpq_class(s);
            return;
        }
        for (auto& [k, r] : glieder) {
            if (r->art == Term::Art::Wurzel && r->index == 2 && r->teile[0]->art == Term::Art::Zahl &&
                r->teile[0]->zahl == d) {
                k += c * mpq_class(s);
                return;
            }
        }
        glieder.emplace_back(c * mpq_class(s), Wurzel(2, Zahl(d)));
    }

    // Square roots of integers first, by their radicands (√2 + √3 + √6), then the nested root.
    Linearform AlsLinearform() {
        const auto radikand = [](const TermPtr& r) {
            const Term& innen = *r->teile[0];
            return innen.art == Term::Art::Zahl ? std::optional<mpz_class>(innen.zahl) : std::nullopt;
        };
        std::stable_sort(glieder.begin(), glieder.end(), [&](const auto& u, const auto& v) {
            const auto a = radikand(u.second);
            const auto b = radikand(v.second);
            return a && (!b || *a < *b);
        });
        mpz_class nenner = konstante.get_den();
        for (const auto& [c, r] : glieder) mpz_lcm(nenner.get_mpz_t(), nenner.get_mpz_t(), c.get_den_mpz_t());
        Linearform f;
        f.nenner = nenner;
        f.konstante = mpq_class(konstante * mpq_class(nenner)).get_num();
        for (const auto& [c, r] : glieder)
            if (c != 0) f.glieder.emplace_back(mpq_class(c * mpq_class(nenner)).get_num(), r);
        return f;
    }
};

struct Reduziert {
    mpz_class p, q, r; // w^4 + p w^2 + q w + r
    mpz_class k;       // x = (k w - b)/(4a)
    mpz_class a, b;
};

Reduziert Reduziere(const std::vector<mpz_class>& m) {
    const mpz_class& a = m[4];
    const mpz_class& b = m[3];
    const mpz_class& c = m[2];
    const mpz_class& d = m[1];
    const mpz_class& e = m[0];
    const mpz_class b2 = b * b;
    const mpz_class gp = 16 * a * c - 6 * b2;
    const mpz_class gq = 8 * b2 * b - 32 * a * b * c + 64 * a * a * d;
    const mpz_class gr = -3 * b2 * b2 + 16 * a * b2 * c - 64 * a * a * b * d + 256 * a * a * a * e;
    // k^2 | P, k^3 | Q, k^4 | R: k^2 divides G = gcd(P, Q, R), a small number as a rule, so only G
    // is factored; each of its primes then goes into k as often as all three allow.
    mpz_class g;
    for (const mpz_class* w : {&gp, &gq, &gr}) mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), w->get_mpz_t());
    mpz_class k = 1;
    Fmpz gz(PotenzAbspalten(g, 2).first);
    fmpz_factor_t fac;
    fmpz_factor_init(fac);
    fmpz_factor(fac, gz.v);
    for (slong i = 0; i < fac->num; ++i) {
        mpz_class prim;
        fmpz_get_mpz(prim.get_mpz_t(), fac->p + i);
        for (ulong e = 0; e < fac->exp[i]; ++e) {
            const mpz_class t = k * prim;
            if (gp % (t * t) != 0 || gq % (t * t * t) != 0 || gr % (t * t * t * t) != 0) break;
            k = t;
        }
    }
    fmpz_factor_clear(fac);
    return Reduziert{gp / (k * k), gq / (k * k * k), gr / (k * k * k * k), k, a, b};
}

// A cheap first look before the exact check: the form is real and its enclosure meets x's.
bool NaheBei(const TermPtr& t, const qqbar_t x) {
    constexpr slong kPrec = 128;
    Arb v;
    if (Einschliessen(*t, v.v, kPrec) != Reell::Ja) return false;
    Arb xv;
    qqbar_get_arb(xv.v, x, kPrec);
    return arb_overlaps(v.v, xv.v) != 0;
}

// Rational S = n/d: σ = s√D/d with s^2 D = n d, and -S - 2p - 2εq/σ = A + B√D is a quadratic
// irrational whose square root is denested where a² - B²D is a square. Checked exactly.
TermPtr MitRationalemS(const Reduziert& z, const mpq_class& gross, const qqbar_t x) {
    const auto [s, d] = PotenzAbspalten(gross.get_num() * gross.get_den(), 2);
    const mpq_class basis(4 * z.a);
    for (const int eps : {1, -1}) {
        // -S - 2p - 2εq/σ = -S - 2p - 2εq d√D/(s D)
        const mpq_class ar = -gross - 2 * mpq_class(z.p);
        mpq_class br(-2 * eps * z.q * gross.get_den(), s * d);
        br.canonicalize();
        mpz_class l;
        mpz_lcm(l.get_mpz_t(), ar.get_den_mpz_t(), br.get_den_mpz_t());
        // √((a1 + b1√D)/L) = √(L(a1 + b1√D))/L, and squares of the common factor go outside.
        mpz_class a2 = mpq_class(ar * mpq_class(l)).get_num() * l;
        mpz_class b2 = mpq_class(br * mpq_class(l)).get_num() * l;
        mpz_class g;
        mpz_gcd(g.get_mpz_t(), a2.get_mpz_t(), b2.get_mpz_t());
        const mpz_class h = PotenzAbspalten(g, 2).first;
        a2 /= h * h;
        b2 /= h * h;
        for (const int delta : {1, -1}) {
            // x = (k w - b)/(4a), w = (εσ + δ√R)/2
            Summanden f;
            f.konstante = mpq_class(-z.b) / basis;
            f.PlusWurzel(eps * mpq_class(z.k) / (2 * basis * mpq_class(gross.get_den())), gross.get_num() * gross.get_den());
            const mpq_class kr = delta * mpq_class(z.k * h) / (2 * basis * mpq_class(l));
            const mpz_class diskriminante = a2 * a2 - b2 * b2 * d;
            if (diskriminante >= 0 && mpz_perfect_square_p(diskriminante.get_mpz_t()) != 0 && a2 > 0) {
                // √(A + B√D) = (√(2(A + c)) ± √(2(A - c)))/2 with c^2 = A^2 - B^2 D.
                mpz_class c;
                mpz_sqrt(c.get_mpz_t(), diskriminante.get_mpz_t());
                f.PlusWurzel(kr / 2, 2 * (a2 + c));
                f.PlusWurzel(sgn(b2) * kr / 2, 2 * (a2 - c));
            } else {
                TermPtr wurzelD = Produkt(b2, {Wurzel(2, Zahl(d))});
                TermPtr radikand = a2 == 0 ? wurzelD : Summe({Zahl(a2), wurzelD});
                f.glieder.emplace_back(kr, Wurzel(2, std::move(radikand)));
            }
            const Linearform lf = f.AlsLinearform();
            TermPtr t = AlsTerm(lf);
            if (NaheBei(t, x) && StimmtLinear(lf, x)) return t;
        }
    }
    return nullptr;
}

Linearform Negiert(Linearform f) {
    f.konstante = -f.konstante;
    for (auto& [c, r] : f.glieder) c = -c;
    return f;
}

// S from Cardano (its form checked to be the resolvent's real zero): σ = √S, and q/σ stays a
// quotient (Ferrari's own shape of the formula).
TermPtr MitCardano(const Reduziert& z, const std::optional<Linearform>& sf, const qqbar_t x) {
    if (!sf) return nullptr;
    const TermPtr gross = AlsTerm(*sf);
    const TermPtr sigma = Wurzel(2, gross);
    const TermPtr basis = AlsTerm(Verschoben(Negiert(*sf), -2 * z.p, 1)); // -S - 2p
    // The signs are chosen by a first look at the value, from S alone, before any tree is checked.
    constexpr slong kPrec = 128;
    Arb s;
    Arb xv;
    Arb w;
    Arb r;
    Arb v;
    if (Einschliessen(*gross, s.v, kPrec) != Reell::Ja || !arb_is_positive(s.v)) return nullptr;
    qqbar_get_arb(xv.v, x, kPrec);
    arb_sqrt(w.v, s.v, kPrec); // σ
    for (const int eps : {1, -1}) {
        // R = -S - 2p - 2εq/σ
        arb_set_fmpz(r.v, Fmpz(mpz_class(-2 * eps * z.q)).v);
        arb_div(r.v, r.v, w.v, kPrec);
        arb_sub(r.v, r.v, s.v, kPrec);
        arb_sub_fmpz(r.v, r.v, Fmpz(mpz_class(2 * z.p)).v, kPrec);
        if (arb_is_negative(r.v)) continue;
        arb_sqrt(r.v, r.v, kPrec);
        const TermPtr radikand = Summe({basis, Quotient(Zahl(-2 * eps * z.q), sigma)});
        for (const int delta : {1, -1}) {
            // (-2b + εkσ + δk√R)/(8a)
            arb_mul_si(v.v, w.v, eps, kPrec);
            arb_addmul_si(v.v, r.v, delta, kPrec);
            arb_mul_fmpz(v.v, v.v, Fmpz(z.k).v, kPrec);
            arb_sub_fmpz(v.v, v.v, Fmpz(mpz_class(2 * z.b)).v, kPrec);
            arb_div_fmpz(v.v, v.v, Fmpz(mpz_class(8 * z.a)).v, kPrec);
            if (!arb_overlaps(v.v, xv.v)) continue;
            const Linearform lf{-2 * z.b, {{eps * z.k, sigma}, {delta * z.k, Wurzel(2, radikand)}}, 8 * z.a};
            TermPtr t = AlsTerm(lf);
            if (IstDieseNullstelle(*t, x)) return t;
        }
    }
    return nullptr;
}

// What the real zeros of one quartic share: the reduced quartic, the rational zeros of its resolvent
// and, for an irreducible resolvent with one real zero, that zero's Cardano form.
struct Resolvente {
    Reduziert z;
    std::vector<mpq_class> rational; // the positive ones
    bool reduzibel = false;
    bool dreiReell = false;          // irreducible with three real zeros: casus irreducibilis
    std::optional<Linearform> cardano;
};

Resolvente Analysiere(const std::vector<mpz_class>& m) {
    Resolvente a{Reduziere(m), {}, false, false, std::nullopt};
    const Reduziert& z = a.z;
    const std::vector<mpz_class> r = {-z.q * z.q, z.p * z.p - 4 * z.r, 2 * z.p, 1};
    FmpzPoly rp;
    for (std::size_t i = 0; i < r.size(); ++i) {
        Fmpz c(r[i]);
        fmpz_poly_set_coeff_fmpz(rp.v, static_cast<slong>(i), c.v);
    }
    // Rational S are the zeros of the resolvent's linear factors.
    fmpz_poly_factor_t fac;
    fmpz_poly_factor_init(fac);
    fmpz_poly_factor(fac, rp.v);
    for (slong i = 0; i < fac->num; ++i) {
        if (fmpz_poly_degree(fac->p + i) != 1) continue;
        a.reduzibel = true;
        mpz_class c0;
        mpz_class c1;
        fmpz_get_mpz(c0.get_mpz_t(), fac->p[i].coeffs);
        fmpz_get_mpz(c1.get_mpz_t(), fac->p[i].coeffs + 1);
        mpq_class s(-c0, c1);
        s.canonicalize();
        if (s > 0) a.rational.push_back(s);
    }
    fmpz_poly_factor_clear(fac);
    if (a.reduzibel) return a;
    // An irreducible resolvent: its discriminant says whether it has three real zeros or one,
    // which Cardano gives in real radicals.
    const mpz_class& b = r[2];
    const mpz_class& c = r[1];
    const mpz_class& d = r[0];
    a.dreiReell = 18 * b * c * d - 4 * b * b * b * d + b * b * c * c - 4 * c * c * c - 27 * d * d > 0;
    if (!a.dreiReell) a.cardano = KubischeForm(r);
    return a;
}

} // namespace

TermPtr QuartikForm(const qqbar_t x) {
    if (qqbar_degree(x) != 4) return nullptr;
    thread_local Gedaechtnis<std::vector<mpz_class>, Resolvente, 8> gedaechtnis;
    auto m = MinimalPolynom(x);
    const Resolvente* a = gedaechtnis.Finde(m);
    if (!a) a = &gedaechtnis.Merke(m, Analysiere(m));
    if (a->z.q == 0 || a->dreiReell) return nullptr; // biquadratic (a school shape), or casus irreducibilis
    if (!a->reduzibel) return MitCardano(a->z, a->cardano, x);
    TermPtr best;
    std::size_t bestLaenge = 0;
    for (const auto& gross : a->rational) {
        // Up to three rational S (Klein four-group): the shortest form wins.
        TermPtr t = MitRationalemS(a->z, gross, x);
        if (!t) continue;
        const std::size_t laenge = a->rational.size() == 1 ? 0 : Anzeige(*t).size();
        if (!best || laenge < bestLaenge) {
            best = std::move(t);
            bestLaenge = laenge;
        }
    }
    return best;
}

} // namespace quadrova::exact::detail
