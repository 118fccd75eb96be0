#pragma once
// The discussion of a textbook term as the member "lehrbuch" of the JSON output
// (docs/json-schema.md): exact rationals as texts "p/q", exact numbers as in "exakt".

#include "analysis/analysis_result.h"
#include "core/json_writer.h"

namespace quadrova {

// Writes the object as the next value of w.
void LehrbuchJson(JsonSchreiber& w, const Lehrbuchdiskussion& d);

// Coefficients lowest power first as exact texts: ["0", "0", "-2", "0", "1/4"].
void RationaleKoeffizienten(JsonSchreiber& w, const exact::RationalesPolynom& p);

} // namespace quadrova
