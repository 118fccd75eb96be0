#pragma once
// The member "schar" of quadrova-report --json (docs/json-schema.md).

#include "family/family_conditions.h"
#include "family/family_result.h"

#include <string>
#include <vector>

namespace quadrova::schar {

std::string ScharAlsJson(const std::string& eingabe, const Scharergebnis& e,
                         const std::vector<Bedingungsantwort>& antworten, const std::string& text);

} // namespace quadrova::schar
