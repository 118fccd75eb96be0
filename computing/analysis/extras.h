#pragma once
// Tangent equations and areas between graph and x-axis, appended when the extras are switched on.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

#include <string>

namespace quadrova {

// The tangents at the critical points, for a cubic where a tangent meets the graph again, and
// the areas between the graph and the x-axis (fills row 6 of Pnom with the antiderivative).
Zusaetze ZusaetzeErmitteln(AnalysisState& st);

} // namespace quadrova
