#pragma once
// The term parser: the typed term becomes the integer coefficient vector of f, or the reason why
// it cannot.

#include "core/counted_arrays.h"

#include <string>
#include <string_view>

namespace quadrova {

// The reasons shared with the reading of terms in school notation (analysis/expanded_term.h).
inline constexpr std::string_view kGrundGradEinlesen = "Eingabe muss Polynom 3. bis 5. Grades sein!";
inline constexpr std::string_view kGrundBereich = "Die Koeffizienten müssen zwischen -2147483648 und 2147483647 liegen.";

// What the parser read: on success the coefficients (element k = coefficient of x^k, at most
// x^5), the degree (-1 for the zero polynomial) and the canonical term for the input field; on a
// rejection the reason of the first failing check.
struct Termlesung {
    bool ok = false;
    IntVec koeffizienten{};
    int grad = -1;
    std::string kanonisch;
    std::string grund;
};

// The parser proper. schritte is the loop guard's count, which runs on across the parses of one
// analysis run: beyond 500 guarded passes the term is rejected as too long.
Termlesung TermLesen(std::string_view eingabe, int& schritte);

// One guarded loop pass: counts it and says whether the guard still allows it (at most 500).
bool Schleifenschritt(int& schritte);

// s without every character outside "0123456789+-x*^". TermLesen rejects every other character
// except blanks, tabs and no-break spaces before it calls this, so only those are dropped there.
std::string FehlzeichenKillen(std::string_view s);

// While a occurs in s, replaces its leftmost occurrence by b (occurrences created by a replacement
// are replaced too).
std::string ZeichenReduzieren(std::string_view s, std::string_view a, std::string_view b);

} // namespace quadrova
