// The school shapes of closed forms, built from the minimal polynomial: fractions, quadratic
// irrationals, pure roots, biquadratic nests, Cardano's formula with real cube roots, each shifted back
// by the depressing translation. Every candidate is compared with the number exactly before it counts.

#include "core/exact/forms.h"

#include <array>
#include <optional>
#include <vector>

namespace quadrova::exact::detail {

bool Bewerten(const Term& t, qqbar_t res) {
    switch (t.art) {
    case Term::Art::Zahl: {
        Fmpz z(t.zahl);
        qqbar_set_fmpz(res, z.v);
        return true;
    }
    case Term::Art::Summe:
    case Term::Art::Produkt: {
        const bool summe = t.art == Term::Art::Summe;
        if (summe) qqbar_zero(res);
        else {
            Fmpz c(t.zahl);
            qqbar_set_fmpz(res, c.v);
        }
        Qqbar u;
        for (const auto& teil : t.teile) {
            if (!Bewerten(*teil, u.v)) return false;
            if (summe) qqbar_add(res, res, u.v);
            else qqbar_mul(res, res, u.v);
        }
        return true;
    }
    case Term::Art::Wurzel: {
        Qqbar r;
        if (!Bewerten(*t.teile[0], r.v) || !qqbar_is_real(r.v) || qqbar_sgn_re(r.v) < 0 || t.index < 2) return false;
        qqbar_root_ui(res, r.v, t.index);
        return true;
    }
    case Term::Art::Bruch: {
        if (!Bewerten(*t.teile[0], res) || t.zahl == 0) return false;
        Fmpz n(t.zahl);
        qqbar_div_fmpz(res, res, n.v);
        return true;
    }
    case Term::Art::Minus:
        if (!Bewerten(*t.teile[0], res)) return false;
        qqbar_neg(res, res);
        return true;
    case Term::Art::Quotient: {
        Qqbar n;
        if (!Bewerten(*t.teile[0], res) || !Bewerten(*t.teile[1], n.v) || qqbar_is_zero(n.v)) return false;
        qqbar_div(res, res, n.v);
        return true;
    }
    }
    return false;
}

// Exact check of a school form without building the whole sum: with r the last radical, the form
// equals x exactly when w = (n x - k - (the other terms))/c is real and non-negative and w^m equals
// the radicand (itself non-negative): the non-negative real m-th root is unique. This composes x with
// one radical fewer than evaluating the sum would, which keeps Cardano's forms within a millisecond.
bool StimmtLinear(const Linearform& f, const qqbar_t x) {
    Qqbar w;
    Fmpz n(f.nenner);
    Fmpz k(f.konstante);
    qqbar_mul_fmpz(w.v, x, n.v);
    Qqbar kq;
    qqbar_set_fmpz(kq.v, k.v);
    qqbar_sub(w.v, w.v, kq.v);
    if (f.glieder.empty()) return qqbar_is_zero(w.v) != 0;
    Qqbar r;
    for (std::size_t i = 0; i + 1 < f.glieder.size(); ++i) {
        const auto& [c, radikal] = f.glieder[i];
        if (!Bewerten(*radikal, r.v)) return false;
        Fmpz cf(c);
        qqbar_mul_fmpz(r.v, r.v, cf.v);
        qqbar_sub(w.v, w.v, r.v);
    }
    const auto& [c, radikal] = f.glieder.back();
    if (c == 0 || radikal->art != Term::Art::Wurzel) return false;
    Fmpz cf(c);
    qqbar_div_fmpz(w.v, w.v, cf.v);
    Qqbar radikand;
    if (!qqbar_is_real(w.v) || qqbar_sgn_re(w.v) < 0 || !Bewerten(*radikal->teile[0], radikand.v) ||
        !qqbar_is_real(radikand.v) || qqbar_sgn_re(radikand.v) < 0)
        return false;
    qqbar_pow_ui(w.v, w.v, radikal->index);
    return qqbar_equal(w.v, radikand.v) != 0;
}

std::vector<mpz_class> MinimalPolynom(const qqbar_t x) {
    std::vector<mpz_class> a(static_cast<std::size_t>(qqbar_degree(x)) + 1);
    for (std::size_t k = 0; k < a.size(); ++k) fmpz_get_mpz(a[k].get_mpz_t(), QQBAR_COEFFS(x) + k);
    return a;
}

namespace {

TermPtr QuadratWurzel(const mpz_class& d) {
    return Wurzel(2, Zahl(d));
}

// a + b√d as a tree (d square-free; d = 1 is the integer a + b).
TermPtr QuadratischeZahl(const mpz_class& a, const mpz_class& b, const mpz_class& d) {
    if (d == 1) return Zahl(a + b);
    if (a == 0) return Produkt(b, {QuadratWurzel(d)});
    return Summe({Zahl(a), Produkt(b, {QuadratWurzel(d)})});
}

int VorzeichenQuadratisch(const mpz_class& a, const mpz_class& b, const mpz_class& d) {
    const int sa = sgn(a);
    const int sb = sgn(b);
    if (sa >= 0 && sb >= 0) return sa + sb > 0 ? 1 : 0;
    if (sa <= 0 && sb <= 0) return -1;
    const mpz_class a2 = a * a;
    const mpz_class b2d = b * b * d;
    return a2 > b2d ? sa : a2 < b2d ? sb : 0;
}

// A x^2 + B x + C = 0: x = (-B ± s√d)/(2A) with B^2 - 4AC = s^2 d, the sign that gives x.
std::optional<Linearform> Quadratisch(const std::vector<mpz_class>& m, const qqbar_t x) {
    const mpz_class diskriminante = m[1] * m[1] - 4 * m[2] * m[0];
    const auto [s, d] = PotenzAbspalten(diskriminante, 2);
    for (const int vz : {1, -1}) {
        Linearform f{-m[1], {{vz * s, QuadratWurzel(d)}}, 2 * m[2]};
        if (StimmtLinear(f, x)) return f;
    }
    return std::nullopt;
}

// The quadratic form of x as (u + v√d)/w, for the nests below.
struct QuadratischeForm {
    mpz_class u, v, d, w;
};

std::optional<QuadratischeForm> AlsQuadratisch(const qqbar_t z) {
    if (qqbar_degree(z) != 2) return std::nullopt;
    const auto m = MinimalPolynom(z);
    const mpz_class diskriminante = m[1] * m[1] - 4 * m[2] * m[0];
    const auto [s, d] = PotenzAbspalten(diskriminante, 2);
    // z > -B/(2A) exactly when the root's sign is +; compare 2A z + B with 0.
    Qqbar t;
    Fmpz zweiA(2 * m[2]);
    Fmpz b(m[1]);
    qqbar_mul_fmpz(t.v, z, zweiA.v);
    qqbar_add_fmpz(t.v, t.v, b.v);
    const int vz = qqbar_sgn_re(t.v) >= 0 ? 1 : -1;
    return QuadratischeForm{-m[1], vz * s, d, 2 * m[2]};
}

// a x^n + b = 0: x^n = -b/a = p/q, x = ±ⁿ√(p q^(n-1))/q with n-th powers taken out of the root.
Linearform Rein(const std::vector<mpz_class>& m, const qqbar_t x) {
    const auto n = static_cast<unsigned>(m.size() - 1);
    mpq_class r(-m[0], m.back());
    r.canonicalize();
    const int vz = qqbar_sgn_re(x);
    mpz_class radikand = abs(r.get_num());
    mpz_class q = r.get_den();
    mpz_class qn;
    mpz_pow_ui(qn.get_mpz_t(), q.get_mpz_t(), n - 1);
    radikand *= qn;
    const auto [k, rest] = PotenzAbspalten(radikand, n);
    return Linearform{0, {{vz * k, Wurzel(n, Zahl(rest))}}, q};
}

// a x^4 + b x^2 + c = 0: z = x^2 is quadratic, x = ±√z = ±√(w(u + v√d))/w.
std::optional<Linearform> Biquadratisch(const qqbar_t x) {
    Qqbar z;
    qqbar_mul(z.v, x, x);
    const auto f = AlsQuadratisch(z.v);
    if (!f) return std::nullopt;
    mpz_class a = f->w * f->u;
    mpz_class b = f->w * f->v;
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    const mpz_class h = PotenzAbspalten(g, 2).first;
    a /= h * h;
    b /= h * h;
    return Linearform{0, {{qqbar_sgn_re(x) * h, Wurzel(2, QuadratischeZahl(a, b, f->d))}}, f->w};
}

// One cube root of Cardano's form, c·∛(a + b√d) with a + b√d >= 0 (b = 0 for a whole radicand).
struct KubikGlied {
    mpz_class c, a, b;
};

// (c1·∛(a1 + b1√d) + c2·∛(a2 + b2√d))/nenner
struct CardanoDaten {
    std::array<KubikGlied, 2> glied;
    mpz_class d;
    mpz_class nenner;
};

// A y^3 + C y + E = 0 with one real zero. z = 3Ay solves z^3 + 9AC z + 27A^2 E = 0, so by Cardano
// z = ∛((-Q + √(4Δ))/2) + ∛((-Q - √(4Δ))/2) with Q = 27A^2 E, 4Δ = Q^2 + 4(3AC)^3 > 0; each
// ∛(w/2) is written ∛(4w)/2 and cubes are taken out of the roots.
std::optional<CardanoDaten> Cardano(const std::vector<mpz_class>& m) {
    const mpz_class& a = m[3];
    const mpz_class& c = m[1];
    const mpz_class& e = m[0];
    const mpz_class q = 27 * a * a * e;
    const mpz_class p3 = 3 * a * c;
    const mpz_class delta4 = q * q + 4 * p3 * p3 * p3;
    if (delta4 <= 0 || c == 0) return std::nullopt; // three real zeros (casus irreducibilis), or pure
    const auto [s, d] = PotenzAbspalten(delta4, 2);
    mpz_class g;
    const mpz_class q4 = 4 * q;
    const mpz_class s4 = 4 * s;
    mpz_gcd(g.get_mpz_t(), q4.get_mpz_t(), s4.get_mpz_t());
    const mpz_class k = PotenzAbspalten(g, 3).first;
    const mpz_class k3 = k * k * k;
    CardanoDaten f{{}, d, 6 * a};
    for (std::size_t i = 0; i < 2; ++i) {
        const mpz_class ra = -q4 / k3;
        const mpz_class rb = (i == 0 ? 1 : -1) * s4 / k3;
        const int sgn = VorzeichenQuadratisch(ra, rb, d);
        if (sgn == 0) return std::nullopt; // only for a pure cubic (p3 = 0)
        if (d == 1) {
            // 4Δ a square: each cube root is of a whole number and loses its own cubes.
            const auto [c3, rest] = PotenzAbspalten(sgn * (ra + rb), 3);
            f.glied[i] = KubikGlied{sgn * k * c3, rest, 0};
        } else {
            f.glied[i] = KubikGlied{sgn * k, sgn * ra, sgn * rb};
        }
    }
    return f;
}

Linearform AlsLinearform(const CardanoDaten& f) {
    Linearform l{0, {}, f.nenner};
    for (const auto& g : f.glied) l.glieder.emplace_back(g.c, Wurzel(3, QuadratischeZahl(g.a, g.b, f.d)));
    return l;
}

// Cardano's form F = (T1 + T2)/n with T_i = c_i ∛R_i, R_i >= 0, checked in whole numbers and √d
// without any root taken: T_i is the real cube root of W_i = c_i^3 R_i = A_i + B_i √d. When
// W1 W2 = rho^3 and W1 + W2 = S are rational, T1 T2 = rho and t = T1 + T2 satisfies
// t^3 - 3 rho t - S = 0, so F is a real zero of n^3 F^3 - 3 rho n F - S. If that cubic is a multiple
// of y's minimal polynomial A y^3 + C y + E, which has a single real zero (4Δ > 0), then F = y.
bool CardanoBestaetigt(const CardanoDaten& f, const std::vector<mpz_class>& m) {
    std::array<mpz_class, 2> gross;
    std::array<mpz_class, 2> wurzelteil;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& g = f.glied[i];
        if (VorzeichenQuadratisch(g.a, g.b, f.d) < 0) return false;
        const mpz_class c3 = g.c * g.c * g.c;
        gross[i] = c3 * (f.d == 1 ? g.a + g.b : g.a);
        wurzelteil[i] = f.d == 1 ? mpz_class(0) : c3 * g.b;
    }
    // √d is irrational for square-free d > 1: the parts at √d must cancel.
    if (wurzelteil[0] + wurzelteil[1] != 0 || gross[0] * wurzelteil[1] + gross[1] * wurzelteil[0] != 0) return false;
    const mpz_class s = gross[0] + gross[1];
    const mpz_class produkt = gross[0] * gross[1] + wurzelteil[0] * wurzelteil[1] * f.d;
    mpz_class r;
    const mpz_class betrag = abs(produkt);
    if (mpz_root(r.get_mpz_t(), betrag.get_mpz_t(), 3) == 0) return false; // rho not rational
    if (produkt < 0) r = -r;
    const mpq_class n(f.nenner);
    const mpq_class lambda = n * n * n / mpq_class(m[3]);
    return m[2] == 0 && m[1] != 0 && m[0] != 0 && -3 * mpq_class(r) * n == lambda * mpq_class(m[1]) &&
           -mpq_class(s) == lambda * mpq_class(m[0]);
}

// m(y + h) as a primitive whole polynomial with positive leading coefficient, h = p/q:
// q^n m(z/q) shifted by p in z = q y.
std::vector<mpz_class> Verschiebe(const std::vector<mpz_class>& m, const mpq_class& h) {
    const std::size_t n = m.size() - 1;
    FmpzPoly skaliert;
    mpz_class qk = 1;
    for (std::size_t k = n + 1; k-- > 0;) {
        Fmpz c(m[k] * qk);
        fmpz_poly_set_coeff_fmpz(skaliert.v, static_cast<slong>(k), c.v);
        qk *= h.get_den();
    }
    FmpzPoly verschoben;
    Fmpz p(h.get_num());
    fmpz_poly_taylor_shift(verschoben.v, skaliert.v, p.v);
    std::vector<mpz_class> out(n + 1);
    mpz_class inhalt = 0;
    qk = 1;
    for (std::size_t j = 0; j <= n; ++j) {
        fmpz_get_mpz(out[j].get_mpz_t(), fmpz_poly_get_coeff_ptr(verschoben.v, static_cast<slong>(j)));
        out[j] *= qk;
        qk *= h.get_den();
        mpz_gcd(inhalt.get_mpz_t(), inhalt.get_mpz_t(), out[j].get_mpz_t());
    }
    if (out[n] < 0) inhalt = -inhalt;
    for (auto& c : out) c /= inhalt;
    return out;
}

// The school shapes for a number whose minimal polynomial has no x^(n-1) term, each checked exactly.
std::optional<Linearform> Niedergedrueckt(const qqbar_t y) {
    const auto m = MinimalPolynom(y);
    const std::size_t n = m.size() - 1;
    bool rein = true;
    for (std::size_t k = 1; k < n; ++k) rein = rein && m[k] == 0;
    std::optional<Linearform> f;
    if (rein) f = Rein(m, y);
    else if (n == 4 && m[1] == 0) f = Biquadratisch(y);
    if (!f) return std::nullopt;
    return StimmtLinear(*f, y) ? f : std::nullopt;
}

} // namespace

std::optional<Linearform> KubischeForm(const std::vector<mpz_class>& m) {
    mpq_class h(-m[2], 3 * m[3]);
    h.canonicalize();
    const auto md = Verschiebe(m, h);
    const auto f = Cardano(md);
    if (!f || !CardanoBestaetigt(*f, md)) return std::nullopt;
    return Verschoben(AlsLinearform(*f), h.get_num(), h.get_den());
}

std::optional<Linearform> SchulForm(const qqbar_t x) {
    const auto m = MinimalPolynom(x);
    const std::size_t n = m.size() - 1;
    if (n == 1) return Linearform{-m[0], {}, m[1]};
    if (n == 2) return Quadratisch(m, x); // checked there
    // A cubic that is not pure after the shift (3ac != b^2) has Cardano's form or none; its only
    // real zero is the one real zero of the polynomial, so x itself is not needed.
    if (n == 3 && 3 * m[3] * m[1] != m[2] * m[2]) return KubischeForm(m);
    if (m[n - 1] == 0) return Niedergedrueckt(x);
    // x = y + h with h = -a_(n-1)/(n a_n): y's minimal polynomial has no x^(n-1) term.
    mpq_class h(-m[n - 1], m[n] * static_cast<unsigned long>(n));
    h.canonicalize();
    fmpq_t hq;
    fmpq_init(hq);
    fmpq_set_mpq(hq, h.get_mpq_t());
    Qqbar hv;
    Qqbar y;
    qqbar_set_fmpq(hv.v, hq);
    fmpq_clear(hq);
    qqbar_sub(y.v, x, hv.v);
    const auto f = Niedergedrueckt(y.v);
    if (!f) return std::nullopt;
    return Verschoben(*f, h.get_num(), h.get_den());
}

} // namespace quadrova::exact::detail
