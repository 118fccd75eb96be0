/*
 * Decides the properties of one polynomial exactly. Pruefen and EigenschaftenVon trim f and hand
 * it to a Pruefung, whose stages run in a fixed order: degree, coefficients, integer form,
 * y-intercept, then the zeros of f, f' and f''. Each stage adds the properties that hold to the
 * Befund and returns false when a requested property or a bound fails, which makes Durchfuehren
 * return empty. Zeros are computed on the primitive integer polynomial P, since f = P · faktor has
 * the same zeros, and y-values are P(x) · faktor.
 */
#include "task_generator/properties.h"

#include <algorithm>
#include <limits>

namespace quadrova::aufgaben {

namespace {

using exact::Algebraisch;

bool Verlangt(const std::vector<Eigenschaft>& v, Eigenschaft e) {
    return std::find(v.begin(), v.end(), e) != v.end();
}

// p as a primitive integer polynomial P with f = P * faktor; empty when a coefficient would not
// fit into 64 bits.
struct Ganzzahlig {
    std::vector<std::int64_t> p;
    mpq_class faktor;
};

// Example: {2/3, 4/3} gives l = 3, z = {2, 4}, inhalt 2, so p = {1, 2} and faktor 2/3; {1/2, 1/3}
// gives p = {3, 2} and faktor 1/6.
std::optional<Ganzzahlig> AlsGanzzahlig(const Koeffizienten& f) {
    const mpz_class l = Hauptnenner(f);
    mpz_class inhalt = 0;
    std::vector<mpz_class> z;
    for (const auto& c : f) {
        z.push_back(c.get_num() * (l / c.get_den()));
        // inhalt starts at 0 because gcd(0, z) = |z|; the gcd is never negative, so P keeps the
        // signs of f.
        mpz_gcd(inhalt.get_mpz_t(), inhalt.get_mpz_t(), z.back().get_mpz_t());
    }
    Ganzzahlig g;
    for (auto& c : z) {
        c /= inhalt;
        if (!c.fits_slong_p()) return std::nullopt;
        g.p.push_back(c.get_si());
    }
    g.faktor = mpq_class(inhalt, l);
    g.faktor.canonicalize();
    return g;
}

// f' = P' · faktor, so P' has the same zeros as f' while staying in whole numbers.
std::vector<std::int64_t> Abgeleitet(const std::vector<std::int64_t>& p) {
    std::vector<std::int64_t> r;
    for (std::size_t k = 1; k < p.size(); ++k) r.push_back(p[k] * static_cast<std::int64_t>(k));
    return r;
}

Algebraisch AlsZahl(const mpq_class& q) {
    // The generator's numbers are small; a huge one would fail the bounds anyway.
    if (!q.get_num().fits_slong_p() || !q.get_den().fits_slong_p())
        return Algebraisch(std::numeric_limits<std::int32_t>::max());
    return Algebraisch::Bruch(q.get_num().get_si(), q.get_den().get_si());
}

class Pruefung {
public:
    Pruefung(const Koeffizienten& f, const std::vector<Eigenschaft>& verlangt, const std::optional<Grenzen>& g)
        : f_(f), verlangt_(verlangt), g_(g) {}

    std::optional<Befund> Durchfuehren() {
        // The coefficient bounds are checked before the conversion to 64-bit integers.
        b_.grad = Grad(f_);
        if (b_.grad < 2) return std::nullopt;
        if (!Koeffizientenpruefung()) return std::nullopt;
        const auto ganz = AlsGanzzahlig(f_);
        if (!ganz) return std::nullopt;
        p_ = ganz->p;
        faktor_ = AlsZahl(ganz->faktor);
        // f(0) is f_[0], which exists because the degree is at least 2.
        if (!Innerhalb(AlsZahl(f_[0]))) return std::nullopt; // S_y
        if (!Nullstellenpruefung()) return std::nullopt;
        if (!Ableitungspruefung()) return std::nullopt;
        if (!Wendepruefung()) return std::nullopt;
        // Sorted so the list follows the enum's order rather than the order in which the stages
        // found the properties.
        std::sort(b_.eigenschaften.begin(), b_.eigenschaften.end());
        return std::move(b_);
    }

private:
    // Records that e holds or not; false when it is asked for and does not hold.
    bool Setze(Eigenschaft e, bool gilt) {
        // DoppelteNullstelle asked for with no zero of multiplicity 2 or more gives false and ends
        // the check; a property not asked for never fails.
        if (gilt) b_.eigenschaften.push_back(e);
        return gilt || !Verlangt(verlangt_, e);
    }

    bool Innerhalb(const Algebraisch& a) const {
        if (!g_) return true;
        return a >= Algebraisch(-g_->koordinaten) && a <= Algebraisch(g_->koordinaten);
    }

    // P(x) · faktor equals f(x).
    Algebraisch Y(const Algebraisch& x) const { return exact::Auswerten(p_, x) * faktor_; }

    bool Koeffizientenpruefung() {
        bool ganz = true, gerade = true, ungerade = true;
        for (std::size_t k = 0; k < f_.size(); ++k) {
            if (f_[k] == 0) continue;
            ganz = ganz && f_[k].get_den() == 1;
            (k % 2 == 0 ? ungerade : gerade) = false;
            if (g_ && abs(f_[k]) > g_->koeffizientMax) return false;
        }
        if (g_ && Hauptnenner(f_) > g_->nennerMax) return false;
        // The && chain stops at the first requested property that fails; the Befund is then
        // dropped anyway.
        return Setze(Eigenschaft::GanzzahligeKoeffizienten, ganz) && Setze(Eigenschaft::Achsensymmetrisch, gerade) &&
               Setze(Eigenschaft::Punktsymmetrisch, ungerade);
    }

    bool Nullstellenpruefung() {
        b_.nullstellen = exact::ReelleNullstellen(p_);
        int anzahl = 0, irrational = 0;
        bool ganz = true, doppelt = false;
        for (const auto& n : b_.nullstellen) {
            anzahl += n.vielfachheit;
            ganz = ganz && n.x.IstGanz();
            doppelt = doppelt || n.vielfachheit >= 2;
            if (!n.x.IstRational()) irrational += n.vielfachheit;
            if (!Innerhalb(n.x)) return false;
            if (g_ && g_->wurzelgradMax > 0 && n.x.Grad() > g_->wurzelgradMax) return false;
        }
        if (g_ && g_->irrationalMax >= 0 && irrational > g_->irrationalMax) return false;
        // The multiplicities must add up to the degree, so every zero is real: (x - 1)(x² + 1) has
        // one whole zero but counts 1 of 3 and does not qualify.
        return Setze(Eigenschaft::GanzzahligeNullstellen, ganz && anzahl == b_.grad) &&
               Setze(Eigenschaft::DoppelteNullstelle, doppelt);
    }

    // Points at the zeros of a derivative: all of them within the bounds; whole when asked.
    bool Punkte(const std::vector<exact::Nullstelle>& stellen, bool ungerade, std::vector<Punkt>& out, bool& ganz) {
        for (const auto& n : stellen) {
            // Odd multiplicity picks extreme or inflection points, even saddle points: for x³, f'
            // = 3x² has 0 twice, a saddle point, and f'' = 6x has 0 once, an inflection point.
            if ((n.vielfachheit % 2 == 1) != ungerade) continue;
            Punkt pkt{n.x, Y(n.x)};
            if (!Innerhalb(pkt.x) || !Innerhalb(pkt.y)) return false;
            // ganz stays true on an empty list, which is why the callers add a non-empty test.
            ganz = ganz && pkt.x.IstGanz() && pkt.y.IstGanz();
            out.push_back(std::move(pkt));
        }
        return true;
    }

    // A rational number with a denominator of at most n.
    static bool Einfach(const Algebraisch& a, int n) {
        if (!a.IstRational()) return false;
        // Tries every denominator up to n: 5/4 with n = 12 becomes whole at q = 4, while 1/13
        // never does.
        for (int q = 1; q <= n; ++q)
            if ((a * Algebraisch(q)).IstGanz()) return true;
        return false;
    }

    bool Ableitungspruefung() {
        const auto stellen = exact::ReelleNullstellen(Abgeleitet(p_));
        bool ganzE = true, ganzS = true;
        if (!Punkte(stellen, true, b_.extrempunkte, ganzE) || !Punkte(stellen, false, b_.sattelpunkte, ganzS))
            return false;
        // Simple fractions are asked of a discussion that has extreme points: at least one.
        if (g_ && g_->punktnennerMax > 0 && b_.extrempunkte.empty()) return false;
        if (g_ && g_->punktnennerMax > 0)
            for (const Punkt& pkt : b_.extrempunkte)
                if (!Einfach(pkt.x, g_->punktnennerMax) || !Einfach(pkt.y, g_->punktnennerMax)) return false;
        return Setze(Eigenschaft::GanzzahligeExtrempunkte, ganzE && !b_.extrempunkte.empty()) &&
               Setze(Eigenschaft::Sattelpunkt, !b_.sattelpunkte.empty());
    }

    bool Wendepruefung() {
        // Only zeros of odd multiplicity count, where f'' changes its sign.
        const auto stellen = exact::ReelleNullstellen(Abgeleitet(Abgeleitet(p_)));
        bool ganz = true;
        if (!Punkte(stellen, true, b_.wendepunkte, ganz)) return false;
        return Setze(Eigenschaft::GanzzahligeWendepunkte, ganz && !b_.wendepunkte.empty());
    }

    const Koeffizienten& f_;
    const std::vector<Eigenschaft>& verlangt_;
    std::optional<Grenzen> g_;
    std::vector<std::int64_t> p_;
    Algebraisch faktor_;
    Befund b_;
};

} // namespace

std::string_view Name(Eigenschaft e) {
    for (const auto& n : kEigenschaften)
        if (n.e == e) return n.name;
    // Empty for a value missing from kEigenschaften.
    return {};
}

std::optional<Eigenschaft> EigenschaftAusName(std::string_view name) {
    for (const auto& n : kEigenschaften)
        if (n.name == name) return n.e;
    return std::nullopt;
}

std::optional<Befund> Pruefen(const Koeffizienten& f, const std::vector<Eigenschaft>& verlangt, const Grenzen& g) {
    // Trimmed first so trailing zeros cannot raise the degree; the Pruefung holds references to k
    // and verlangt, which live through the call.
    const Koeffizienten k = Gekuerzt(f);
    return Pruefung(k, verlangt, g).Durchfuehren();
}

std::vector<Eigenschaft> EigenschaftenVon(const Koeffizienten& f) {
    const Koeffizienten k = Gekuerzt(f);
    const std::vector<Eigenschaft> keine;
    // With nothing asked for and no bounds no stage can fail, so the list is empty only for a
    // degree below 2, a coefficient too large for a long, or when no property holds.
    auto b = Pruefung(k, keine, std::nullopt).Durchfuehren();
    return b ? b->eigenschaften : std::vector<Eigenschaft>{};
}

} // namespace quadrova::aufgaben
