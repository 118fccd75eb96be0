#pragma once
// The analysis result as one JSON object (schema 1, described in docs/json-schema.md).

#include "core/json_writer.h"
#include "analysis/analysis_result.h"

#include <string>
#include <vector>

namespace quadrova {

// The result of an accepted term: {"schema": 1, ...}, without a final line feed; when the result
// carries the complete scheme, its exact values come last as the member "exakt" (scheme/exact_json.h).
std::string AlsJson(const Analyseergebnis& r);

// A rejected term: {"fehler": [the lines of the messages]}.
std::string FehlerAlsJson(const std::vector<std::string>& meldungen);

} // namespace quadrova
