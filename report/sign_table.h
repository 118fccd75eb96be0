#pragma once
// The sign table of f, f', f'' over the interval of investigation.

#include "solver/analysis_state.h"
#include "report/analysis_result.h"

#include <string>

namespace quadrova {

// The columns (xlinks, the critical points, xrechts) and the signs of f, f', f'' at each column
// and on each stretch between neighbouring columns.
Vorzeichentafel VorzeichenErmitteln(const AnalysisState& st);

// The classic text of the table (the renderer's section, for callers that hold only a state).
std::string Vorzeichentabelle(const AnalysisState& st);

// The sign cell of a value: plus, minus, or the zero cell for a value of exactly 0.
std::string Vorzkette(double x);

} // namespace quadrova
