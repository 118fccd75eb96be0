#pragma once
// The text and JSON formats of quadrova-report for a term with a parameter: the discussion of the
// family of functions, or the refusal as the single function's ({"fehler": [...]} with --json).
#include "cli/tool_output.h"

#include <string>
#include <string_view>
#include <vector>

namespace quadrova::werkzeug {

struct Scharwunsch {
    bool json = false;
    std::string bereich;                  // the parameter's domain; empty: every value
    std::vector<std::string> bedingungen; // questions on the parameter
};

Ausgabe ScharSchreiben(std::string_view term, const Scharwunsch& w);

} // namespace quadrova::werkzeug
