#pragma once
// How candidates are built: from chosen properties to a polynomial that has them by construction
// wherever the mathematics allows, with the remaining parameters drawn from small bounded ranges.
// The checker (properties.h) still decides every candidate.
//
//   Nullstellenform  f = a·(x − r₁)^m₁·…, possibly with a quadratic factor (x − h)² − d whose zeros
//                    are h ± √d (d > 0) or none (d < 0); a triple zero is a saddle on the x-axis,
//                    a squared factor a double zero; symmetry from factors x and x² − r².
//   Ableitungsform   f' = a·(x − e₁)·(x − e₂)·… (a squared factor for a saddle point), f = ∫f' + c:
//                    the extreme points lie at the chosen whole e_i; a is a whole multiple of
//                    1/g, g the greatest common divisor of the differences ∫f'(e_i) − ∫f'(e₁), so
//                    every f(e_i) is whole once one is; c puts an extreme point on the x-axis
//                    (a double zero), a zero at a chosen whole number, or f(e₁) at a chosen
//                    whole height. f' odd gives an even f; f' even and c = 0 an odd f.
//   Wendeform        f'' = a·(x − w₁)·…, f = ∫∫f'' + b·x + c: the inflection points at the chosen w_i.

#include "task_generator/polynomial.h"
#include "task_generator/properties.h"
#include "task_generator/random_draw.h"

#include <optional>
#include <vector>

namespace quadrova::aufgaben {

enum class Bauweise { Nullstellenform, Ableitungsform, Wendeform };

struct Vorgabe {
    int grad = 3;
    std::vector<Eigenschaft> verlangt;
    Grenzen grenzen;
};

// The ways that suit the properties asked for, in the order they are tried in turn.
std::vector<Bauweise> Bauweisen(const Vorgabe& v);

// One candidate of degree v.grad; empty when the drawn parameters cannot give one within the bounds.
std::optional<Koeffizienten> Kandidat(Wuerfel& w, const Vorgabe& v, Bauweise b);

} // namespace quadrova::aufgaben
