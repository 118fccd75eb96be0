#include "analysis/textbook_discussion.h"

#include "analysis/sketch_data.h"
#include "analysis/textbook_equations.h"
#include "core/point_names.h"

#include <algorithm>
#include <cmath>

namespace quadrova {

namespace {

using exact::Algebraisch;
using exact::RationalesPolynom;

RationalesPolynom Ableitung(const RationalesPolynom& p) {
    std::vector<mpq_class> d;
    for (int k = 1; k <= p.Grad(); ++k) d.emplace_back(p.Koeffizient(k) * k);
    return RationalesPolynom(std::move(d));
}

RationalesPolynom Stammfunktion(const RationalesPolynom& p) {
    std::vector<mpq_class> s{mpq_class(0)};
    for (int k = 0; k <= p.Grad(); ++k) s.emplace_back(p.Koeffizient(k) / (k + 1));
    return RationalesPolynom(std::move(s));
}

mpq_class Wert(const RationalesPolynom& p, const mpq_class& x) {
    mpq_class y = 0;
    for (int k = p.Grad(); k >= 0; --k) y = y * x + p.Koeffizient(k);
    return y;
}

// p(x) exactly: the integer multiple N·p evaluated, divided by N.
Algebraisch Wert(const RationalesPolynom& p, const Algebraisch& x) {
    mpz_class n = 1;
    for (const mpq_class& c : p.Koeffizienten()) mpz_lcm(n.get_mpz_t(), n.get_mpz_t(), c.get_den_mpz_t());
    std::vector<mpz_class> q;
    for (const mpq_class& c : p.Koeffizienten()) q.emplace_back(c.get_num() * (n / c.get_den()));
    const Algebraisch y = exact::Auswerten(q, x);
    return n == 1 ? y : y / Algebraisch(mpq_class(n));
}

int Vorzeichen(const mpq_class& q) {
    return sgn(q);
}

// A number known only as a decimal.
schema::ExakteZahl Dezimalzahl(double v) {
    schema::ExakteZahl z;
    z.wert = v;
    return z;
}


// The sign table: every distinct zero of f, f', f'' a column; the sign of f^(i) on a stretch is
// the sign of its leading coefficient, flipped by each zero of odd multiplicity to the right.
void Vorzeichentabelle(const std::array<RationalesPolynom, 4>& abl, const schema::ExakteGrundlage& g,
                       Lehrbuchdiskussion& d) {
    struct Stelle {
        const Algebraisch* x;
        const schema::ExakteZahl* zahl;
    };
    std::vector<Stelle> stellen;
    for (std::size_t i = 0; i <= 2; ++i)
        for (std::size_t k = 0; k < g.nullstellen[i].size(); ++k)
            stellen.push_back({&g.nullstellen[i][k].x, &g.zahlen[i][k]});
    std::sort(stellen.begin(), stellen.end(), [](const Stelle& a, const Stelle& b) { return *a.x < *b.x; });
    stellen.erase(std::unique(stellen.begin(), stellen.end(), [](const Stelle& a, const Stelle& b) { return *a.x == *b.x; }),
                  stellen.end());
    const std::size_t c = stellen.size();
    d.strecken.assign(c + 1, {});
    d.spalten.assign(c, {});
    for (std::size_t i = 0; i <= 2; ++i) {
        const RationalesPolynom& p = abl[i];
        int vz = p.IstNull() ? 0 : Vorzeichen(p.Koeffizient(p.Grad()));
        // from the right: the last stretch has the leading sign
        std::vector<int> vielfach(c, 0);
        for (const auto& n : g.nullstellen[i])
            for (std::size_t s = 0; s < c; ++s)
                if (*stellen[s].x == n.x) vielfach[s] = n.vielfachheit;
        for (std::size_t s = c + 1; s-- > 0;) {
            d.strecken[s][i] = vz;
            if (s == 0) break;
            const std::size_t spalte = s - 1;
            d.spalten[spalte].vorzeichen[i] = vielfach[spalte] > 0 ? 0 : vz;
            if (vielfach[spalte] % 2 == 1) vz = -vz;
        }
    }
    for (std::size_t s = 0; s < c; ++s) d.spalten[s].x = *stellen[s].zahl;
}

// Whole x around the columns, at most about twenty steps.
void Wertetabelle(const RationalesPolynom& f, Lehrbuchdiskussion& d) {
    constexpr double kGrenze = 1e12;
    double lo = 0;
    double hi = 0;
    for (const auto& s : d.spalten) {
        lo = std::min(lo, s.x.wert);
        hi = std::max(hi, s.x.wert);
    }
    lo = std::clamp(std::floor(lo) - 1, -kGrenze, kGrenze);
    hi = std::clamp(std::ceil(hi) + 1, -kGrenze, kGrenze);
    d.xlinks = static_cast<std::int64_t>(lo);
    d.xrechts = static_cast<std::int64_t>(hi);
    d.schritt = std::max<std::int64_t>(1, (d.xrechts - d.xlinks + 19) / 20);
    for (std::int64_t x = d.xlinks; x <= d.xrechts; x += d.schritt)
        d.wertetafel.emplace_back(x, Wert(f, mpq_class(mpz_class(std::to_string(x)))));
}

void Extras(const std::array<RationalesPolynom, 4>& abl, const schema::KomplettesSchema& s,
              const schema::ExakteGrundlage& g, Lehrbuchdiskussion& d) {
    // The special points in the scheme's order: the zeros of f', then the zeros of f'' of odd
    // multiplicity that are none of f' (the scheme's inflection points), ascending.
    std::vector<const Algebraisch*> punkte;
    for (const auto& n : g.nullstellen[1]) punkte.push_back(&n.x);
    for (const auto& n : g.nullstellen[2]) {
        if (n.vielfachheit % 2 == 0) continue;
        const bool auchF1 = std::any_of(g.nullstellen[1].begin(), g.nullstellen[1].end(),
                                        [&](const exact::Nullstelle& e) { return e.x == n.x; });
        if (!auchF1) punkte.push_back(&n.x);
    }
    std::sort(punkte.begin(), punkte.end(), [](const Algebraisch* a, const Algebraisch* b) { return *a < *b; });
    std::vector<std::string> arten;
    for (const auto& p : s.punkte) {
        static constexpr std::array<const char*, 4> kBuchstabe = {"H", "T", "W", "S"};
        arten.emplace_back(kBuchstabe[static_cast<std::size_t>(p.art)]);
    }
    const std::vector<std::string> namen = Punktnamen(arten);
    // A point without closed form has slope and intercept without one too (they lie in the field
    // of x); they are given as decimals, from x's nearest double, which saves the exact arithmetic
    // in fields of degree up to 9.
    d.tangenten.emplace();
    for (std::size_t k = 0; k < punkte.size() && k < namen.size(); ++k) {
        const Algebraisch& x = *punkte[k];
        const schema::ExakterPunkt& p = s.punkte[k];
        if (!p.x.baum) {
            const mpq_class xq(p.x.wert);
            const mpq_class m = Wert(abl[1], xq);
            d.tangenten->push_back(Lehrbuchtangente{namen[k], p.x, p.y, Dezimalzahl(m.get_d()),
                                                    Dezimalzahl(mpq_class(Wert(abl[0], xq) - m * xq).get_d())});
            continue;
        }
        const Algebraisch m = Wert(abl[1], x);
        const Algebraisch y = Wert(abl[0], x);
        d.tangenten->push_back(Lehrbuchtangente{namen[k], p.x, p.y, schema::Zahl(m), schema::Zahl(y - m * x)});
    }
    d.flaechen.emplace();
    const RationalesPolynom F = Stammfunktion(abl[0]);
    const auto& nst = g.nullstellen[0];
    for (std::size_t k = 0; k + 1 < nst.size(); ++k) {
        const schema::ExakteZahl& von = g.zahlen[0][k];
        const schema::ExakteZahl& bis = g.zahlen[0][k + 1];
        // f keeps one sign between neighbouring zeros: the sign table's on the stretch after von.
        bool oberhalb = false;
        for (std::size_t c = 0; c < d.spalten.size(); ++c)
            if (d.spalten[c].vorzeichen[0] == 0 && d.spalten[c].x.wert == von.wert) oberhalb = d.strecken[c + 1][0] > 0;
        if (!von.baum || !bis.baum) {
            const mpq_class integral = Wert(F, mpq_class(bis.wert)) - Wert(F, mpq_class(von.wert));
            d.flaechen->push_back(Lehrbuchflaeche{von, bis, Dezimalzahl(mpq_class(abs(integral)).get_d()), oberhalb});
            continue;
        }
        Algebraisch integral = Wert(F, nst[k + 1].x) - Wert(F, nst[k].x);
        if (integral.Vorzeichen() < 0) integral = -integral;
        d.flaechen->push_back(Lehrbuchflaeche{von, bis, schema::Zahl(integral), oberhalb});
    }
}

} // namespace

void LehrbuchDiskutieren(const RationalesPolynom& f, const std::optional<SchulFaktorisierung>& faktoren, bool extras,
                         Analyseergebnis& r) {
    const exact::Rechnung rechnung;
    Lehrbuchdiskussion d;
    d.ableitungen[0] = f;
    for (std::size_t i = 1; i < d.ableitungen.size(); ++i) d.ableitungen[i] = Ableitung(d.ableitungen[i - 1]);
    for (const mpq_class& c : f.Koeffizienten())
        mpz_lcm(d.hauptnenner.get_mpz_t(), d.hauptnenner.get_mpz_t(), c.get_den_mpz_t());
    d.faktoren = faktoren;
    schema::ExakteGrundlage g;
    r.schema = schema::BerechneSchema(f, g);
    for (std::size_t i = 0; i <= 2; ++i)
        d.gleichungen[i] = LehrbuchGleichungLoesen(static_cast<int>(i), d.ableitungen[i],
                                                    i == 0 && faktoren ? &*faktoren : nullptr, g);
    if (f.Grad() == 2) {
        Scheitelpunkt sp;
        sp.a = f.Koeffizient(2);
        sp.xs = -f.Koeffizient(1) / (2 * sp.a);
        sp.ys = Wert(f, sp.xs);
        d.scheitel = sp;
    }
    Vorzeichentabelle(d.ableitungen, g, d);
    Wertetabelle(f, d);
    if (extras) Extras(d.ableitungen, *r.schema, g, d);
    r.grad = f.Grad();
    r.lehrbuch = std::move(d);
    r.skizze = LehrbuchSkizze(r);
}

} // namespace quadrova
