#pragma once
// The reader of terms in school notation: what pupils copy from a textbook, such as
// "f(x) = 1/4x^4 - 2x²", "0,5(x - 1)²(x + 2)", "−⅓x³ + 3x" or "x^3/3". The term is read by a
// grammar into an exact polynomial with rational coefficients; anything that is not a polynomial
// is refused with its reason and the place where it stands, never read as something else.
//
//   term     = [Vorzeichen] produkt { ("+" | "-") produkt }
//   produkt  = potenz { ["*" | "·" | "×"] potenz | (":" | "/") potenz }
//   potenz   = basis [ "^" exponent | Hochzahlen ]
//   basis    = Zahl | "½" … | "x" | "(" term ")" | "[" term "]"
//
// School reading: after "/" or ":" only one power stands in the denominator, so "1/4x^4" is
// ¼·x⁴ and "x^3/3" is x³/3. Juxtaposition multiplies ("2x(x-1)", "(x-1)(x+2)", "½x³").

#include "core/exact/rational_polynomial.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quadrova {

// The largest degree a term may have, and the most digits of a numerator or denominator, both of
// a typed number and of a coefficient of the expanded polynomial.
inline constexpr int kSchulTermGradMax = 10;
inline constexpr std::size_t kSchulTermZiffernMax = 30;

struct SchulTermFehler {
    std::string grund;     // "Division durch einen Term mit x ist bei Polynomen nicht möglich"
    std::string ausschnitt; // the offending part as typed, "/(x+1)"
    std::size_t stelle = 0; // its first character, counted in characters from 1
    std::size_t laenge = 0; // its length in characters (for selecting it in the field)

    // "<grund>: »<ausschnitt>« an Stelle <stelle>"
    std::string meldung() const;
};

struct SchulTermLesung {
    std::optional<exact::RationalesPolynom> polynom;
    std::optional<SchulTermFehler> fehler; // set exactly when polynom is not
};

SchulTermLesung SchulTermLesen(std::string_view text);

} // namespace quadrova
