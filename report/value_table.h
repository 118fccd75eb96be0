#pragma once
// The value table of f, f' and f'' at the interval ends and the critical points.

#include "solver/analysis_state.h"
#include "report/analysis_result.h"

#include <string>

namespace quadrova {

Wertetafel WerteErmitteln(const AnalysisState& st);

// The classic text of the table (the renderer's section, for callers that hold only a state).
std::string Wertetabelle(const AnalysisState& st);

} // namespace quadrova
