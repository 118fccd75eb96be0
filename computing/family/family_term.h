#pragma once
// Reading a family of functions: a term in school notation whose coefficients are rational
// functions of one parameter ("x^3 - t x^2", "1/t x^3 - x", "(x - t)^2 (x + 1)"), by the one
// grammar of core/school_term_grammar.h over the ring ℚ(t)[x]; and the domain of the parameter
// ("t > 0", "t ≠ 0 und t < 5", "t ∈ ℝ").

#include "core/exact/parameter_term.h"
#include "core/school_term.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrova::schar {

struct ScharTermLesung {
    std::optional<exact::Scharterm> term; // a polynomial in x over ℚ(t)
    char parameter = 0;                   // the letter; 0 when the term has none
    std::optional<SchulTermFehler> fehler; // set exactly when term is not
};

ScharTermLesung ScharTermLesen(std::string_view text);

struct Schranke {
    mpq_class wert;
    bool offen = true; // "t > 0" rather than "t >= 0"
};

// The values of the parameter: an interval without finitely many values.
struct Bereich {
    std::optional<Schranke> unten, oben;
    std::vector<mpq_class> ausgenommen;
    bool Enthaelt(const mpq_class& t) const;
    bool IstAlles() const { return !unten && !oben && ausgenommen.empty(); }
};

struct BereichLesung {
    std::optional<Bereich> bereich;
    std::string fehler; // German, set exactly when bereich is not
};

// An empty text is every real value.
BereichLesung BereichLesen(std::string_view text, char parameter);

} // namespace quadrova::schar
