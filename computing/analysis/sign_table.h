#pragma once
// The sign table of f, f', f'' over the interval of investigation.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

#include <string>

namespace quadrova {

// The columns (xlinks, the critical points, xrechts) and the signs of f, f', f'' at each column
// and on each stretch between neighbouring columns.
Vorzeichentafel VorzeichenErmitteln(const AnalysisState& st);

} // namespace quadrova
