#pragma once
// The parameter's axis cut at the real zeros of the conditions on t (numerators and denominators
// of rational functions of t): between two cuts every condition keeps one sign, decided exactly.

#include "family/family_result.h"

#include <vector>

namespace quadrova::schar {

struct Stueck {
    Abschnitt abschnitt;
    bool punkt = false;
    bool besonders = false;          // a zero of a condition (not only an end of the domain)
    std::optional<mpq_class> probe;  // the point itself when rational, or a simple rational inside
};

// The stretches of the domain in ascending order, points and open intervals alternating.
// Values where the term is not defined (zeros of ausnahmen) are left out.
std::vector<Stueck> Zerschneiden(const std::vector<exact::Scharterm>& bedingungen,
                                 const std::vector<exact::Scharterm>& ausnahmen, const Bereich& bereich);

// Whether the domain holds the algebraic value a.
bool BereichEnthaelt(const Bereich& b, const exact::Algebraisch& a);

// The simplest rational strictly between a and b (either may be missing for ±∞).
mpq_class EinfachsterBruch(const std::optional<exact::Algebraisch>& a, const std::optional<exact::Algebraisch>& b);

} // namespace quadrova::schar
