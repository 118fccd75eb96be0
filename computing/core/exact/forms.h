#pragma once
// Internal to this folder: the builders of closed forms and the checks that let a form through.
// GeschlosseneForm (closed_form.cpp) tries them in order: the school shapes, Ferrari's quartic
// forms, Calcium's own formula search.

#include "core/exact/formula_tree.h"
#include "core/exact/libraries.h"

#include <optional>
#include <vector>

namespace quadrova::exact::detail {

// Minimal polynomial, primitive with positive leading coefficient; element k belongs to x^k.
std::vector<mpz_class> MinimalPolynom(const qqbar_t x);

// Exact value of a tree; false when a radicand is negative (or not real), so a tree that passes is a
// formula in real radicals.
bool Bewerten(const Term& t, qqbar_t res);

// Exact check of a form against x (see school_forms.cpp for how it avoids composing radicals).
bool StimmtLinear(const Linearform& f, const qqbar_t x);

// The school shapes: fractions, quadratic irrationals, pure roots, biquadratic nests and Cardano's
// formula with real cube roots, each shifted back by the depressing translation. Only forms that
// have been checked to equal x exactly come back.
std::optional<Linearform> SchulForm(const qqbar_t x);

// The one real zero of an irreducible cubic m (primitive, positive leading coefficient) that has a
// single real zero and is not pure after the depressing shift, by Cardano's formula; checked.
std::optional<Linearform> KubischeForm(const std::vector<mpz_class>& m);

// A real zero of an irreducible quartic by Ferrari's method where its real radicals exist; empty for
// the casus irreducibilis (four real zeros, a resolvent without a rational zero) and for a depressed
// biquadratic, which the school shapes take. Every form that comes back has been checked to be x.
TermPtr QuartikForm(const qqbar_t x);

// The real zero of an irreducible quintic with one real zero and a solvable Galois group, by
// Lagrange's resolvents (see quintic_form.cpp); empty otherwise. Checked like the quartic forms.
TermPtr QuintikForm(const qqbar_t x);

// The real zeros of an irreducible integer polynomial of degree >= 2 appended to out, found without
// its complex zeros; false (and nothing appended) when the isolation did not settle.
bool ReelleWurzeln(const fmpz_poly_t p, std::vector<Algebraisch>& out);

// The distinct real zeros of p, ascending, with their multiplicities.
std::vector<Nullstelle> ReelleNullstellenVon(const fmpz_poly_t p);

// Decimal enclosure of a tree in ball arithmetic at prec bits.
enum class Reell {
    Ja,     // every radicand is certainly >= 0 and v encloses the value
    Nein,   // some radicand is certainly negative, or a divisor is 0: no formula in real radicals
    Unklar, // not decided at this precision
};
Reell Einschliessen(const Term& t, arb_t v, slong prec);

// Given that the value of t is known to be a zero of x's minimal polynomial, decides whether it is x:
// its enclosure must lie inside x's isolating enclosure (no other zero of the polynomial lies there)
// and agree with x to about a hundred bits.
bool IstDieseNullstelle(const Term& t, const qqbar_t x);

} // namespace quadrova::exact::detail
