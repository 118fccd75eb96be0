#include "scheme/complete_scheme.h"

#include "core/exact/algebraic.h"
#include "core/exact/formula_tree.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quadrova::schema {

using exact::Algebraisch;
using Poly = std::vector<std::int64_t>;

namespace {

Poly Ableitung(const Poly& p) {
    Poly d;
    for (std::size_t k = 1; k < p.size(); ++k) d.push_back(static_cast<std::int64_t>(k) * p[k]);
    return d;
}

int Grad(const Poly& p) {
    for (int k = static_cast<int>(p.size()) - 1; k >= 0; --k)
        if (p[static_cast<std::size_t>(k)] != 0) return k;
    return -1;
}

int Vorzeichen(std::int64_t v) {
    return (v > 0) - (v < 0);
}

ExakteZahl Zahl(const Algebraisch& a) {
    ExakteZahl z;
    z.wert = a.Naeherung();
    z.ganz = a.IstGanz();
    z.baum = exact::GeschlosseneFormBaum(a);
    return z;
}

ExakterPunkt Punkt(PunktArt art, const Algebraisch& x, const Poly& f) {
    return ExakterPunkt{art, Zahl(x), Zahl(exact::Auswerten(f, x))};
}

ExakterPunkt Punkt(PunktArt art, const Algebraisch& x, const ExakteZahl& xZahl, const Poly& f) {
    return ExakterPunkt{art, xZahl, Zahl(exact::Auswerten(f, x))};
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

Symmetrie SymmetrieVon(const Poly& f, int grad) {
    Symmetrie s;
    bool gerade = true;
    bool ungerade = true;
    for (std::size_t k = 0; k < f.size(); ++k) {
        if (f[k] == 0) continue;
        (k % 2 == 0 ? ungerade : gerade) = false;
    }
    s.zurYAchse = gerade;
    s.zumUrsprung = ungerade;
    const auto g = static_cast<std::size_t>(grad);
    if (grad < 3 || grad > 5) return s;
    // The candidate centre or axis c = -a_(n-1)/(n a_n) removes the t^(n-1) term of f(c + t); the
    // graph is symmetric when the remaining terms of the wrong parity vanish too.
    const Algebraisch c = Algebraisch::Bruch(-f[g - 1], static_cast<std::int64_t>(g) * f[g]);
    const Poly f1 = Ableitung(f);
    const Poly f2 = Ableitung(f1);
    if (grad == 3) {
        s.wendepunkt = Punkt(PunktArt::Wendepunkt, c, f);
    } else if (grad == 4) {
        // t^1 coefficient: f'(c)
        if (c.Vorzeichen() != 0 && exact::Auswerten(f1, c).Vorzeichen() == 0) s.achse = Zahl(c);
    } else if (exact::Auswerten(f2, c).Vorzeichen() == 0 && !ungerade) {
        // t^2 coefficient: f''(c)/2
        s.zentrum = Punkt(PunktArt::Wendepunkt, c, f);
    }
    return s;
}

} // namespace

std::optional<std::string> Formel(const ExakteZahl& z) {
    if (!z.baum) return std::nullopt;
    return exact::Maschine(*z.baum);
}

std::string Anzeige(const ExakteZahl& z) {
    return z.baum ? exact::Anzeige(*z.baum) : Zahltext(z.wert, kDezimal);
}

KomplettesSchema BerechneSchema(std::span<const std::int64_t> koeffizienten) {
    const exact::Rechnung rechnung; // conjugate zeros and their y-values share their work
    const Poly f(koeffizienten.begin(), koeffizienten.end());
    KomplettesSchema s;
    s.grad = Grad(f);
    if (s.grad < 1) return s;
    const auto n = static_cast<std::size_t>(s.grad);
    const int fuehrend = Vorzeichen(f[n]);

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
            s.punkte.push_back(Punkt(art, z.x, nst[1].zahlen[i], f));
        }
    }
    if (n >= 3) {
        s.kruemmung = Vorzeichenintervalle(nst[2], fuehrend);
        for (std::size_t i = 0; i < nst[2].exakt.size(); ++i) {
            const auto& z = nst[2].exakt[i];
            if (z.vielfachheit % 2 == 0) continue;
            const auto& e1 = nst[1].exakt;
            const bool sattel = std::any_of(e1.begin(), e1.end(), [&](const auto& e) { return e.x == z.x; });
            if (!sattel) s.punkte.push_back(Punkt(PunktArt::Wendepunkt, z.x, nst[2].zahlen[i], f));
        }
    } else if (n == 2) {
        s.kruemmung = {Intervall{std::nullopt, std::nullopt, fuehrend}};
    }
    std::stable_sort(s.punkte.begin(), s.punkte.end(),
                     [](const ExakterPunkt& p, const ExakterPunkt& q) { return p.x.wert < q.x.wert; });

    s.symmetrie = SymmetrieVon(f, s.grad);
    s.grenzwertPlus = fuehrend;
    s.grenzwertMinus = s.grad % 2 == 0 ? fuehrend : -fuehrend;
    s.yAchsenabschnitt = f[0];
    return s;
}

} // namespace quadrova::schema
