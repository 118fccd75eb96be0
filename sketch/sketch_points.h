#pragma once
// The special points of the sketch: zeros, extrema, inflection and saddle points of f with their
// school labels (N₁, H, T, W, S) and the classic letters of the report's curve description.
// Plain data without Qt; read from the analysis state through one function, so a richer analysis
// result can take its place without touching the drawing.

#include "solver/analysis_state.h"

#include <string>
#include <vector>

namespace quadrova {

struct Sonderpunkt {
    double x = 0;
    double y = 0;
    bool nullstelle = false; // f(x) = 0
    char art = 0;            // 'H' maximum, 'T' minimum, 'S' saddle point, 'W' inflection point, 0 none
    std::string name;        // school label, e.g. "N₁", "H", "W₂", "H = N₁" (UTF-8)
    std::string buchstabe;   // the report's letter: "A" left end, "B", "C", ... critical points
    bool randpunkt = false;  // an end of the interval of investigation (only for the classic letters)
};

// Every critical point of the last completed analysis, ascending, with kind and both labels.
// A point that is neither zero, extremum nor inflection point (f'' = 0 without a change of sign)
// has an empty school name and is left out of the school lettering.
std::vector<Sonderpunkt> Sonderpunkte(const AnalysisState& st);

// The two ends of the interval of investigation with their letters (A and the one after the last
// critical point), drawn only in the classic lettering.
std::vector<Sonderpunkt> Randpunkte(const AnalysisState& st);

// Name with coordinates: "H(0 | 0)", with the German decimal comma.
std::string MitKoordinaten(const std::string& name, double x, double y);

} // namespace quadrova
