#pragma once
// The helpers of the analysis that write its state: the divisor list, the zero rows and the
// messages of internal errors.

#include "core/sentence.h"
#include "solver/analysis_state.h"

#include <cstdint>
#include <string>

namespace quadrova {

// Sammelfeld = counted array of the positive divisors of n, ascending (empty for n <= 0).
// Returns false (and leaves an empty list) when n has more divisors than Sammelfeld can hold.
bool TeilerBestimmung(AnalysisState& st, std::int64_t n);
// The same for the positive divisors of |a| (also for the most negative int64); empty for a = 0.
bool TeilerDesBetrags(AnalysisState& st, std::int64_t a);

Satzteil Teilermenge(AnalysisState& st, std::int64_t a); // divisors of |a| as a set, "ganz Z" for 0
void Lsg2Nullst(AnalysisState& st, int i, const SolArray& a); // row i of Nullstellen = a

// Records "Schwerer Fehler in der Prozedur " + s for the caller to show; the run goes on.
void Fehler(AnalysisState& st, const std::string& s);

} // namespace quadrova
