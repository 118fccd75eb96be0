#include "family/family_zeros.h"

#include <cstdint>

namespace quadrova::schar {

using exact::Scharterm;
using exact::Variable;

namespace {

// n = k²·rest with the square part that the prime factors of |n| give; numbers beyond 64 bits
// keep their square inside the root, which is still exact.
std::pair<mpz_class, mpz_class> QuadratAbspalten(const mpz_class& n) {
    const mpz_class betrag = abs(n);
    if (betrag == 0 || !betrag.fits_ulong_p()) return {1, n};
    mpz_class k = 1, rest = n < 0 ? -1 : 1;
    for (const auto& [prim, e] : exact::Primfaktoren(betrag.get_ui())) {
        for (int i = 0; i < e / 2; ++i) k *= static_cast<unsigned long>(prim);
        if (e % 2 == 1) rest *= static_cast<unsigned long>(prim);
    }
    return {k, rest};
}

// √Δ = faktor·√w with a polynomial w free of squares.
std::pair<Scharterm, Scharterm> WurzelZiehen(const Scharterm& delta) {
    auto [c, faktoren] = delta.ZaehlerFaktoren();
    Scharterm s = Scharterm::Zahl(1), r = Scharterm::Zahl(1);
    for (const auto& f : faktoren) {
        s *= f.p.Potenz(static_cast<unsigned long>(f.exponent / 2));
        if (f.exponent % 2 == 1) r *= f.p;
    }
    // c = n/d = n·d/d²
    const auto [k, rest] = QuadratAbspalten(mpz_class(c.get_num() * c.get_den()));
    s *= Scharterm::Zahl(mpq_class(k, c.get_den()));
    r *= Scharterm::Zahl(mpq_class(rest));
    return {s, r};
}

} // namespace

Nullstellenzerlegung Zerlegen(const Scharterm& p) {
    Nullstellenzerlegung z;
    auto [c, faktoren] = p.ZaehlerFaktoren();
    z.vorfaktor = Scharterm::Zahl(c) / p.Nenner();
    for (auto& f : faktoren) {
        const int grad = f.p.Grad(Variable::X);
        if (grad <= 0) {
            z.vorfaktor *= f.p.Potenz(static_cast<unsigned long>(f.exponent));
            continue;
        }
        Faktorzerlegung fz;
        fz.faktor = f.p;
        fz.exponent = f.exponent;
        const Scharterm a = f.p.Koeffizient(Variable::X, grad);
        const Scharterm b = f.p.Koeffizient(Variable::X, grad - 1);
        if (grad == 1) {
            fz.weg = Weg::Linear;
            fz.x.push_back(Wurzelterm::Rational(-f.p.Koeffizient(Variable::X, 0) / a));
        } else if (grad == 2) {
            // x² + px + q = 0 with p = b/a, q = c/a: x = −p/2 ± √((p/2)² − q)
            fz.weg = Weg::PQFormel;
            const Scharterm pp = b / a, q = f.p.Koeffizient(Variable::X, 0) / a;
            const Scharterm halb = pp / Scharterm::Zahl(2);
            fz.diskriminante = halb * halb - q;
            // D = Δ/(4a²) with Δ = b² − 4ac, so √D = √Δ/(2a) up to the sign that ± takes
            const Scharterm delta = b * b - Scharterm::Zahl(4) * a * f.p.Koeffizient(Variable::X, 0);
            auto [s, w] = WurzelZiehen(delta);
            const Scharterm faktor = s / (Scharterm::Zahl(2) * a);
            fz.x.push_back({-halb, -faktor, w});
            fz.x.push_back({-halb, faktor, w});
        } else {
            fz.weg = Weg::Offen;
        }
        z.faktoren.push_back(std::move(fz));
    }
    return z;
}

} // namespace quadrova::schar
