#pragma once
// Questions about a family answered exactly: for which t a member passes through P(a | b), has
// f_t(a) = b, f_t′(a) = b, f_t″(a) = b, f_t‴(a) = b. The equation in t is solved over the reals.

#include "family/family_result.h"

#include <string>
#include <string_view>
#include <vector>

namespace quadrova::schar {

// The condition f_t^(ableitung)(a) = b; P(a | b) is f_t(a) = b.
struct Bedingungsantwort {
    std::string eingabe;
    std::string fehler;          // German, when the condition is not readable
    int ableitung = 0;
    mpq_class a, b;
    exact::Scharterm wert;       // f_t^(ableitung)(a), a rational function of t
    exact::Scharterm gleichung;  // wert − b
    bool fuerAlle = false;       // holds for every t of the domain
    std::vector<exact::Algebraisch> loesungen; // ascending, in the domain
};

Bedingungsantwort BedingungLoesen(const Scharergebnis& e, std::string_view bedingung);

} // namespace quadrova::schar
