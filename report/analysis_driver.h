#pragma once
// One curve analysis from the typed term to the finished report in the output area.

#include "core/analysis_state.h"
#include "core/surface.h"
#include "report/analysis_result.h"

namespace quadrova {

// Runs the analysis of the term in the input field (the start button, Return, the examples and the
// interpolation export all end here).
void Start(AnalysisState& st, Surface& ui);

// The same, and the result as data in r (r.eingelesen stays false when the term is rejected).
void Start(AnalysisState& st, Surface& ui, Analyseergebnis& r);

} // namespace quadrova
