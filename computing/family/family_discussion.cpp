#include "family/family_discussion.h"

#include "family/family_cases.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quadrova::schar {

using exact::Algebraisch;
using exact::Scharterm;
using exact::Schreibweise;
using exact::Variable;

namespace {

// f with its derivatives and the factorisations of f, f′ and f″.
struct System {
    std::vector<Scharterm> d; // f, f′, f″, … up to the first that is free of x, and f‴ at least
    Nullstellenzerlegung z0, z1, z2;

    explicit System(const Scharterm& f) {
        d.push_back(f);
        while (d.back().Hat(Variable::X) || d.size() < 4) d.push_back(d.back().Ableitung(Variable::X));
        z0 = Zerlegen(d[0]);
        z1 = Zerlegen(d[1]);
        z2 = Zerlegen(d[2]);
    }
};

// The conditions on t whose zeros end the general formulas: the leading coefficient (a degree
// drop); for every factor of f, f′ and f″ its leading coefficient and discriminant (real zeros
// appear or meet) and its resultants with the other factors of the same polynomial (zeros of two
// factors meet); for the factors of f′ the resultants with f″, f‴, … (whose signs give the kind),
// for those of f″ the one with f′ (an inflection point that is a saddle point).
std::vector<Scharterm> Bedingungen(const System& s) {
    std::vector<Scharterm> out;
    const Scharterm& f = s.d[0];
    out.push_back(f.Koeffizient(Variable::X, f.Grad(Variable::X)));
    const auto resultante = [&out](const Scharterm& p, const Scharterm& q) {
        const Scharterm n = q.Zaehler();
        if (!n.Hat(Variable::X)) {
            out.push_back(n);
            return;
        }
        Scharterm r = Scharterm::Resultante(p, n, Variable::X);
        if (!r.IstNull()) out.push_back(std::move(r));
    };
    const std::array<const Nullstellenzerlegung*, 3> zerlegungen = {&s.z0, &s.z1, &s.z2};
    for (std::size_t k = 0; k < zerlegungen.size(); ++k) {
        const auto& z = *zerlegungen[k];
        out.push_back(z.vorfaktor);
        for (std::size_t i = 0; i < z.faktoren.size(); ++i) {
            const Scharterm& p = z.faktoren[i].faktor;
            out.push_back(p.Koeffizient(Variable::X, p.Grad(Variable::X)));
            resultante(p, p.Ableitung(Variable::X));
            for (std::size_t j = i + 1; j < z.faktoren.size(); ++j) resultante(p, z.faktoren[j].faktor);
            if (k == 1)
                for (std::size_t d = 2; d < s.d.size(); ++d) resultante(p, s.d[d]);
            if (k == 2) resultante(p, s.d[1]);
        }
    }
    return out;
}

// The sign of p(t0, x) at an algebraic x.
int VorzeichenBei(const Scharterm& p, const mpq_class& t0, const Algebraisch& x) {
    const auto g = p.Bei(Variable::T, t0);
    if (!g) return 0;
    return exact::VorzeichenBei(g->Zaehler().GanzeKoeffizienten(Variable::X), x) *
           (g->Nenner().AlsZahl().value_or(1) < 0 ? -1 : 1);
}

template <class T>
struct Gefunden {
    Algebraisch wert;
    T was;
};

template <class T>
void NachWert(std::vector<Gefunden<T>>& v) {
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.wert < b.wert; });
}

// The case at t0: which formulas give real points there, with which multiplicity and kind. Holds
// for every t of a stretch without zeros of the conditions, since nothing decided here changes
// sign inside it.
Fall FallBei(const System& s, const mpq_class& t0) {
    Fall fall;
    const Scharterm g = *s.d[0].Bei(Variable::T, t0);
    fall.grad = g.Grad(Variable::X);
    fall.vorzeichenLK = sgn(*g.Koeffizient(Variable::X, fall.grad).AlsZahl());

    std::vector<Gefunden<Stelle>> nullstellen;
    for (const auto& fz : s.z0.faktoren) {
        if (fz.weg == Weg::Offen) fall.offen.push_back(fz.faktor);
        for (const auto& x : fz.x)
            if (auto v = x.Bei(t0)) nullstellen.push_back({std::move(*v), Stelle{x, fz.exponent, fz.weg}});
    }
    NachWert(nullstellen);
    for (auto& n : nullstellen) fall.nullstellen.push_back(std::move(n.was));

    std::vector<Gefunden<Punkt>> punkte;
    for (const auto& fz : s.z1.faktoren) {
        if (fz.weg == Weg::Offen) fall.offen.push_back(fz.faktor);
        for (const auto& x : fz.x) {
            auto v = x.Bei(t0);
            if (!v) continue;
            // The first derivative that does not vanish at x is f^(m+1), m the multiplicity in f′.
            const int m = fz.exponent;
            const int vz = VorzeichenBei(s.d[static_cast<std::size_t>(m) + 1], t0, *v);
            const Art art = m % 2 == 0 ? Art::Sattelpunkt : (vz > 0 ? Art::Tiefpunkt : Art::Hochpunkt);
            punkte.push_back({std::move(*v), Punkt{art, x, Einsetzen(s.d[0], x)}});
        }
    }
    for (const auto& fz : s.z2.faktoren) {
        if (fz.weg == Weg::Offen) fall.offen.push_back(fz.faktor);
        if (fz.exponent % 2 == 0) continue; // f″ keeps its sign
        for (const auto& x : fz.x) {
            auto v = x.Bei(t0);
            if (!v || VorzeichenBei(s.d[1], t0, *v) == 0) continue; // a saddle point, named above
            punkte.push_back({std::move(*v), Punkt{Art::Wendepunkt, x, Einsetzen(s.d[0], x)}});
        }
    }
    NachWert(punkte);
    for (auto& p : punkte) fall.punkte.push_back(std::move(p.was));
    return fall;
}

// What a case says, as one text: equal texts of neighbouring cases make one case.
std::string Schluessel(const Fall& f) {
    if (f.sonderwert || f.unbehandelt) return {}; // never merged
    std::string k = std::to_string(f.grad) + "|" + std::to_string(f.vorzeichenLK);
    for (const auto& n : f.nullstellen) k += "|N" + n.x.Text('t', Schreibweise::Maschine) + "^" + std::to_string(n.vielfachheit);
    for (const auto& p : f.punkte)
        k += "|" + std::to_string(static_cast<int>(p.art)) + p.x.Text('t', Schreibweise::Maschine) + ";" +
             p.y.Text('t', Schreibweise::Maschine);
    for (const auto& o : f.offen) k += "|O" + o.Text('t', Schreibweise::Maschine);
    return k;
}

void Zusammenfassen(std::vector<Fall>& faelle) {
    std::vector<Fall> out;
    std::string letzter;
    for (auto& f : faelle) {
        const std::string k = Schluessel(f);
        if (!out.empty() && !k.empty() && k == letzter) {
            Fall& l = out.back();
            if (l.abschnitt.oben && f.abschnitt.unten && l.abschnitt.oben->wert == f.abschnitt.unten->wert) {
                if (l.abschnitt.oben->offen && f.abschnitt.unten->offen) l.abschnitt.ohne.push_back(f.abschnitt.unten->wert);
                l.abschnitt.oben = f.abschnitt.oben;
                for (auto& o : f.abschnitt.ohne) l.abschnitt.ohne.push_back(std::move(o));
                continue;
            }
        }
        letzter = k;
        out.push_back(std::move(f));
    }
    faelle = std::move(out);
}

} // namespace

Scharergebnis ScharUntersuchen(const Scharterm& f, char parameter, const Bereich& bereich) {
    Scharergebnis e;
    e.parameter = parameter;
    e.bereich = bereich;
    e.f = f;
    const System s(f);
    e.ableitungen.assign(s.d.begin(), s.d.begin() + 4);
    e.zerlegungen = {s.z0, s.z1, s.z2};

    std::vector<Fall> faelle;
    for (auto& stueck : Zerschneiden(Bedingungen(s), {f.Nenner()}, bereich)) {
        Fall fall;
        if (!stueck.probe) {
            fall.unbehandelt = true; // an irrational value where the general formulas end
        } else if (stueck.punkt && stueck.besonders) {
            const Scharterm glied = *f.Bei(Variable::T, *stueck.probe);
            if (glied.Hat(Variable::X)) {
                fall = FallBei(System(glied), 0);
            } else {
                fall.grad = glied.IstNull() ? -1 : 0;
                fall.vorzeichenLK = glied.IstNull() ? 0 : sgn(*glied.AlsZahl());
            }
            fall.sonderwert = stueck.probe;
            fall.glied = glied;
        } else {
            fall = FallBei(s, *stueck.probe);
        }
        fall.abschnitt = std::move(stueck.abschnitt);
        fall.probe = stueck.probe;
        faelle.push_back(std::move(fall));
    }
    Zusammenfassen(faelle);
    e.faelle = std::move(faelle);
    SymmetrieBestimmen(e);
    GemeinsamePunkteBestimmen(e);
    OrtskurvenBestimmen(e);
    return e;
}

} // namespace quadrova::schar
