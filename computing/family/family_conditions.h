#pragma once
// Questions about a family answered exactly: for which t a member passes through P(a | b), has
// f_t(a) = b, f_t′(a) = b, f_t″(a) = b, f_t‴(a) = b. The equation in t is solved over the reals.

#include "family/family_result.h"

#include <string>
#include <string_view>
#include <vector>

namespace quadrova::schar {

struct Bedingungsantwort {
    std::string eingabe;
    std::string fehler;          // German, when the condition is not readable
    std::string gleichungText;   // "f_t(3) = 27 − 9t = 0"
    exact::Scharterm gleichung;  // its left side, a rational function of t
    bool fuerAlle = false;       // holds for every t of the domain
    std::vector<exact::Algebraisch> loesungen; // ascending, in the domain
    std::string text;            // the answer as a German sentence
};

Bedingungsantwort BedingungLoesen(const Scharergebnis& e, std::string_view bedingung);

} // namespace quadrova::schar
