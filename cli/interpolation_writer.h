#pragma once
// quadrova-interpolation: one run of the interpolation window's compute buttons from the texts of
// its fields. The window's fields as text lines, or with json one object; a field that is no
// number, or two equal abscissas, has code 1 and the window's message (with json as
// {"fehler": "..."}).
#include "cli/tool_output.h"

#include <string>
#include <vector>

namespace quadrova::werkzeug {

struct Interpolationswunsch {
    std::vector<std::string> punkte; // x0, y0, x1, y1, ... as typed (at most ten points)
    std::vector<std::string> stellen; // the argument fields 1 to 9 (field 0 is always 0)
    bool strecken = false;            // "Berechnen und ggf. Strecken"
    bool json = false;
};

// Code 2 with the reason when the wish does not fit the window (an odd number of texts, more than
// ten points or nine arguments).
Ausgabe InterpolationSchreiben(const Interpolationswunsch& w);

} // namespace quadrova::werkzeug
