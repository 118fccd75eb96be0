#pragma once
// The text and JSON formats of quadrova-report for one term: the report text (with the complete
// scheme when asked), or the analysis result as JSON, or {"fehler": [...]} for a rejected term.
#include "cli/tool_output.h"

#include <string>
#include <string_view>
#include <vector>

namespace quadrova::werkzeug {

struct Berichtswunsch {
    bool json = false;
    bool extras = false;
    bool naeherung = true; // the answer to the approximation question
    bool vollstaendig = false;
    // A term with a parameter is a family (cli/family_writer.h): its domain and the conditions.
    std::string bereich;
    std::vector<std::string> bedingungen;
};

Ausgabe BerichtSchreiben(std::string_view term, const Berichtswunsch& w);

} // namespace quadrova::werkzeug
