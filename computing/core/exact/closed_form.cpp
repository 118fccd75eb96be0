// Closed forms in real radicals: the school shapes first, then Ferrari's forms of quartic zeros and
// Lagrange's of solvable quintics, and for what is left Calcium's own formula search. Nothing is
// returned that has not been checked to equal the number exactly.

#include "core/exact/forms.h"

#include <vector>

namespace quadrova::exact {

namespace {

using detail::Bewerten;

bool Stimmt(const TermPtr& t, const qqbar_t x) {
    Qqbar v;
    return t && Bewerten(*t, v.v) && qqbar_equal(v.v, x) != 0;
}

// Calcium's formula, accepted only when it is made of integers, sums, products, quotients by
// integers and roots.
TermPtr AusFormel(const fexpr_t e) {
    if (fexpr_is_integer(e)) {
        Fmpz z;
        fexpr_get_fmpz(z.v, e);
        return Zahl(z.mpz());
    }
    if (!fexpr_is_any_builtin_call(e)) return nullptr;
    const slong n = fexpr_nargs(e);
    std::vector<TermPtr> args;
    for (slong i = 0; i < n; ++i) {
        fexpr_t arg; // a view into e: neither initialised nor cleared
        fexpr_view_arg(arg, e, i);
        auto t = AusFormel(arg);
        if (!t && !(fexpr_is_builtin_call(e, FEXPR_Pow) && i == 1)) return nullptr;
        args.push_back(std::move(t));
    }
    auto ganz = [](const TermPtr& t) { return t && t->art == Term::Art::Zahl; };
    if (fexpr_is_builtin_call(e, FEXPR_Add) && n >= 1) return Summe(std::move(args));
    if (fexpr_is_builtin_call(e, FEXPR_Sub) && n == 2) return Summe({args[0], Minus(args[1])});
    if (fexpr_is_builtin_call(e, FEXPR_Neg) && n == 1) return Minus(args[0]);
    if (fexpr_is_builtin_call(e, FEXPR_Sqrt) && n == 1) return Wurzel(2, args[0]);
    if (fexpr_is_builtin_call(e, FEXPR_Mul) && n >= 1) {
        if (ganz(args[0])) {
            const mpz_class c = args[0]->zahl;
            args.erase(args.begin());
            return Produkt(c, std::move(args));
        }
        return Produkt(1, std::move(args));
    }
    if (fexpr_is_builtin_call(e, FEXPR_Div) && n == 2 && ganz(args[1]) && args[1]->zahl > 0)
        return Bruch(args[0], args[1]->zahl);
    if (fexpr_is_builtin_call(e, FEXPR_Pow) && n == 2 && args[0]) {
        // Pow(a, Div(1, k)): the k-th root.
        fexpr_t expo;
        fexpr_view_arg(expo, e, 1);
        if (fexpr_is_builtin_call(expo, FEXPR_Div) && fexpr_nargs(expo) == 2) {
            fexpr_t z;
            fexpr_t nn;
            fexpr_view_arg(z, expo, 0);
            fexpr_view_arg(nn, expo, 1);
            Fmpz zv;
            Fmpz nv;
            if (fexpr_is_integer(z) && fexpr_is_integer(nn) && fexpr_get_fmpz(zv.v, z) && fexpr_get_fmpz(nv.v, nn) &&
                fmpz_is_one(zv.v) && fmpz_cmp_ui(nv.v, 2) >= 0 && fmpz_cmp_ui(nv.v, 64) <= 0)
                return Wurzel(static_cast<unsigned>(fmpz_get_ui(nv.v)), args[0]);
        }
    }
    return nullptr;
}

TermPtr CalciumForm(const qqbar_t x) {
    fexpr_t e;
    fexpr_init(e);
    TermPtr t;
    // Sums of square roots found by splitting the number field (1 + √2 + √3); the general cubic,
    // quartic and quintic formulas of the library go through complex numbers and cost milliseconds,
    // so they are not asked for.
    constexpr ulong kFlags = QQBAR_FORMULA_GAUSSIANS | QQBAR_FORMULA_QUADRATICS | QQBAR_FORMULA_DEPRESSION |
                             QQBAR_FORMULA_DEFLATION | QQBAR_FORMULA_SEPARATION | QQBAR_FORMULA_RADICAL_FORM;
    if (qqbar_get_fexpr_formula(e, x, kFlags) != 0) t = AusFormel(e);
    fexpr_clear(e);
    return t;
}

} // namespace

std::optional<Formel> GeschlosseneForm(const Algebraisch& x) {
    const TermPtr t = GeschlosseneFormBaum(x);
    if (!t) return std::nullopt;
    return Formel{Anzeige(*t), Maschine(*t)};
}

TermPtr GeschlosseneFormBaum(const Algebraisch& x) {
    const qqbar_struct* q = x.daten().q;
    if (!qqbar_is_real(q)) return nullptr;
    TermPtr t;
    // Every school form and every quartic form comes back checked. Up to degree 4 nothing is left for
    // Calcium: a cubic without school form has three real zeros (casus irreducibilis), and the
    // quartic forms reach every zero that real radicals reach.
    const slong grad = qqbar_degree(q);
    if (const auto f = detail::SchulForm(q)) {
        t = AlsTerm(*f);
    } else if (grad == 4) {
        t = detail::QuartikForm(q);
    } else if (grad > 4) {
        t = detail::QuintikForm(q); // checked there
        if (!t) {
            t = CalciumForm(q);
            if (!Stimmt(t, q)) t = nullptr;
        }
    }
    return t;
}

} // namespace quadrova::exact
