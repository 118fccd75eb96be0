#pragma once
// The typeset formats of quadrova-report (html, pdf) in two steps: the analyses, which compute
// without Qt, and the typesetting, which needs a QGuiApplication in the calling thread (Qt's text
// layout and fonts belong to the GUI thread).
#include "cli/tool_output.h"
#include "analysis/analysis_result.h"
#include "family/family_analysis.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quadrova::werkzeug {

struct Dokumentwunsch {
    bool pdf = false;
    bool svg = false; // the sketch of the first analysis instead of the document
    // The sketch's view (left, right, bottom, top); none: the sketch window's start view.
    std::optional<std::array<double, 4>> ansicht;
    bool extras = false;
    bool naeherung = true;
    bool komma = true;  // German decimal comma
    bool platz = false; // worksheet: room to work below each task
    std::string bereich;                  // a family's domain of the parameter; empty: every value
    std::vector<std::string> bedingungen; // a family's questions on the parameter
};

struct Dokumentanalysen {
    std::vector<Analyseergebnis> analysen;     // the accepted single functions
    std::vector<schar::Scharanalyse> scharen;  // the accepted families
    // The accepted terms in the order typed: a family (index into scharen) or a function (analysen).
    struct Teil {
        bool schar = false;
        std::size_t nummer = 0;
    };
    std::vector<Teil> folge;
    bool abgelehnt = false; // some term was rejected: code 1
    std::string err;        // one line per rejected term, with its number and reason
    // The rejection of the first rejected term as the lines of {"fehler": [...]}.
    std::vector<std::string> fehler;
    std::size_t fehlerStelle = 0, fehlerLaenge = 0; // its place in the term, as --json names it
};

Dokumentanalysen DokumentAnalysieren(const std::vector<std::string>& terme, const Dokumentwunsch& w);

// The document of the accepted analyses (at least one), or the sketch of the first as SVG; needs
// the GUI thread.
std::string DokumentSetzen(const Dokumentanalysen& a, const Dokumentwunsch& w);

} // namespace quadrova::werkzeug
