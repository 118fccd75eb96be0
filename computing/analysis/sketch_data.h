#pragma once
// The sketch's part of the result, taken once the report is finished: the ranges the analysis
// computed for the picture, and the points with the description's kinds, letters and school names.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

namespace quadrova {

// Reads the ranges of the working memory (after MaxMinBerechnen) and the points of r.auswertung,
// which must be present.
Skizzendaten SkizzendatenErmitteln(const AnalysisState& st, const Analyseergebnis& r);

// The sketch of a textbook term, from its discussion (r.lehrbuch and r.schema, which must be
// present): every column of the sign table a point, its kind from the exact signs of f' and f''
// on either side, the school names as in the text (T₁, H = N₂, ...), the interval and ranges as
// on the school road.
Skizzendaten LehrbuchSkizze(const Analyseergebnis& r);

// The school names of the points from their kinds: "N₁", "H", "H = N₁", empty for no kind.
void SchulnamenGeben(std::vector<Skizzenpunkt>& punkte);

} // namespace quadrova
