#include "task_generator/construction.h"

#include <algorithm>

namespace quadrova::aufgaben {

namespace {

bool Will(const Vorgabe& v, Eigenschaft e) {
    return std::find(v.verlangt.begin(), v.verlangt.end(), e) != v.verlangt.end();
}

// Positions of zeros, extreme and inflection points: whole numbers, mostly small ones so that
// the values stay on the page.
std::int64_t Reichweite(const Vorgabe& v) {
    return std::min<std::int64_t>(v.grenzen.koordinaten, 6);
}
std::int64_t Reichweite(Wuerfel& w, const Vorgabe& v) {
    return w.Chance(1, 3) ? v.grenzen.koordinaten : Reichweite(v);
}

const Koeffizienten kX{mpq_class(0), mpq_class(1)};
const Koeffizienten kXQuadrat{mpq_class(0), mpq_class(0), mpq_class(1)};

// Radicands of square roots that do not come out whole.
const std::vector<std::int64_t> kRadikanden{2, 3, 5, 6, 7, 8, 10, 12};

// The greatest common divisor of two fractions: gcd(p₁q₂, p₂q₁)/(q₁q₂); gcd(0, b) = |b|.
mpq_class RationalGgT(const mpq_class& a, const mpq_class& b) {
    mpz_class z;
    const mpz_class l = a.get_num() * b.get_den();
    const mpz_class r = b.get_num() * a.get_den();
    mpz_gcd(z.get_mpz_t(), l.get_mpz_t(), r.get_mpz_t());
    mpq_class g(z, a.get_den() * b.get_den());
    g.canonicalize();
    return g;
}

// The least common multiple of two positive fractions: lcm of numerators over gcd of denominators.
mpq_class RationalKgV(const mpq_class& a, const mpq_class& b) {
    mpz_class z, n;
    mpz_lcm(z.get_mpz_t(), a.get_num().get_mpz_t(), b.get_num().get_mpz_t());
    mpz_gcd(n.get_mpz_t(), a.get_den().get_mpz_t(), b.get_den().get_mpz_t());
    mpq_class k(z, n);
    k.canonicalize();
    return k;
}

// The fraction whose whole multiples are the factors a that make a·p whole.
mpq_class GanzMacher(const Koeffizienten& p) {
    mpq_class g = 0;
    for (const auto& c : p) g = RationalGgT(g, c);
    return g == 0 ? mpq_class(1) : mpq_class(1) / g;
}

// A simple factor ±p/q for a stretch: p up to 3, q a small denominator the bounds allow.
mpq_class SchoeneZahl(Wuerfel& w, const Vorgabe& v) {
    std::vector<std::int64_t> nenner{1};
    if (!Will(v, Eigenschaft::GanzzahligeKoeffizienten))
        for (std::int64_t q : {2, 3, 4})
            if (q <= v.grenzen.nennerMax) nenner.push_back(q);
    mpq_class a(w.Zahl(1, 3), w.Eines(nenner));
    a.canonicalize();
    return w.Chance(1, 2) ? a : mpq_class(-a);
}

bool QuadratErlaubt(const Vorgabe& v) {
    return !Will(v, Eigenschaft::GanzzahligeNullstellen) && (v.grenzen.wurzelgradMax == 0 || v.grenzen.wurzelgradMax >= 2);
}

// x² − r² (zeros ±r), x² − d (zeros ±√d) or x² + d (none): a factor that keeps the symmetry.
Koeffizienten GeraderFaktor(Wuerfel& w, const Vorgabe& v, bool irrational, bool ohneNullstellen,
                            std::vector<mpq_class>* stellen) {
    const std::int64_t art = w.Zahl(0, 5);
    if ((art == 3 || art == 4) && irrational) return Quadratisch(0, w.Eines(kRadikanden));
    if (art == 5 && ohneNullstellen) return Quadratisch(0, -w.Zahl(1, 6));
    const std::int64_t r = w.Zahl(1, Reichweite(v));
    if (stellen != nullptr) {
        stellen->emplace_back(-r);
        stellen->emplace_back(r);
    }
    return Quadratisch(0, r * r);
}

mpq_class Stelle(Wuerfel& w, const Vorgabe& v) {
    const std::int64_t r = Reichweite(v);
    if (!Will(v, Eigenschaft::GanzzahligeNullstellen) && !Will(v, Eigenschaft::GanzzahligeKoeffizienten) &&
        v.grenzen.nennerMax >= 2 && w.Chance(1, 5)) {
        mpq_class h(2 * w.Zahl(-r, r - 1) + 1, 2);
        h.canonicalize();
        return h;
    }
    return mpq_class(w.Zahl(-r, r));
}

Koeffizienten Nullstellenform(Wuerfel& w, const Vorgabe& v) {
    Koeffizienten p{mpq_class(1)};
    int rest = v.grad;
    const std::int64_t r = Reichweite(v);
    const bool achs = Will(v, Eigenschaft::Achsensymmetrisch);
    const bool punkt = Will(v, Eigenschaft::Punktsymmetrisch);
    if (achs || punkt) {
        if (punkt) {
            // x³ is a saddle point on the x-axis at the origin.
            const int potenz = Will(v, Eigenschaft::Sattelpunkt) || (Will(v, Eigenschaft::DoppelteNullstelle) && w.Chance(1, 2)) ? 3 : 1;
            p = Potenz(kX, potenz);
            rest -= potenz;
        } else if (Will(v, Eigenschaft::DoppelteNullstelle) && w.Chance(1, 2)) {
            p = kXQuadrat;
            rest -= 2;
        }
        while (rest >= 2) {
            if (rest >= 4 && Will(v, Eigenschaft::DoppelteNullstelle) && w.Chance(1, 2)) {
                const std::int64_t e = w.Zahl(1, r);
                p = Mal(p, Potenz(Quadratisch(0, e * e), 2));
                rest -= 4;
                continue;
            }
            p = Mal(p, GeraderFaktor(w, v, QuadratErlaubt(v), !Will(v, Eigenschaft::GanzzahligeNullstellen), nullptr));
            rest -= 2;
        }
    } else {
        if (Will(v, Eigenschaft::Sattelpunkt)) {
            p = Potenz(Linear(Stelle(w, v)), 3);
            rest -= 3;
        } else if (Will(v, Eigenschaft::DoppelteNullstelle)) {
            p = Potenz(Linear(Stelle(w, v)), 2);
            rest -= 2;
        }
        if (QuadratErlaubt(v) && rest >= 2 && w.Chance(1, 2)) {
            const std::int64_t d = w.Chance(1, 4) ? -w.Zahl(1, 4) : w.Eines(kRadikanden);
            p = Mal(p, Quadratisch(w.Zahl(-r, r), d));
            rest -= 2;
        }
        for (; rest > 0; --rest) p = Mal(p, Linear(Stelle(w, v)));
    }
    mpq_class a = SchoeneZahl(w, v);
    if (Will(v, Eigenschaft::GanzzahligeKoeffizienten)) a *= GanzMacher(p);
    return Mal(p, a);
}

// The stretch a of an antiderivative F with whole positions `stellen`: every a·F(e_i) − a·F(e₁) whole
// (so one whole value makes all whole), whole coefficients when asked, the values' spread within
// the bounds. Empty when no such a fits.
std::optional<mpq_class> Streckung(Wuerfel& w, const Vorgabe& v, const Koeffizienten& F, const std::vector<mpq_class>& stellen) {
    mpq_class g = 0;
    mpq_class min = 0, max = 0;
    for (std::size_t i = 0; i < stellen.size(); ++i) {
        const mpq_class y = Wert(F, stellen[i]);
        if (i == 0 || y < min) min = y;
        if (i == 0 || y > max) max = y;
        if (i > 0) g = RationalGgT(g, y - Wert(F, stellen[0]));
    }
    // Whole extreme points need a whole multiple of 1/g; simple fractions any simple stretch.
    const bool ganz = Will(v, Eigenschaft::GanzzahligeExtrempunkte) || Will(v, Eigenschaft::GanzzahligeWendepunkte);
    if (!ganz) g = 0;
    mpq_class basis = g == 0 ? mpq_class(1) : mpq_class(1) / g;
    if (Will(v, Eigenschaft::GanzzahligeKoeffizienten)) basis = RationalKgV(basis, GanzMacher(F));
    if (g == 0 && !Will(v, Eigenschaft::GanzzahligeKoeffizienten)) {
        // A simple factor that keeps the values' spread on the page.
        mpq_class a = SchoeneZahl(w, v);
        const mpq_class spanne = (max - min) * abs(a);
        if (spanne > 2 * v.grenzen.koordinaten) return std::nullopt;
        return a;
    }
    std::int64_t kmax = 4;
    const mpq_class spanne = (max - min) * basis;
    if (spanne > 0) {
        const mpq_class q = mpq_class(2 * v.grenzen.koordinaten) / spanne;
        const mpz_class k = q.get_num() / q.get_den();
        if (k < 1) return std::nullopt;
        if (k < kmax) kmax = k.get_si();
    }
    const mpq_class a = basis * w.Zahl(1, kmax);
    return w.Chance(1, 2) ? a : mpq_class(-a);
}

// f0 + c: an extreme point on the x-axis, a whole zero, or the first point at a whole height. A
// saddle point put on the x-axis is a triple zero, which leaves a quadratic factor for the other
// zeros of a quintic (zeros in square roots at most).
Koeffizienten MitKonstante(Wuerfel& w, const Vorgabe& v, const Koeffizienten& f0, const std::vector<mpq_class>& stellen,
                           const std::optional<mpq_class>& sattel = std::nullopt) {
    const std::int64_t r = Reichweite(v);
    if (sattel && w.Chance(2, 3)) return Plus(f0, Koeffizienten{-Wert(f0, *sattel)});
    std::int64_t wahl = w.Zahl(0, 2);
    if ((Will(v, Eigenschaft::DoppelteNullstelle) && w.Chance(3, 4)) ||
        (Will(v, Eigenschaft::GanzzahligeNullstellen) && w.Chance(1, 2)) || (v.grenzen.wurzelgradMax == 2 && w.Chance(1, 2)))
        wahl = 0;
    else if (Will(v, Eigenschaft::GanzzahligeNullstellen))
        wahl = 1;
    mpq_class c;
    if (wahl == 0 && !stellen.empty()) c = -Wert(f0, w.Eines(stellen));
    else if (wahl <= 1) c = -Wert(f0, mpq_class(w.Zahl(-r, r)));
    else c = w.Zahl(-v.grenzen.koordinaten / 2, v.grenzen.koordinaten / 2) - (stellen.empty() ? mpq_class(0) : Wert(f0, stellen[0]));
    return Plus(f0, Koeffizienten{c});
}

std::optional<Koeffizienten> Ableitungsform(Wuerfel& w, const Vorgabe& v) {
    const int m = v.grad - 1;
    const std::int64_t r = Reichweite(w, v);
    Koeffizienten p{mpq_class(1)};
    std::vector<mpq_class> stellen;
    std::optional<mpq_class> sattelstelle;
    int rest = m;
    const bool achs = Will(v, Eigenschaft::Achsensymmetrisch);
    const bool punkt = Will(v, Eigenschaft::Punktsymmetrisch);
    const bool sattel = Will(v, Eigenschaft::Sattelpunkt);
    if (achs) {
        p = kX;
        stellen.emplace_back(0);
        --rest;
    } else if (punkt && sattel) {
        // x² (a saddle at the origin) or (x² − e²)² (saddles at ±e).
        if (rest >= 4 && w.Chance(1, 2)) {
            const std::int64_t e = w.Zahl(1, r);
            p = Potenz(Quadratisch(0, e * e), 2);
            stellen = {mpq_class(-e), mpq_class(e)};
            rest -= 4;
        } else {
            p = kXQuadrat;
            stellen.emplace_back(0);
            rest -= 2;
        }
    } else if (sattel) {
        const mpq_class s(w.Zahl(-r, r));
        p = Potenz(Linear(s), 2);
        stellen.push_back(s);
        sattelstelle = s;
        rest -= 2;
    }
    if (achs || punkt) {
        for (; rest >= 2; rest -= 2)
            p = Mal(p, GeraderFaktor(w, v, !Will(v, Eigenschaft::GanzzahligeExtrempunkte), true, &stellen));
    } else {
        if (rest >= 2 && w.Chance(1, 4)) {
            p = Mal(p, Quadratisch(w.Zahl(-r, r), -w.Zahl(1, 4)));
            rest -= 2;
        }
        for (; rest > 0; --rest) {
            mpq_class e(w.Zahl(-r, r));
            // Two extreme points of the same parity put the inflection point of a cubic on a whole x.
            if (Will(v, Eigenschaft::GanzzahligeWendepunkte) && m == 2 && stellen.size() == 1)
                e = stellen[0] + 2 * w.Zahl(1, r);
            p = Mal(p, Linear(e));
            stellen.push_back(e);
        }
    }
    const Koeffizienten F = Stammfunktion(p);
    const auto a = Streckung(w, v, F, stellen);
    if (!a) return std::nullopt;
    const Koeffizienten f0 = Mal(F, *a);
    if (punkt) return f0;
    return MitKonstante(w, v, f0, stellen, sattelstelle);
}

std::optional<Koeffizienten> Wendeform(Wuerfel& w, const Vorgabe& v) {
    const int m = v.grad - 2;
    if (m < 1) return std::nullopt;
    const std::int64_t r = Reichweite(v);
    Koeffizienten q{mpq_class(1)};
    std::vector<mpq_class> stellen;
    int rest = m;
    const bool achs = Will(v, Eigenschaft::Achsensymmetrisch);
    const bool punkt = Will(v, Eigenschaft::Punktsymmetrisch);
    if (punkt) {
        q = kX;
        stellen.emplace_back(0);
        --rest;
    }
    if (achs || punkt) {
        for (; rest >= 2; rest -= 2)
            q = Mal(q, GeraderFaktor(w, v, !Will(v, Eigenschaft::GanzzahligeWendepunkte), true, &stellen));
    } else {
        if (rest >= 2 && w.Chance(1, 4)) {
            q = Mal(q, Quadratisch(w.Zahl(-r, r), -w.Zahl(1, 4)));
            rest -= 2;
        }
        for (; rest > 0; --rest) {
            const mpq_class e(w.Zahl(-r, r));
            q = Mal(q, Linear(e));
            stellen.push_back(e);
        }
    }
    const Koeffizienten G = Stammfunktion(Stammfunktion(q));
    const auto a = Streckung(w, v, G, stellen);
    if (!a) return std::nullopt;
    Koeffizienten f0 = Mal(G, *a);
    if (achs) return MitKonstante(w, v, f0, stellen);
    f0 = Plus(f0, Koeffizienten{mpq_class(0), mpq_class(w.Zahl(-r, r))});
    if (punkt) return f0;
    return MitKonstante(w, v, f0, stellen);
}

} // namespace

std::vector<Bauweise> Bauweisen(const Vorgabe& v) {
    std::vector<Bauweise> b;
    const bool null = Will(v, Eigenschaft::GanzzahligeNullstellen) || Will(v, Eigenschaft::DoppelteNullstelle);
    const bool ableitung = Will(v, Eigenschaft::GanzzahligeExtrempunkte) || Will(v, Eigenschaft::Sattelpunkt) ||
                           v.grenzen.punktnennerMax > 0;
    const bool wende = Will(v, Eigenschaft::GanzzahligeWendepunkte) && v.grad >= 3;
    if (null || (!ableitung && !wende)) b.push_back(Bauweise::Nullstellenform);
    if (ableitung || null || !wende) b.push_back(Bauweise::Ableitungsform);
    if (wende || (!null && !ableitung && v.grad >= 3)) b.push_back(Bauweise::Wendeform);
    return b;
}

std::optional<Koeffizienten> Kandidat(Wuerfel& w, const Vorgabe& v, Bauweise b) {
    switch (b) {
    case Bauweise::Nullstellenform: return Nullstellenform(w, v);
    case Bauweise::Ableitungsform: return Ableitungsform(w, v);
    case Bauweise::Wendeform: return Wendeform(w, v);
    }
    return std::nullopt;
}

} // namespace quadrova::aufgaben
