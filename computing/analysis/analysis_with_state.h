#pragma once
// The analysis on a working memory the caller owns: for the analysis' own code and for tests and
// benchmarks that look into the working memory after the run. Renderers, windows and tools use
// analysis/analysis_driver.h, where the result carries its working memory.

#include "analysis/analysis_driver.h"
#include "solver/analysis_state.h"

namespace quadrova {

// Analyses the typed term in the working memory st.
Analyseergebnis Analysieren(AnalysisState& st, std::string_view term, const Analyseoptionen& optionen = {});

// Fortsetzen on the working memory st of the run that gave r.
void Fortsetzen(AnalysisState& st, Analyseergebnis& r, bool naeherungGewuenscht);

} // namespace quadrova
