/*
 * Decides the generator's properties a second time, with nothing but exact GMP rationals. A
 * polynomial is a coefficient list, lowest power first, and the public functions normalise it
 * first. Sturm sequences count the distinct real zeros, Yun's square-free split sorts them by
 * multiplicity, and the rational root theorem finds the rational ones. From these,
 * UnabhaengigeEigenschaften names the properties and InnerhalbDerGrenzen checks that the marked
 * points fit a square bound. GleicheForm tests whether one polynomial is a shifted, stretched or
 * mirrored copy of another.
 */
#include "independent_check.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quadrova::testing {

namespace {

// Canonicalises each fraction and strips zero top coefficients. The zero polynomial becomes empty,
// and back() is the leading coefficient wherever the helpers use it.
Poly Norm(Poly p) {
    for (auto& c : p) c.canonicalize();
    while (!p.empty() && p.back() == 0) p.pop_back();
    return p;
}

// −1 for the empty zero polynomial, so loops on Deg stop on it.
int Deg(const Poly& p) {
    return static_cast<int>(p.size()) - 1;
}

// k·p[k] lands at index k − 1; a constant gives the empty list.
Poly Abl(const Poly& p) {
    Poly r;
    for (std::size_t k = 1; k < p.size(); ++k) r.push_back(p[k] * static_cast<long>(k));
    return Norm(r);
}

// Horner's scheme, from the top coefficient down.
mpq_class At(const Poly& p, const mpq_class& x) {
    mpq_class y = 0;
    for (std::size_t k = p.size(); k-- > 0;) y = y * x + p[k];
    return y;
}

// Quotient and remainder of a / b (b not zero).
std::pair<Poly, Poly> Teile(Poly a, const Poly& b) {
    a = Norm(std::move(a));
    // Each pass cancels a's leading term with c·x^s·b. For (x^2 − 1)/(x − 1): c = 1, s = 1 leaves
    // x − 1, then c = 1, s = 0 leaves nothing, giving x + 1 and an empty remainder.
    Poly q(std::max<std::size_t>(a.size(), 1), mpq_class(0));
    while (Deg(a) >= Deg(b)) {
        const mpq_class c = a.back() / b.back();
        const std::size_t s = a.size() - b.size();
        q[s] = c;
        for (std::size_t i = 0; i < b.size(); ++i) a[s + i] -= c * b[i];
        a = Norm(std::move(a));
        if (a.empty()) break;
    }
    return {Norm(q), a};
}

// p must not be empty.
Poly Monisch(Poly p) {
    const mpq_class l = p.back();
    for (auto& c : p) c /= l;
    return p;
}

// Euclid on remainders. The result is monic, or empty when both inputs are zero.
Poly Ggt(Poly a, Poly b) {
    while (!b.empty()) {
        Poly r = Teile(a, b).second;
        a = std::move(b);
        b = std::move(r);
    }
    return a.empty() ? a : Monisch(a);
}

int Vorz(const mpq_class& q) {
    return sgn(q);
}

// The sign of p at +∞ (unendlich > 0) or −∞.
int VorzUnendlich(const Poly& p, int richtung) {
    // At −∞, only an odd degree flips the leading coefficient's sign.
    return Vorz(p.back()) * ((Deg(p) % 2 == 1 && richtung < 0) ? -1 : 1);
}

std::vector<Poly> Sturm(const Poly& p) {
    // p, p′, then the negated remainders, until a constant or a zero remainder ends the chain.
    std::vector<Poly> s{p, Abl(p)};
    while (!s.back().empty() && Deg(s.back()) > 0) {
        Poly r = Teile(s[s.size() - 2], s.back()).second;
        for (auto& c : r) c = -c;
        if (r.empty()) break;
        s.push_back(r);
    }
    return s;
}

// Zeros are skipped: the signs +, 0, −, + make two changes.
int Wechsel(const std::vector<int>& v) {
    int w = 0, vorher = 0;
    for (int x : v) {
        if (x == 0) continue;
        if (vorher != 0 && x != vorher) ++w;
        vorher = x;
    }
    return w;
}

// Distinct real zeros of p (not zero) in all of R, or in the half-open interval (a; b].
int Anzahl(const Poly& p) {
    if (Deg(p) < 1) return 0;
    const auto s = Sturm(p);
    std::vector<int> minus, plus;
    for (const auto& q : s) {
        minus.push_back(VorzUnendlich(q, -1));
        plus.push_back(VorzUnendlich(q, 1));
    }
    return Wechsel(minus) - Wechsel(plus);
}
// The same count between a and b, from the exact sign of each chain member at the two ends.
int Anzahl(const Poly& p, const mpq_class& a, const mpq_class& b) {
    if (Deg(p) < 1) return 0;
    const auto s = Sturm(p);
    std::vector<int> va, vb;
    for (const auto& q : s) {
        va.push_back(Vorz(At(q, a)));
        vb.push_back(Vorz(At(q, b)));
    }
    return Wechsel(va) - Wechsel(vb);
}

// Yun: p = c · Π a_i^i with square-free, pairwise coprime a_i; element i-1 is a_i.
std::vector<Poly> Quadratfrei(const Poly& p) {
    // Absent multiplicities yield constant factors 1: (x − 1)^2 gives [1, x − 1], and x^3 − 3x^2
    // gives [x − 3, x]. Anzahl returns 0 for the constants.
    std::vector<Poly> teile;
    Poly a = Ggt(p, Abl(p));
    Poly b = Teile(p, a).first;
    Poly c = Teile(Abl(p), a).first;
    Poly d = Norm([&] {
        Poly bd = Abl(b);
        Poly r(std::max(c.size(), bd.size()), mpq_class(0));
        for (std::size_t i = 0; i < c.size(); ++i) r[i] += c[i];
        for (std::size_t i = 0; i < bd.size(); ++i) r[i] -= bd[i];
        return r;
    }());
    while (Deg(b) > 0) {
        Poly g = d.empty() ? Monisch(b) : Ggt(b, d);
        teile.push_back(g);
        b = Teile(b, g).first;
        c = Teile(d, g).first;
        Poly bd = Abl(b);
        Poly r(std::max(c.size(), bd.size()), mpq_class(0));
        for (std::size_t i = 0; i < c.size(); ++i) r[i] += c[i];
        for (std::size_t i = 0; i < bd.size(); ++i) r[i] -= bd[i];
        d = Norm(r);
    }
    return teile;
}

// The rational zeros of a square-free p, by the rational root theorem on its integer multiple.
std::vector<mpq_class> RationaleNullstellen(const Poly& p) {
    // Scaling by the lcm of the denominators gives integer coefficients with the same zeros.
    mpz_class l = 1;
    for (const auto& c : p) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), c.get_den_mpz_t());
    std::vector<mpz_class> z;
    for (const auto& c : p) z.push_back(c.get_num() * (l / c.get_den()));
    std::vector<mpq_class> out;
    std::size_t tief = 0;
    while (tief < z.size() && z[tief] == 0) ++tief;
    // Vanishing low coefficients mean x divides p, so 0 is a zero and the search uses the lowest
    // nonzero coefficient instead.
    if (tief > 0) out.emplace_back(0);
    auto teiler = [](mpz_class n) {
        n = abs(n);
        std::vector<mpz_class> t;
        for (mpz_class d = 1; d * d <= n; ++d)
            if (n % d == 0) {
                t.push_back(d);
                if (d * d != n) t.push_back(n / d);
            }
        return t;
    };
    // Candidates are ± (divisor of the lowest nonzero coefficient)/(divisor of the leading one),
    // each checked exactly. 2x^2 − 3x + 1 tries ±1 and ±1/2 and keeps 1 and 1/2.
    for (const auto& zaehler : teiler(z[tief]))
        for (const auto& nenner : teiler(z.back()))
            for (int s : {-1, 1}) {
                mpq_class x(s * zaehler, nenner);
                x.canonicalize();
                if (At(p, x) == 0 && std::find(out.begin(), out.end(), x) == out.end()) out.push_back(x);
            }
    return out;
}

// Only zeros of odd multiplicity change the sign: extreme points of f when p is f′, inflection
// points when p is f″.
struct Stellen {
    std::vector<mpq_class> rational; // with odd multiplicity (sign change)
    int ungeradeReell = 0;           // real zeros of odd multiplicity, rational or not
    int geradeReell = 0;             // real zeros of even multiplicity
};

Stellen Untersuche(const Poly& p) {
    Stellen s;
    const auto teile = Quadratfrei(p);
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const int n = Anzahl(teile[i]);
        // Element i holds the factor of multiplicity i + 1, so even indices carry the odd
        // multiplicities.
        if ((i + 1) % 2 == 1) {
            s.ungeradeReell += n;
            for (const auto& x : RationaleNullstellen(teile[i])) s.rational.push_back(x);
        } else {
            s.geradeReell += n;
        }
    }
    return s;
}

bool Ganz(const mpq_class& q) {
    return q.get_den() == 1;
}

// At least one point, and every one of them with whole coordinates.
bool GanzePunkte(const Poly& f, const Stellen& s) {
    // Every sign-changing zero must be rational. For x^3 − x, f′ = 3x^2 − 1 has two such zeros and
    // no rational one, so the result is false.
    if (s.ungeradeReell == 0 || static_cast<int>(s.rational.size()) != s.ungeradeReell) return false;
    return std::all_of(s.rational.begin(), s.rational.end(), [&](const mpq_class& x) { return Ganz(x) && Ganz(At(f, x)); });
}

} // namespace

std::set<std::string> UnabhaengigeEigenschaften(const Poly& f0) {
    const Poly f = Norm(f0);
    std::set<std::string> e;
    bool ganz = true, gerade = true, ungerade = true;
    // Only even powers with nonzero coefficients mean symmetry about the y-axis; only odd ones
    // mean symmetry about the origin.
    for (std::size_t k = 0; k < f.size(); ++k) {
        if (f[k] == 0) continue;
        ganz = ganz && Ganz(f[k]);
        if (k % 2 == 0) ungerade = false;
        else gerade = false;
    }
    if (ganz) e.insert("ganzzahlige_koeffizienten");
    if (gerade) e.insert("achsensymmetrisch");
    if (ungerade) e.insert("punktsymmetrisch");

    // Whole zeros: divide out x − r for whole r until nothing is left.
    Poly rest = Monisch(f);
    bool geteilt = true;
    // Each pass removes one whole zero, so a double zero takes two passes. A constant rest means
    // every zero was real and whole; x^2 + 1 stays of degree 2.
    while (Deg(rest) > 0 && geteilt) {
        geteilt = false;
        for (const auto& x : RationaleNullstellen(rest))
            if (Ganz(x)) {
                rest = Teile(rest, Poly{-x, mpq_class(1)}).first;
                geteilt = true;
                break;
            }
    }
    if (Deg(rest) == 0) e.insert("ganzzahlige_nullstellen");
    // f has a real repeated zero exactly when gcd(f, f′) has a real zero.
    if (Anzahl(Ggt(f, Abl(f))) > 0) e.insert("doppelte_nullstelle");

    const Poly f1 = Abl(f);
    const Stellen s1 = Untersuche(f1);
    if (GanzePunkte(f, s1)) e.insert("ganzzahlige_extrempunkte");
    // A zero of f′ without a sign change is a horizontal inflection, i.e. a saddle.
    if (s1.geradeReell > 0) e.insert("sattelpunkt");
    const Poly f2 = Abl(f1);
    // Below degree 3, f″ has no zero to test.
    if (Deg(f2) >= 1 && GanzePunkte(f, Untersuche(f2))) e.insert("ganzzahlige_wendepunkte");
    return e;
}

bool InnerhalbDerGrenzen(const Poly& f0, int k) {
    const Poly f = Norm(f0);
    // The lower end sits just below −k because Anzahl counts the half-open (a; b]; a zero at
    // exactly −k still counts as inside.
    const mpq_class a = -k - mpq_class(1, 1000000), b = k;
    auto innen = [&](const mpq_class& q) { return q >= -k && q <= k; };
    // The y-intercept must fit too.
    if (!innen(At(f, 0))) return false;
    Poly p = f;
    for (int ordnung = 0; ordnung < 3 && Deg(p) >= 1; ++ordnung, p = Abl(p)) {
        const auto teile = Quadratfrei(p);
        for (std::size_t i = 0; i < teile.size(); ++i) {
            const Poly& t = teile[i];
            // f'' only where it changes its sign: the inflection points.
            if (ordnung == 2 && i % 2 == 1) continue;
            // All real zeros of this factor must lie in [−k; k]. Irrational ones are bounded only
            // in x.
            if (Anzahl(t, a, b) != Anzahl(t)) return false;
            // For the zeros of f, only x is bounded, since y is 0.
            if (ordnung == 0) continue;
            for (const auto& x : RationaleNullstellen(t))
                if (!innen(At(f, x))) return false;
        }
    }
    return true;
}

bool GleicheForm(const Poly& f0, const Poly& g0) {
    const Poly f = Norm(f0), g = Norm(g0);
    const int n = Deg(f);
    // Different degrees, or degree 0, never match.
    if (n != Deg(g) || n < 1) return false;
    for (int s : {1, -1}) {
        // c·f(s(x − h)): leading coefficient c·s^n·f_n, next c·s^(n−1)·(f_{n−1} − n·s·h·f_n)... solved for c and h.
        const mpq_class sn = (n % 2 == 0) ? 1 : s;
        // For f = 1/4x^4 − x^3 + 2x and g = 3f(2 − x) − 5, s = 1 gives c = 3 and h = 0 and fails.
        // s = −1 gives c = 3 and h = (3 + 3)/3 = 2.
        const mpq_class c = g[static_cast<std::size_t>(n)] / (sn * f[static_cast<std::size_t>(n)]);
        // g_{n−1} = c·s^(n−1)·f_{n−1} − c·s^n·n·h·f_n
        const mpq_class sn1 = (n % 2 == 1) ? 1 : s;
        const mpq_class h = (c * sn1 * f[static_cast<std::size_t>(n - 1)] - g[static_cast<std::size_t>(n - 1)]) /
                            (c * sn * n * f[static_cast<std::size_t>(n)]);
        // Expand c·f(s(x − h)) and compare all but the constant.
        Poly e{mpq_class(0)};
        // lin is s(x − h); Horner over f builds f(s(x − h)).
        const Poly lin{-s * h, mpq_class(s)};
        for (std::size_t k = f.size(); k-- > 0;) {
            Poly m(e.size() + 1, mpq_class(0));
            for (std::size_t i = 0; i < e.size(); ++i)
                for (std::size_t j = 0; j < 2; ++j) m[i + j] += e[i] * lin[j];
            m[0] += f[k];
            e = Norm(m);
        }
        bool gleich = true;
        for (int k = 1; k <= n; ++k) gleich = gleich && c * e[static_cast<std::size_t>(k)] == g[static_cast<std::size_t>(k)];
        // Parabolas are told apart by their height as well (their zeros differ).
        if (n == 2) gleich = gleich && c * e[0] == g[0];
        if (gleich) return true;
    }
    return false;
}

} // namespace quadrova::testing
