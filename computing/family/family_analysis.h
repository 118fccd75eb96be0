#pragma once
// The seam of the family's discussion for every front end (tool, server, window): the typed term,
// the typed domain and the conditions in, the result as data or the refusal out.

#include "family/family_conditions.h"
#include "family/family_result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrova::schar {

// True when the term has a parameter (a letter other than x): it is a family, not one function.
bool IstSchar(std::string_view term);
// The parameter's letter, 0 when the term has none.
char Parameterbuchstabe(std::string_view term);

struct Scharanalyse {
    std::optional<Scharergebnis> ergebnis;
    std::vector<Bedingungsantwort> antworten; // one for each condition, in the order asked
    std::string ablehnung;                    // German, set exactly when ergebnis is not
    bool bereichFalsch = false;               // the refusal is the domain's, not the term's
    std::size_t fehlerStelle = 0;             // in the term, counted from 1 (0: no place)
    std::size_t fehlerLaenge = 0;
    bool intern = false;                      // an internal error, not the input's fault
};

Scharanalyse ScharAnalysieren(std::string_view term, std::string_view bereich,
                              const std::vector<std::string>& bedingungen);

} // namespace quadrova::schar
