#pragma once
// Critical points, the interval of investigation, the signs at its left end and the sketch ranges.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

#include <functional>
#include <span>

namespace quadrova {

void KritischeStellenBestimmen(AnalysisState& st); // Kritisch, xlinks, xrechts, xmin, xmax, type marks
// xmin, xmax, xlinks, xrechts from the critical points; where the ends are widened to whole
// numbers, rand is the margin on the non-negative side and at the right end (1 on the school
// road, 1.1 on the approximation path).
void IntervallBestimmen(AnalysisState& st, double rand);
void MaxMinBerechnen(AnalysisState& st);   // maxf, minf, erwminf, erwmaxf

// The same two steps on plain numbers, for the sketch of a textbook term: the critical points
// ascending (at least one) and f.
struct Skizzenbereiche {
    double xmin = 0, xmax = 0, xlinks = 0, xrechts = 0;
    double minf = 0, maxf = 0, erwminf = 0, erwmaxf = 0;
};
Skizzenbereiche IntervallUndWerte(std::span<const double> kritisch, double rand, const std::function<double(double)>& f);
void KStellenMarkieren(AnalysisState& st); // type marks KTyp of the critical points (rows 0..2)
void Vorzeichen(AnalysisState& st);        // VorzInt

// Number of critical points as the report sections read it: the count in Kritisch(0), kept within
// the room that Kritisch and SPunkt (two more points) offer.
int KritischAnzahl(const AnalysisState& st);

// The critical points with their type marks, and the interval, as the result carries them (the
// kinds come later, from the description).
KritischeStellen KritischeStellenAuslesen(const AnalysisState& st);

// True when the type mark of critical point k says that f^(i) is zero there.
bool IstMarkiert(const AnalysisState& st, int k, int i);

} // namespace quadrova
