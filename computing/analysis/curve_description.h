#pragma once
// The verbal description of the graph from point to point.

#include "solver/analysis_state.h"
#include "analysis/analysis_result.h"

#include <string>

namespace quadrova {

// The points of the description: start point, the inner points (classified through SPunkt and
// SPunktTyp, which this fills), end point.
Verlaufsbeschreibung VerlaufErmitteln(AnalysisState& st);

// SPunkt = xlinks, the critical points, xrechts; SPunktTyp = classification code of each inner point.
void SPunkteKlassifizieren(AnalysisState& st);

// Transition code of f^(i) at the inner point SPunkt(t), where f^(i) is zero ("np", "sf", ...).
std::string KennzeichenN(const AnalysisState& st, int i, int t);

// State code of f^(i) at SPunkt(t), where f^(i) is not zero ("*p*", "*f*", ...).
std::string KennzeichenA(const AnalysisState& st, int i, int t);

// Inner point t (SPunkt(t) after SPunkteKlassifizieren): the words of the stretch that ends there
// and the kind of the point.
Beschreibungspunkt InnenpunktErmitteln(const AnalysisState& st, int t);
Beschreibungspunkt AnfangErmitteln(const AnalysisState& st); // start point A at xlinks
Beschreibungspunkt EndeErmitteln(const AnalysisState& st);   // end point at xrechts

} // namespace quadrova
