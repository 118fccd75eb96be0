#pragma once
// A term the classic reader refuses is read in school notation ("(x-2)^2(x+1)", "1/4x^4 - 2x^2",
// "f(x) = x^3"): when its expansion is a polynomial the classic analysis can discuss (degree 3 to
// 5, whole coefficients in the classic reader's range), the analysis goes on with that polynomial.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

#include <string_view>

namespace quadrova {

// Reads term in school notation into st (Poly, PGrad, Pnom row 0, as Einlesen does) and marks r
// as expanded; otherwise sets r.ablehnung (and the place of the offending part) and returns false.
bool Ausmultiplizieren(AnalysisState& st, std::string_view term, Analyseergebnis& r);

// The first line of the report of an expanded term: "Ausmultipliziert: f(x) = <f as the classic
// report's heading writes it>".
std::string AusmultipliziertZeile(const Analyseergebnis& r);

} // namespace quadrova
