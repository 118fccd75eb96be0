// Ball arithmetic on formula trees: the sign decisions of a formula and the last step of checking a
// form whose value is already known to be a zero of x's minimal polynomial.

#include "core/exact/forms.h"

#include <arb.h>
#include <acb.h>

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
