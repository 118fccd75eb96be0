#include "scheme/complete_scheme.h"

#include "core/exact/algebraic.h"
#include "core/exact/formula_tree.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quadrova::schema {

using exact::Algebraisch;
using Poly = std::vector<mpz_class>;

namespace {

Poly Ableitung(const Poly& p) {
    Poly d;
    for (std::size_t k = 1; k < p.size(); ++k) d.emplace_back(static_cast<long>(k) * p[k]);
    return d;
}

// f = q / nenner with whole coefficients q: the y-value of f at x.
struct Ganzform {
    Poly q;
    mpz_class nenner = 1;

    Algebraisch Wert(const Algebraisch& x) const {
        Algebraisch y = exact::Auswerten(q, x);
        return nenner == 1 ? y : y / Algebraisch(mpq_class(nenner));
    }
};

Ganzform GanzformVon(const exact::RationalesPolynom& f) {
    Ganzform g;
    for (const mpq_class& c : f.Koeffizienten()) mpz_lcm(g.nenner.get_mpz_t(), g.nenner.get_mpz_t(), c.get_den_mpz_t());
    for (const mpq_class& c : f.Koeffizienten()) g.q.push_back(mpz_class(c.get_num() * (g.nenner / c.get_den())));
    return g;
}

ExakterPunkt Punkt(PunktArt art, const Algebraisch& x, const Ganzform& f) {
    return ExakterPunkt{art, Zahl(x), Zahl(f.Wert(x))};
}

// From degree 6 on (zeros of f' of a polynomial of degree 7 to 10) the y-value of a point without
// closed form is given as its decimal: its exact value would have no closed form either but costs
// most of the time of the scheme.
constexpr int kGradNurDezimal = 6;

ExakterPunkt Punkt(PunktArt art, const Algebraisch& x, const ExakteZahl& xZahl, const Ganzform& f) {
    if (!xZahl.baum && x.Grad() >= kGradNurDezimal) {
        ExakteZahl y;
        y.wert = exact::NaeherungsWert(f.q, x) / f.nenner.get_d();
        y.einschluss = exact::WertEinschluss(f.q, f.nenner, x, kEinschlussStellen);
        return ExakterPunkt{art, xZahl, y};
    }
    return ExakterPunkt{art, xZahl, Zahl(f.Wert(x))};
}

// The zeros of one derivative, exact and as the renderers see them (computed once: closed forms
// are the expensive part).
struct Nullstellen {
    std::vector<exact::Nullstelle> exakt;
    std::vector<ExakteZahl> zahlen;
};

// Sign changes happen exactly at zeros of odd multiplicity: walking leftwards from the sign of the
// leading coefficient, each such zero flips the sign. The stretches between them, left to right.
std::vector<Intervall> Vorzeichenintervalle(const Nullstellen& nullstellen, int vorzeichenRechts) {
    std::vector<const ExakteZahl*> wechsel;
    for (std::size_t i = 0; i < nullstellen.exakt.size(); ++i)
        if (nullstellen.exakt[i].vielfachheit % 2 == 1) wechsel.push_back(&nullstellen.zahlen[i]);
    int vz = wechsel.size() % 2 == 0 ? vorzeichenRechts : -vorzeichenRechts;
    std::vector<Intervall> out;
    std::optional<ExakteZahl> links;
    for (const auto* grenze : wechsel) {
        out.push_back(Intervall{links, *grenze, vz});
        links = *grenze;
        vz = -vz;
    }
    out.push_back(Intervall{links, std::nullopt, vz});
    return out;
}

// f(c + t) for the rational c, exactly.
exact::RationalesPolynom Verschoben(const exact::RationalesPolynom& f, const mpq_class& c) {
    exact::RationalesPolynom g;
    exact::RationalesPolynom t = exact::RationalesPolynom::X();
    t += exact::RationalesPolynom::Konstante(c);
    for (int k = f.Grad(); k >= 0; --k) {
        g *= t;
        g += exact::RationalesPolynom::Konstante(f.Koeffizient(k));
    }
    return g;
}

Symmetrie SymmetrieVon(const exact::RationalesPolynom& f, const Ganzform& ganz) {
    Symmetrie s;
    bool gerade = true;
    bool ungerade = true;
    for (int k = 0; k <= f.Grad(); ++k) {
        if (f.Koeffizient(k) == 0) continue;
        (k % 2 == 0 ? ungerade : gerade) = false;
    }
    s.zurYAchse = gerade;
    s.zumUrsprung = ungerade;
    const int n = f.Grad();
    if (n < 2) return s;
    // The candidate centre or axis c = -a_(n-1)/(n a_n) removes the t^(n-1) term of f(c + t); the
    // graph is symmetric when the remaining terms of the wrong parity vanish too (every cubic is
    // symmetric to its inflection point).
    const mpq_class c = -f.Koeffizient(n - 1) / (n * f.Koeffizient(n));
    const Algebraisch cZahl(c);
    const exact::RationalesPolynom g = Verschoben(f, c);
    bool paritaet = true;
    for (int k = n % 2 == 0 ? 1 : 2; k < n; k += 2) paritaet = paritaet && g.Koeffizient(k) == 0;
    if (n == 3) {
        s.wendepunkt = Punkt(PunktArt::Wendepunkt, cZahl, ganz);
    } else if (n % 2 == 0) {
        if (c != 0 && paritaet) s.achse = Zahl(cZahl);
    } else if (paritaet && !ungerade) {
        s.zentrum = Punkt(PunktArt::Wendepunkt, cZahl, ganz);
    }
    return s;
}

} // namespace

ExakteZahl Zahl(const Algebraisch& a) {
    ExakteZahl z;
    z.wert = a.Naeherung();
    z.ganz = a.IstGanz();
    z.baum = exact::GeschlosseneFormBaum(a);
    if (!z.baum) z.einschluss = exact::DezimalEinschluss(a, kEinschlussStellen);
    return z;
}

std::optional<std::string> Formel(const ExakteZahl& z) {
    if (!z.baum) return std::nullopt;
    return exact::Maschine(*z.baum);
}

std::string Anzeige(const ExakteZahl& z) {
    return z.baum ? exact::Anzeige(*z.baum) : Zahltext(z.wert, kDezimal);
}

KomplettesSchema BerechneSchema(std::span<const std::int64_t> koeffizienten) {
    std::vector<mpq_class> k;
    for (const std::int64_t c : koeffizienten) k.emplace_back(static_cast<long>(c));
    return BerechneSchema(exact::RationalesPolynom(std::move(k)));
}

KomplettesSchema BerechneSchema(const exact::RationalesPolynom& polynom) {
    ExakteGrundlage grundlage;
    return BerechneSchema(polynom, grundlage);
}

KomplettesSchema BerechneSchema(const exact::RationalesPolynom& polynom, ExakteGrundlage& grundlage) {
    const exact::Rechnung rechnung; // conjugate zeros and their y-values share their work
    const Ganzform ganz = GanzformVon(polynom);
    const Poly& f = ganz.q;
    KomplettesSchema s;
    s.grad = polynom.Grad();
    s.yAchsenabschnitt = Zahl(Algebraisch(polynom.Koeffizient(0)));
    if (s.grad < 1) return s;
    const auto n = static_cast<std::size_t>(s.grad);
    const int fuehrend = sgn(f[n]);

    std::array<Poly, 4> abl{f};
    std::array<Nullstellen, 4> nst;
    for (std::size_t i = 0; i < abl.size(); ++i) {
        if (i > 0) abl[i] = Ableitung(abl[i - 1]);
        nst[i].exakt = exact::ReelleNullstellen(abl[i]);
        for (const auto& z : nst[i].exakt) {
            nst[i].zahlen.push_back(Zahl(z.x));
            s.nullstellen.push_back(ExakteNullstelle{static_cast<int>(i), z.vielfachheit, nst[i].zahlen.back()});
        }
    }

    // f' = 0 of odd multiplicity: f' changes sign, an extremum; of even multiplicity: f'' changes
    // sign there (its multiplicity is odd), a saddle point.
    if (n >= 2) {
        s.monotonie = Vorzeichenintervalle(nst[1], fuehrend);
        std::size_t a = 0;
        for (std::size_t i = 0; i < nst[1].exakt.size(); ++i) {
            const auto& z = nst[1].exakt[i];
            PunktArt art = PunktArt::Sattelpunkt;
            if (z.vielfachheit % 2 == 1) {
                art = s.monotonie[a].vorzeichen > 0 ? PunktArt::Hochpunkt : PunktArt::Tiefpunkt;
                ++a;
            }
            s.punkte.push_back(Punkt(art, z.x, nst[1].zahlen[i], ganz));
        }
    }
    if (n >= 3) {
        s.kruemmung = Vorzeichenintervalle(nst[2], fuehrend);
        for (std::size_t i = 0; i < nst[2].exakt.size(); ++i) {
            const auto& z = nst[2].exakt[i];
            if (z.vielfachheit % 2 == 0) continue;
            const auto& e1 = nst[1].exakt;
            const bool sattel = std::any_of(e1.begin(), e1.end(), [&](const auto& e) { return e.x == z.x; });
            if (!sattel) s.punkte.push_back(Punkt(PunktArt::Wendepunkt, z.x, nst[2].zahlen[i], ganz));
        }
    } else if (n == 2) {
        s.kruemmung = {Intervall{std::nullopt, std::nullopt, fuehrend}};
    }
    std::stable_sort(s.punkte.begin(), s.punkte.end(),
                     [](const ExakterPunkt& p, const ExakterPunkt& q) { return p.x.wert < q.x.wert; });

    s.symmetrie = SymmetrieVon(polynom, ganz);
    s.grenzwertPlus = fuehrend;
    s.grenzwertMinus = s.grad % 2 == 0 ? fuehrend : -fuehrend;
    for (std::size_t i = 0; i < nst.size(); ++i) {
        grundlage.nullstellen[i] = std::move(nst[i].exakt);
        grundlage.zahlen[i] = std::move(nst[i].zahlen);
    }
    return s;
}

} // namespace quadrova::schema
