#pragma once
// The value table of f, f' and f'' at the interval ends and the critical points.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

#include <string>

namespace quadrova {

Wertetafel WerteErmitteln(const AnalysisState& st);

} // namespace quadrova
