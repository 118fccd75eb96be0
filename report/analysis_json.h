#pragma once
// The analysis result as one JSON object (schema 1, described in docs/json-schema.md).

#include "report/analysis_result.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quadrova {

// The result of an accepted term: {"schema": 1, ...}, without a final line feed; exakt, where
// given, becomes the member "exakt" (the exact values beside the analysis, scheme/exact_json.h).
std::string AlsJson(const Analyseergebnis& r, const std::optional<nlohmann::ordered_json>& exakt = std::nullopt);

// A rejected term: {"fehler": [the lines of the messages]}.
std::string FehlerAlsJson(const std::vector<std::string>& meldungen);

} // namespace quadrova
