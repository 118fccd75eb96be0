#pragma once
// The special points of the sketch as the analysis result gives them (analysis/analysis_result.h:
// Skizzendaten), and the values of f, f' and f'' the curve is drawn with. Plain data without Qt.

#include "analysis/analysis_result.h"

#include <string>
#include <vector>

namespace quadrova {

// A point to mark: a critical point, or an end of the interval (drawn only in the classic lettering).
struct Sonderpunkt {
    const Skizzenpunkt* punkt = nullptr;
    bool randpunkt = false;
};

// The value of f^(i) (i = 0, 1, 2) at x.
double Skizzenwert(const Skizzendaten& d, int i, double x);

// Name with coordinates: "H(0 | 0)", with the German decimal comma.
std::string MitKoordinaten(const std::string& name, double x, double y);

} // namespace quadrova
