#pragma once
// The sketch's part of the result, taken once the report is finished: the ranges the analysis
// computed for the picture, and the points with the description's kinds, letters and school names.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

namespace quadrova {

// Reads the ranges of the working memory (after MaxMinBerechnen) and the points of r.auswertung,
// which must be present.
Skizzendaten SkizzendatenErmitteln(const AnalysisState& st, const Analyseergebnis& r);

} // namespace quadrova
