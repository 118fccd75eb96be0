// Loci of the special points, the points common to all members, and the symmetry for which t.

#include "family/family_cases.h"
#include "family/family_discussion.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace quadrova::schar {

using exact::Algebraisch;
using exact::Scharterm;
using exact::Schreibweise;
using exact::Variable;

namespace {

const Scharterm kX = Scharterm::Var(Variable::X);
const Scharterm kY = Scharterm::Var(Variable::Y);

// F(x, y) = 0 for the points (x(t), y(t)): for x linear in t by solving for t, otherwise by the
// resultant with respect to t, of which the factors are kept that vanish on every point.
std::optional<Scharterm> Gleichung(const Wurzelterm& x, const Wurzelterm& y) {
    if (!x.HatWurzel() && !y.HatWurzel() && x.a.IstPolynom() && x.a.Grad(Variable::T) == 1) {
        const Scharterm alpha = x.a.Koeffizient(Variable::T, 1), beta = x.a.Koeffizient(Variable::T, 0);
        const Scharterm t = (kX - beta) / alpha;
        return (kY - y.a.Einsetzen(Variable::T, t)).Zaehler();
    }
    Scharterm e1, e2;
    if (!x.HatWurzel() && !y.HatWurzel()) {
        e1 = (kX * x.a.Nenner() - x.a.Zaehler());
        e2 = (kY * y.a.Nenner() - y.a.Zaehler());
    } else {
        // (x − a)² = b²w, and b(y − c) = d(x − a), both free of the root
        const Wurzelterm& u = x.HatWurzel() ? x : y;
        if (!u.HatWurzel() || (x.HatWurzel() && y.HatWurzel() && !(x.w == y.w))) return std::nullopt;
        e1 = ((kX - x.a) * (kX - x.a) - x.b * x.b * x.w).Zaehler();
        if (!x.HatWurzel()) e1 = (kX - x.a).Zaehler();
        e2 = (x.b * (kY - y.a) - y.b * (kX - x.a)).Zaehler();
        if (!x.HatWurzel()) e2 = ((kY - y.a) * (kY - y.a) - y.b * y.b * y.w).Zaehler();
    }
    // A relation already free of t is the locus itself: x = −1/√t, y = 2/√t give 2x + y = 0.
    for (const Scharterm* e : {&e2, &e1})
        if (!e->IstNull() && !e->Hat(Variable::T))
            for (const auto& f : e->ZaehlerFaktoren().second)
                if (EinsetzenXY(f.p, x, y).IstNull()) return f.p;
    if (!e1.Hat(Variable::T) || !e2.Hat(Variable::T)) return std::nullopt;
    const Scharterm r = Scharterm::Resultante(e1, e2, Variable::T);
    if (r.IstNull()) return std::nullopt;
    for (const auto& f : r.ZaehlerFaktoren().second)
        if (EinsetzenXY(f.p, x, y).IstNull()) return f.p;
    return std::nullopt;
}

// The image of the stretch of t under a monotone x(t): αt + β, or α + β·√(γt + δ).
std::optional<Abschnitt> Bild(const Wurzelterm& x, const Abschnitt& a) {
    const auto linear = [](const Scharterm& q) -> std::optional<std::pair<mpq_class, mpq_class>> {
        if (!q.IstPolynom() || q.Grad(Variable::T) > 1) return std::nullopt;
        const auto s = q.Koeffizient(Variable::T, 1).AlsZahl(), c = q.Koeffizient(Variable::T, 0).AlsZahl();
        if (!s || !c) return std::nullopt;
        return std::make_pair(*s, *c);
    };
    std::function<Algebraisch(const Algebraisch&)> f;
    int richtung = 0;
    if (!x.HatWurzel()) {
        const auto l = linear(x.a);
        if (!l || l->first == 0) return std::nullopt;
        f = [l](const Algebraisch& t) { return exact::AusBruch(l->first) * t + exact::AusBruch(l->second); };
        richtung = sgn(l->first);
    } else {
        const auto alpha = x.a.AlsZahl(), beta = x.b.AlsZahl();
        const auto w = linear(x.w);
        if (!alpha || !beta || !w || w->first == 0) return std::nullopt;
        f = [=](const Algebraisch& t) {
            const Algebraisch r = exact::AusBruch(w->first) * t + exact::AusBruch(w->second);
            return exact::AusBruch(*alpha) + exact::AusBruch(*beta) * r.Wurzel(2).value_or(Algebraisch());
        };
        richtung = sgn(*beta) * sgn(w->first);
    }
    const auto bild = [&](const Ende& e) { return Ende{f(e.wert), e.offen}; };
    Abschnitt b;
    if (a.unten) (richtung > 0 ? b.unten : b.oben) = bild(*a.unten);
    if (a.oben) (richtung > 0 ? b.oben : b.unten) = bild(*a.oben);
    for (const auto& o : a.ohne) b.ohne.push_back(f(o));
    return b;
}

} // namespace

namespace {

struct Gruppe {
    Art art;
    Wurzelterm x, y;
    std::string schluessel;
    std::vector<Abschnitt> abschnitte;
};

bool Vor(const Abschnitt& a, const Abschnitt& b) {
    if (!a.unten) return b.unten.has_value();
    if (!b.unten) return false;
    if (a.unten->wert == b.unten->wert) return !a.unten->offen && b.unten->offen;
    return a.unten->wert < b.unten->wert;
}

// Neighbouring stretches of t joined; a value that no stretch holds becomes an exception.
std::vector<Abschnitt> Verbinden(std::vector<Abschnitt> v) {
    std::sort(v.begin(), v.end(), Vor);
    std::vector<Abschnitt> out;
    for (auto& a : v) {
        if (!out.empty()) {
            Abschnitt& l = out.back();
            if (l.oben && a.unten && l.oben->wert == a.unten->wert) {
                if (l.oben->offen && a.unten->offen) l.ohne.push_back(a.unten->wert);
                l.oben = a.oben;
                for (auto& o : a.ohne) l.ohne.push_back(std::move(o));
                continue;
            }
        }
        out.push_back(std::move(a));
    }
    return out;
}

bool Gleich(const std::optional<Algebraisch>& a, const std::optional<Algebraisch>& b) {
    return a && b && *a == *b;
}

} // namespace

void OrtskurvenBestimmen(Scharergebnis& e) {
    // The points of one kind with one formula, over all cases where the formula holds; a special
    // member whose point of that kind lies where the formula puts it fills its value of t.
    std::vector<Gruppe> gruppen;
    for (const Fall& fall : e.faelle) {
        if (fall.sonderwert || fall.unbehandelt || fall.abschnitt.IstPunkt()) continue;
        for (const Punkt& p : fall.punkte) {
            if (!p.x.a.Hat(Variable::T) && !p.x.HatWurzel()) continue; // every point on one vertical line
            const std::string k = std::to_string(static_cast<int>(p.art)) + p.x.Text('t', Schreibweise::Maschine) + ";" +
                                  p.y.Text('t', Schreibweise::Maschine);
            auto g = std::find_if(gruppen.begin(), gruppen.end(), [&](const Gruppe& x) { return x.schluessel == k; });
            if (g == gruppen.end()) {
                gruppen.push_back(Gruppe{p.art, p.x, p.y, k, {}});
                g = gruppen.end() - 1;
            }
            g->abschnitte.push_back(fall.abschnitt);
        }
    }
    for (Gruppe& g : gruppen) {
        for (const Fall& fall : e.faelle) {
            if (!fall.sonderwert) continue;
            for (const Punkt& p : fall.punkte)
                if (p.art == g.art && Gleich(g.x.Bei(*fall.sonderwert), p.x.Bei(0)) &&
                    Gleich(g.y.Bei(*fall.sonderwert), p.y.Bei(0)))
                    g.abschnitte.push_back(fall.abschnitt);
        }
        const auto f = Gleichung(g.x, g.y);
        if (!f) continue;
        for (Abschnitt& a : Verbinden(std::move(g.abschnitte))) {
            Ortskurve o;
            o.art = g.art;
            o.gleichungF = *f;
            o.x = g.x;
            o.y = g.y;
            if (f->Grad(Variable::Y) == 1 && !f->Koeffizient(Variable::Y, 1).Hat(Variable::X))
                o.explizit = -f->Koeffizient(Variable::Y, 0) / f->Koeffizient(Variable::Y, 1);
            o.bildX = Bild(g.x, a);
            o.abschnitt = std::move(a);
            e.ortskurven.push_back(std::move(o));
        }
    }
}

void GemeinsamePunkteBestimmen(Scharergebnis& e) {
    // f_t(x) is the same for every t exactly where ∂f/∂t vanishes identically in t: at the zeros
    // of the common divisor of its coefficients (polynomials in x).
    const Scharterm g = e.f.Ableitung(Variable::T).Zaehler();
    if (g.IstNull()) return;
    Scharterm ggt;
    for (int j = 0; j <= g.Grad(Variable::T); ++j) ggt = Scharterm::Ggt(ggt, g.Koeffizient(Variable::T, j));
    if (!ggt.Hat(Variable::X)) return;
    const mpq_class probe = e.faelle.empty() || !e.faelle.front().probe ? mpq_class(1) : *e.faelle.front().probe;
    std::vector<std::pair<Algebraisch, GemeinsamerPunkt>> punkte;
    for (const auto& fz : Zerlegen(ggt).faktoren)
        for (const auto& x : fz.x) {
            auto v = x.Bei(0);
            if (!v) continue;
            Wurzelterm y = Einsetzen(e.f, x);
            // the same value for all t: take it at one value of the domain
            Wurzelterm yw{*y.a.Bei(Variable::T, probe), *y.b.Bei(Variable::T, probe), y.w};
            punkte.emplace_back(std::move(*v), GemeinsamerPunkt{x, yw});
        }
    std::sort(punkte.begin(), punkte.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& p : punkte) e.gemeinsamePunkte.push_back(std::move(p.second));
}

void SymmetrieBestimmen(Scharergebnis& e) {
    const int n = e.f.Grad(Variable::X);
    // Even: every odd coefficient vanishes; odd: every even one.
    for (const int rest : {1, 0}) {
        Scharterm ggt;
        for (int k = rest; k <= n; k += 2) ggt = Scharterm::Ggt(ggt, e.f.Koeffizient(Variable::X, k).Zaehler());
        Symmetrie s;
        s.achse = rest == 1;
        s.fuerAlle = ggt.IstNull();
        if (!s.fuerAlle && ggt.Hat(Variable::T))
            for (auto& z : exact::ReelleNullstellen(ggt.GanzeKoeffizienten(Variable::T)))
                if (BereichEnthaelt(e.bereich, z.x)) s.werte.push_back(std::move(z.x));
        if (s.fuerAlle || !s.werte.empty()) e.symmetrie.push_back(std::move(s));
    }
}

} // namespace quadrova::schar
