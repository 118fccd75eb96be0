/*
 * Cuts the parameter's axis into sorted points and open intervals. The real zeros in t of the
 * conditions and of the exceptions, the domain's ends and its excluded values all become cut
 * points. EinfachsterBruch gives each interval a simple rational probe, and the domain's interval
 * and exclusions decide which pieces are kept.
 */
#include "family/family_cases.h"

#include <algorithm>

namespace quadrova::schar {

using exact::Algebraisch;
using exact::Scharterm;
using exact::Variable;

namespace {

// A factor that is free of t has no zeros in t, so it adds no cut.
void NullstellenHinzu(const Scharterm& p, std::vector<Algebraisch>& out) {
    for (const Scharterm& q : {p.Zaehler(), p.Nenner()}) {
        if (!q.Hat(Variable::T)) continue;
        for (auto& n : exact::ReelleNullstellen(q.GanzeKoeffizienten(Variable::T))) out.push_back(std::move(n.x));
    }
}

// Sorting and removing duplicates lets Enthalten use a binary search, and a value that is a zero
// of two conditions becomes one cut.
void Ordnen(std::vector<Algebraisch>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Expects v to be sorted, as Ordnen leaves it.
bool Enthalten(const std::vector<Algebraisch>& v, const Algebraisch& a) {
    return std::binary_search(v.begin(), v.end(), a);
}

// Whether a lies in the domain's interval (its exclusions aside).
bool ImIntervall(const Bereich& b, const Algebraisch& a) {
    // An open end rejects the end value itself; a closed end accepts it.
    if (b.unten) {
        const Algebraisch u = exact::AusBruch(b.unten->wert);
        if (a < u || (b.unten->offen && a == u)) return false;
    }
    if (b.oben) {
        const Algebraisch o = exact::AusBruch(b.oben->wert);
        if (a > o || (b.oben->offen && a == o)) return false;
    }
    return true;
}

} // namespace

bool BereichEnthaelt(const Bereich& b, const Algebraisch& a) {
    if (!ImIntervall(b, a)) return false;
    for (const auto& q : b.ausgenommen)
        if (a == exact::AusBruch(q)) return false;
    return true;
}

// For the bounds 0.30 and 0.32, no whole number from −12 to 12 lies between them, and the
// denominators 2, 4 and 8 fail. At n = 16 the search tries 3/16, 4/16 and then 5/16 = 0.3125,
// which lies inside and is returned.
mpq_class EinfachsterBruch(const std::optional<Algebraisch>& a, const std::optional<Algebraisch>& b) {
    const auto innen = [&](const mpq_class& q) {
        const Algebraisch x = exact::AusBruch(q);
        return (!a || *a < x) && (!b || x < *b);
    };
    // With both ends missing, the whole axis is open, and 1 is taken.
    if (!a && !b) return 1;
    // Small whole numbers first (0, ±1, ±2, …), then fractions with growing denominators.
    for (long k = 0; k <= 12; ++k)
        for (const long s : {k, -k})
            if (innen(mpq_class(s))) return s;
    // Once every whole number up to 12 has failed, a one-sided stretch lies far out. For an upper
    // bound of about −20.3, the truncation gives −20, and −21 is returned.
    if (!a) return mpq_class(mpz_class(static_cast<long>(b->Naeherung())) - 1);
    if (!b) return mpq_class(mpz_class(static_cast<long>(a->Naeherung())) + 1);
    // Denominators double from 2 up to 2^19. The four numerators tried start one below the
    // truncated a·n.
    for (unsigned long n = 2; n < (1UL << 20); n *= 2) {
        mpz_class z(static_cast<long>(a->Naeherung() * static_cast<double>(n)) - 1);
        for (int i = 0; i < 4; ++i, ++z) {
            mpq_class q(z, n);
            // A fraction built from z and n may have common factors; GMP needs the reduced form
            // before comparing.
            q.canonicalize();
            if (innen(q)) return q;
        }
    }
    // The two ends are closer than a millionth: the exact midpoint of their enclosures' bits.
    mpq_class q(a->Naeherung());
    q = (q + mpq_class(b->Naeherung())) / 2;
    return q;
}

std::vector<Stueck> Zerschneiden(const std::vector<Scharterm>& bedingungen, const std::vector<Scharterm>& ausnahmen,
                                 const Bereich& bereich) {
    // besonders holds the zeros of the conditions. ohne holds the values where the term is
    // undefined, together with the domain's excluded values.
    std::vector<Algebraisch> besonders, ohne;
    for (const auto& b : bedingungen) NullstellenHinzu(b, besonders);
    for (const auto& a : ausnahmen) NullstellenHinzu(a, ohne);
    for (const auto& q : bereich.ausgenommen) ohne.push_back(exact::AusBruch(q));
    Ordnen(besonders);
    Ordnen(ohne);
    // The domain's ends join the cuts, so no interval straddles a domain boundary.
    std::vector<Algebraisch> schnitte = besonders;
    schnitte.insert(schnitte.end(), ohne.begin(), ohne.end());
    if (bereich.unten) schnitte.push_back(exact::AusBruch(bereich.unten->wert));
    if (bereich.oben) schnitte.push_back(exact::AusBruch(bereich.oben->wert));
    Ordnen(schnitte);

    std::vector<Stueck> out;
    const auto intervall = [&](const std::optional<Algebraisch>& a, const std::optional<Algebraisch>& b) {
        // An empty or reversed pair of cuts yields no interval.
        if (a && b && !(*a < *b)) return;
        Stueck s;
        if (a) s.abschnitt.unten = Ende{*a, true};
        if (b) s.abschnitt.oben = Ende{*b, true};
        s.probe = EinfachsterBruch(a, b);
        // No cut lies inside the interval, so the probe alone shows whether the whole interval is
        // inside the domain.
        if (!bereich.Enthaelt(*s.probe)) return; // outside the domain's interval
        out.push_back(std::move(s));
    };
    std::optional<Algebraisch> vorher;
    for (const Algebraisch& c : schnitte) {
        intervall(vorher, c);
        // Cuts at excluded or undefined values give no point, but they still split the intervals.
        if (ImIntervall(bereich, c) && !Enthalten(ohne, c)) {
            Stueck s;
            s.punkt = true;
            s.besonders = Enthalten(besonders, c);
            s.abschnitt.unten = s.abschnitt.oben = Ende{c, false};
            // When AlsBruch gives no value, the probe stays empty, and ScharUntersuchen marks that
            // piece unbehandelt.
            s.probe = exact::AlsBruch(c);
            out.push_back(std::move(s));
        }
        vorher = c;
    }
    // For the cuts 0 and 2 on the whole axis, the pieces are (−∞,0), {0}, (0,2), {2} and (2,∞).
    intervall(vorher, std::nullopt);
    return out;
}

} // namespace quadrova::schar
