#pragma once
// A term the classic reader refuses is read in school notation ("(x-2)^2(x+1)", "1/4x^4 - 2x^2",
// "f(x) = x^3"): when its expansion is a polynomial the classic analysis can discuss (degree 3 to
// 5, whole coefficients in the classic reader's range), the analysis goes on with that polynomial;
// every other polynomial of degree 2 to 10 gets the discussion of a textbook term.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

#include <cstdint>
#include <string_view>

namespace quadrova {

// How a term in school notation goes on.
enum class Lesart : std::uint8_t {
    Abgelehnt, // r.ablehnung (and the place of the offending part) is set
    Klassisch, // whole coefficients, degree 3 to 5: st holds f as Einlesen leaves it, r is marked expanded
    Lehrbuch,  // degree 2 to 10 otherwise: r holds the finished discussion (textbook_discussion.h)
};

// Reads term in school notation and decides which analysis discusses it.
Lesart Ausmultiplizieren(AnalysisState& st, std::string_view term, Analyseergebnis& r, bool extras);

// The reason a term in school notation of degree 0 or 1 is refused.
inline constexpr std::string_view kGrundGradLehrbuch =
    "Untersucht werden Polynome 2. bis 10. Grades; ausmultipliziert hat der Term den Grad ";

// The first line of the report of an expanded term: "Ausmultipliziert: f(x) = <f as the classic
// report's heading writes it>".
std::string AusmultipliziertZeile(const Analyseergebnis& r);

} // namespace quadrova
