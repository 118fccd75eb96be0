#include "family/family_sketch.h"

#include <algorithm>
#include <cmath>

namespace quadrova::schar {

using exact::Algebraisch;
using exact::Scharterm;
using exact::Variable;

double Scharglied::Wert(double x) const {
    double y = 0;
    for (auto it = koeffizienten.rbegin(); it != koeffizienten.rend(); ++it) y = y * x + *it;
    return y;
}

namespace {

bool Enthaelt(const Abschnitt& a, const Algebraisch& t) {
    if (a.unten && (t < a.unten->wert || (a.unten->offen && t == a.unten->wert))) return false;
    if (a.oben && (t > a.oben->wert || (a.oben->offen && t == a.oben->wert))) return false;
    return std::none_of(a.ohne.begin(), a.ohne.end(), [&](const Algebraisch& o) { return o == t; });
}

char Name(Art a) {
    switch (a) {
    case Art::Hochpunkt: return 'H';
    case Art::Tiefpunkt: return 'T';
    case Art::Wendepunkt: return 'W';
    case Art::Sattelpunkt: return 'S';
    }
    return 'N';
}

// The case whose statements hold for t: a special member's own case first.
const Fall* FallBei(const Scharergebnis& e, const mpq_class& t) {
    for (const Fall& f : e.faelle)
        if (f.sonderwert && *f.sonderwert == t) return &f;
    const Algebraisch a = exact::AusBruch(t);
    for (const Fall& f : e.faelle)
        if (!f.sonderwert && !f.unbehandelt && Enthaelt(f.abschnitt, a)) return &f;
    return nullptr;
}

} // namespace

std::optional<Scharglied> GliedBei(const Scharergebnis& e, const mpq_class& t) {
    const auto f = e.f.Bei(Variable::T, t);
    const Fall* fall = FallBei(e, t);
    if (!f || fall == nullptr) return std::nullopt;
    Scharglied g;
    g.t = t;
    for (int k = 0; k <= f->Grad(Variable::X); ++k)
        g.koeffizienten.push_back(f->Koeffizient(Variable::X, k).AlsZahl().value_or(0).get_d());
    // A special member's formulas are its own numbers; the general ones are taken at t.
    const mpq_class bei = fall->sonderwert ? mpq_class(0) : t;
    for (const Stelle& n : fall->nullstellen)
        if (const auto x = n.x.Bei(bei)) g.punkte.push_back({'N', x->Naeherung(), 0});
    for (const Punkt& p : fall->punkte) {
        const auto x = p.x.Bei(bei), y = p.y.Bei(bei);
        if (x && y) g.punkte.push_back({Name(p.art), x->Naeherung(), y->Naeherung()});
    }
    std::sort(g.punkte.begin(), g.punkte.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return g;
}

std::vector<mpq_class> Skizzenwerte(const Scharergebnis& e, std::size_t anzahl) {
    std::vector<mpq_class> kandidaten;
    for (const int n : {1, 2, 3, 4}) kandidaten.emplace_back(n);
    for (const int n : {-1, -2, -3, -4}) kandidaten.emplace_back(n);
    for (const int n : {1, 3, 5, -1, -3, -5}) kandidaten.emplace_back(n, 2);
    kandidaten.emplace_back(0);
    std::vector<mpq_class> werte;
    for (const mpq_class& t : kandidaten) {
        if (werte.size() == anzahl) break;
        if (!e.bereich.Enthaelt(t)) continue;
        const Fall* fall = FallBei(e, t);
        // a member whose degree drops is the exception, not a representative
        if (fall == nullptr || fall->sonderwert || !GliedBei(e, t)) continue;
        werte.push_back(t);
    }
    std::sort(werte.begin(), werte.end());
    return werte;
}

Scharskizze SkizzeBerechnen(const Scharergebnis& e, std::vector<mpq_class> werte) {
    Scharskizze s;
    s.parameter = e.parameter;
    if (werte.empty()) werte = Skizzenwerte(e);
    for (const mpq_class& t : werte)
        if (auto g = GliedBei(e, t)) s.glieder.push_back(std::move(*g));
    // The plane around every member's points; at least [−1, 1] × [−1, 1].
    double l = -1, r = 1, u = -1, o = 1;
    for (const Scharglied& g : s.glieder)
        for (const Skizzenpunkt& p : g.punkte) {
            l = std::min(l, p.x), r = std::max(r, p.x);
            u = std::min(u, p.y), o = std::max(o, p.y);
        }
    const double rand = 0.25 * (r - l);
    s.links = l - rand, s.rechts = r + rand;
    // The members run on beyond their points; their values at the ends of the x-range widen the
    // height by at most 30 % on each side, so the points keep most of the picture's height.
    const double spanne = o - u;
    double hoch = o, tief = u;
    for (const Scharglied& g : s.glieder)
        for (const double x : {s.links, s.rechts}) {
            const double y = g.Wert(x);
            if (std::isfinite(y)) hoch = std::max(hoch, y), tief = std::min(tief, y);
        }
    hoch = std::min(hoch, o + 0.3 * spanne), tief = std::max(tief, u - 0.3 * spanne);
    const double randY = 0.08 * (hoch - tief);
    s.unten = tief - randY, s.oben = hoch + randY;
    // Each locus traced along its stretch of t, as far as its points stay near the picture.
    for (const Ortskurve& k : e.ortskurven) {
        Ortskurvenzug z;
        z.art = k.art;
        const double a = k.abschnitt.unten ? k.abschnitt.unten->wert.Naeherung() : -20;
        const double b = k.abschnitt.oben ? k.abschnitt.oben->wert.Naeherung() : 20;
        constexpr int kSchritte = 400;
        for (int i = 0; i <= kSchritte; ++i) {
            mpq_class t(static_cast<long>(std::lround((a + (b - a) * i / kSchritte) * 1000)), 1000);
            t.canonicalize();
            if (!Enthaelt(k.abschnitt, exact::AusBruch(t))) continue;
            const auto x = k.x.Bei(t), y = k.y.Bei(t);
            if (x && y) z.punkte.emplace_back(x->Naeherung(), y->Naeherung());
        }
        if (!z.punkte.empty()) s.ortskurven.push_back(std::move(z));
    }
    return s;
}

} // namespace quadrova::schar
