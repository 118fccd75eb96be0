#pragma once
// The machine-readable answer of the command-line tool.

#include "steckbrief/steckbrief.h"

#include <string>
#include <vector>

namespace quadrova::steckbrief {

// {"koeffizienten": ["-1", "3/4", ...] (lowest power first; empty unless the solution is unique),
//  "art": "eindeutig" | "keine" | "unendlich", "probe": true | false, "text": "..."}
std::string AlsJson(const Ergebnis& e);

// {"fehler": ["Zeile 2 ...", ...]}
std::string FehlerAlsJson(const std::vector<std::string>& fehler);

} // namespace quadrova::steckbrief
