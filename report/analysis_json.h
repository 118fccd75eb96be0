#pragma once
// The analysis result as one JSON object (schema 1, described in docs/json-schema.md).

#include "core/json_writer.h"
#include "report/analysis_result.h"

#include <functional>
#include <string>
#include <vector>

namespace quadrova {

// Writes the value of the member "exakt" (the exact values beside the analysis, scheme/exact_json.h).
using ExaktSchreiber = std::function<void(JsonSchreiber&)>;

// The result of an accepted term: {"schema": 1, ...}, without a final line feed; with exakt given,
// the member "exakt" comes last.
std::string AlsJson(const Analyseergebnis& r, const ExaktSchreiber& exakt = {});

// A rejected term: {"fehler": [the lines of the messages]}.
std::string FehlerAlsJson(const std::vector<std::string>& meldungen);

} // namespace quadrova
