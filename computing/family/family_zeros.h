#pragma once
// The zeros of a polynomial in x over ℚ(t) by school methods: its numerator is factored over
// ℚ[x, t] (factoring out x and a factored term give the product rule), a linear factor gives
// its zero, a quadratic one the p-q formula with the discriminant as a condition on t. A factor of
// higher degree would need more than square roots in t and is only named.

#include "family/root_term.h"

#include <vector>

namespace quadrova::schar {

enum class Weg { Linear, PQFormel, Offen };

struct Faktorzerlegung {
    exact::Scharterm faktor; // irreducible over ℚ(t), with x
    int exponent = 1;
    Weg weg = Weg::Linear;
    // Linear: one zero; PQFormel: −p/2 − √D and −p/2 + √D (real where w > 0); Offen: none.
    std::vector<Wurzelterm> x;
    exact::Scharterm diskriminante; // PQFormel: D = (p/2)² − q
};

struct Nullstellenzerlegung {
    exact::Scharterm vorfaktor; // the part free of x, a rational function of t
    std::vector<Faktorzerlegung> faktoren;
};

Nullstellenzerlegung Zerlegen(const exact::Scharterm& p);

} // namespace quadrova::schar
