#pragma once
// The classic text of one report section straight from a working memory: the analysis' step
// followed by the renderer's section, for tests that set up a state by hand.

#include "solver/analysis_state.h"

#include <string>

namespace quadrova::testing {

std::string Vorzeichentabelle(const AnalysisState& st);
std::string Wertetabelle(const AnalysisState& st);
std::string Beschreibung(AnalysisState& st);
std::string Worthuelse(const AnalysisState& st, int t); // the stretch that ends at SPunkt(t)
std::string RandLinks(const AnalysisState& st);         // clause of the start point A
std::string RandRechts(const AnalysisState& st);        // clause of the end point

// The extras' sections, appended to text: all three, the tangents, the second meeting point of a
// cubic's tangent, the areas.
void Extras(AnalysisState& st, std::string& text);
void Tangentengleichungen(AnalysisState& st, std::string& text);
void Tangentenschnitt(AnalysisState& st, std::string& text);
void Flaechenberechnungen(AnalysisState& st, std::string& text);

} // namespace quadrova::testing
