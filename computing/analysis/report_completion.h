#pragma once
// The two ways a run ends after the zero-set summary: the finished school road, or the approximation
// path taking over; and the sections both roads share.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

namespace quadrova {

// Critical points (with their kinds), sign table, value table, description and, when switched on,
// the extras, from a state whose critical points, interval and signs are determined.
Auswertung Auswerten(AnalysisState& st);

// School road: critical points, interval, tables, description and extras go into r, and the sketch
// is unlocked.
void SchulwegAbschliessen(AnalysisState& st, Analyseergebnis& r);

// Incomplete road, approximation wanted: records the critical points the school road recognised and
// hands over to the approximation path.
void NaeherungDurchfuehren(AnalysisState& st, Analyseergebnis& r);

} // namespace quadrova
