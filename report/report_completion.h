#pragma once
// The two ways a run ends after the zero-set summary: the finished school report, or the question
// whether approximation methods shall take over; and the sections both roads share.

#include "core/analysis_state.h"
#include "core/surface.h"
#include "report/analysis_result.h"

namespace quadrova {

// Critical points (with their kinds), sign table, value table, description and, when switched on,
// the extras, from a state whose critical points, interval and signs are determined.
Auswertung Auswerten(AnalysisState& st);

// School road: critical points, interval, tables, description and extras go into r; the report goes
// to the output area and the sketch is unlocked.
void SchulwegAbschliessen(AnalysisState& st, Surface& ui, Analyseergebnis& r);

// Incomplete road: asks the modal question; on yes records the critical points found so far,
// closes the school part of st.Gelaber and hands over to the approximation path.
void NaeherungAnbieten(AnalysisState& st, Surface& ui, Analyseergebnis& r);

} // namespace quadrova
