#pragma once
// The approximation path: every zero found again by bisection, then the same sections as the
// school road under a second heading.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

#include <array>

namespace quadrova {

// The approximation path on the polynomial in st: its zero sets and sections go into r, and the
// sketch is unlocked. r keeps the school road it continues (the hidden button "Start2" runs it
// again after a finished run).
void Start2(AnalysisState& st, Analyseergebnis& r);

// How each member of the rows of Nullstellen was found on the approximation path.
using NaeherungsWege = std::array<std::array<Verfahren, 7>, 7>;

// Empties the critical points and the zero table before the numeric search.
void Init2(AnalysisState& st);

// Fills rows 0..d-1 of Nullstellen (d = degree of f) from the highest derivative downwards: the
// zeros of f^(k) split the axis into stretches on which f^(k-1) is monotone.
void ErrechneNullstellen(AnalysisState& st, NaeherungsWege* wege = nullptr);

// A zero of f^(a) between left and right by bisection (f^(a) changes its sign there).
double FindeNullstelle(const AnalysisState& st, int a, double left, double right);

// Critical points, their type marks and the interval of investigation on the approximation path.
void KritischeStellenBestimmen2(AnalysisState& st);

} // namespace quadrova
