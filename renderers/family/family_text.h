#pragma once
// The German text of a family's discussion, and the conditions and numbers in both notations.

#include "family/family_conditions.h"
#include "family/family_result.h"

#include <string>

namespace quadrova::schar {

// A real algebraic number: a fraction, a closed form in radicals or, failing both, a decimal.
std::string ZahlText(const exact::Algebraisch& a, exact::Schreibweise s);

// "t > 0 and t != 3" (machine) or "0 < t < 3 und t ≠ 1" (school); empty for every real value.
std::string BedingungText(const Abschnitt& a, char v, exact::Schreibweise s);
std::string BereichText(const Bereich& b, char v, exact::Schreibweise s);

const char* ArtName(Art a); // "Hochpunkt", …

// A locus as "y = -1/2*x^3" or "y = −x³/2" (an equation "F(x, y) = 0" where it is not solved for y),
// and the x it reaches, "x > 0" (empty when not determined).
std::string OrtskurveGleichung(const Ortskurve& o, char p, exact::Schreibweise s);
std::string OrtskurveBereich(const Ortskurve& o, exact::Schreibweise s);

// The answer to a condition on t as German sentences, the equation in t solved step by step.
std::string BedingungAntwortText(const Scharergebnis& e, const Bedingungsantwort& a);

// The discussion, followed by the answers to the conditions asked.
std::string ScharBericht(const Scharergebnis& e, const std::vector<Bedingungsantwort>& antworten = {});

} // namespace quadrova::schar
