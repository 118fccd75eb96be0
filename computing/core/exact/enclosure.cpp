// Ball arithmetic: the sign decisions of a formula, the last step of checking a form whose value is
// already known to be a zero of x's minimal polynomial, and the decimal enclosures of numbers
// without closed form.

#include "core/exact/forms.h"

#include <arb.h>
#include <acb.h>
#include <arb_fmpz_poly.h>
#include <arf.h>

namespace quadrova::exact::detail {

namespace {

Reell Schlechter(Reell a, Reell b) {
    if (a == Reell::Nein || b == Reell::Nein) return Reell::Nein;
    return a == Reell::Unklar || b == Reell::Unklar ? Reell::Unklar : Reell::Ja;
}

} // namespace

Reell Einschliessen(const Term& t, arb_t v, slong prec) {
    switch (t.art) {
    case Term::Art::Zahl: {
        Fmpz z(t.zahl);
        arb_set_fmpz(v, z.v);
        return Reell::Ja;
    }
    case Term::Art::Summe:
    case Term::Art::Produkt: {
        const bool summe = t.art == Term::Art::Summe;
        if (summe) arb_zero(v);
        else {
            Fmpz c(t.zahl);
            arb_set_fmpz(v, c.v);
        }
        Reell r = Reell::Ja;
        Arb u;
        for (const auto& teil : t.teile) {
            r = Schlechter(r, Einschliessen(*teil, u.v, prec));
            if (r == Reell::Nein) return r;
            if (summe) arb_add(v, v, u.v, prec);
            else arb_mul(v, v, u.v, prec);
        }
        return r;
    }
    case Term::Art::Wurzel: {
        Arb r;
        const Reell innen = Einschliessen(*t.teile[0], r.v, prec);
        if (innen == Reell::Nein || t.index < 2) return Reell::Nein;
        if (arb_is_negative(r.v)) return Reell::Nein;
        // A radicand whose ball reaches below 0 is undecided (an exact 0 never occurs in the forms
        // built here: it would make a double zero of an irreducible polynomial).
        if (!arb_is_nonnegative(r.v)) return Reell::Unklar;
        if (t.index == 2) arb_sqrt(v, r.v, prec);
        else arb_root_ui(v, r.v, t.index, prec);
        return innen;
    }
    case Term::Art::Bruch: {
        const Reell r = Einschliessen(*t.teile[0], v, prec);
        Fmpz n(t.zahl);
        if (t.zahl == 0) return Reell::Nein;
        arb_div_fmpz(v, v, n.v, prec);
        return r;
    }
    case Term::Art::Minus: {
        const Reell r = Einschliessen(*t.teile[0], v, prec);
        arb_neg(v, v);
        return r;
    }
    case Term::Art::Quotient: {
        Arb n;
        const Reell r = Schlechter(Einschliessen(*t.teile[0], v, prec), Einschliessen(*t.teile[1], n.v, prec));
        if (r == Reell::Nein) return r;
        if (arb_contains_zero(n.v)) return Reell::Unklar;
        arb_div(v, v, n.v, prec);
        return r;
    }
    }
    return Reell::Nein;
}

bool IstDieseNullstelle(const Term& t, const qqbar_t x) {
    // The value is a zero of the minimal polynomial; x's enclosure holds no other zero of it, so a
    // ball inside that enclosure pins the value to x. The agreement to kGenau bits beside it guards
    // against a form built wrongly, whose value would not be such a zero in the first place.
    constexpr slong kGenau = 96;
    Arb v;
    Arb xv;
    acb_t z;
    acb_init(z);
    bool ja = false;
    for (slong prec = 128; prec <= 4096 && !ja; prec *= 2) {
        const Reell r = Einschliessen(t, v.v, prec);
        if (r == Reell::Nein) break;
        if (r == Reell::Unklar) continue;
        qqbar_get_arb(xv.v, x, prec);
        if (!arb_overlaps(v.v, xv.v)) break;
        acb_set_arb(z, v.v);
        ja = arb_rel_accuracy_bits(v.v) >= kGenau && acb_contains(QQBAR_ENCLOSURE(x), z);
    }
    acb_clear(z);
    return ja;
}

} // namespace quadrova::exact::detail

namespace quadrova::exact {

namespace {

// floor(lower · 10^s) and ceil(upper · 10^s) of the ball: always a proven enclosure; narrowed by
// more precision until the bounds are one unit apart.
bool AufGitter(const arb_t ball, int stellen, slong prec, Einschluss& e) {
    Arb skaliert;
    fmpz_t zehn;
    fmpz_init(zehn);
    fmpz_ui_pow_ui(zehn, 10, static_cast<ulong>(stellen));
    arb_mul_fmpz(skaliert.v, ball, zehn, prec);
    fmpz_clear(zehn);
    if (!arb_is_finite(skaliert.v)) return false;
    arf_t grenze;
    arf_init(grenze);
    Fmpz u;
    Fmpz o;
    arb_get_lbound_arf(grenze, skaliert.v, prec);
    arf_get_fmpz(u.v, grenze, ARF_RND_FLOOR);
    arb_get_ubound_arf(grenze, skaliert.v, prec);
    arf_get_fmpz(o.v, grenze, ARF_RND_CEIL);
    arf_clear(grenze);
    e = Einschluss{u.mpz(), o.mpz(), stellen};
    return e.oben - e.unten <= 1;
}

template <typename Ball>
Einschluss Eingeschlossen(int stellen, Ball ball) {
    Arb v;
    Einschluss e;
    for (slong prec = 64; prec <= 8192; prec *= 2) {
        ball(v.v, prec);
        if (AufGitter(v.v, stellen, prec, e)) return e;
    }
    // On a decimal of that length (or too near one) the ball keeps straddling it: floor and ceiling
    // stay two units apart, still an enclosure.
    return e;
}

} // namespace

Einschluss DezimalEinschluss(const Algebraisch& x, int stellen) {
    return Eingeschlossen(stellen, [&](arb_t v, slong prec) { qqbar_get_arb(v, x.daten().q, prec); });
}

Einschluss WertEinschluss(std::span<const mpz_class> koeffizienten, const mpz_class& nenner, const Algebraisch& x,
                          int stellen) {
    FmpzPoly p(koeffizienten);
    Fmpz n(nenner);
    Arb xb;
    return Eingeschlossen(stellen, [&](arb_t v, slong prec) {
        qqbar_get_arb(xb.v, x.daten().q, prec);
        arb_fmpz_poly_evaluate_arb(v, p.v, xb.v, prec);
        arb_div_fmpz(v, v, n.v, prec);
    });
}

} // namespace quadrova::exact
