#pragma once
// The typed term enters the analysis: what the parser read goes into the state.

#include "solver/analysis_state.h"

#include <string>

namespace quadrova {

// Parses the text of EingabeF, fills Pnom row 0 and checks that the degree lies between 3 and 5.
// Shows nothing: on a rejection st.Ablehnungsgrund says why, and the caller shows it.
void Einlesen(AnalysisState& st, const std::string& eingabe, bool& ok);

// Reads the term (core/term_parser.h). On success writes Poly, PGrad and the canonical term for
// EingabeF (st.Kanonisch, which the caller puts into the field); on failure st.Ablehnungsgrund
// holds the reason of the first failing check.
void String2Poly(AnalysisState& st, const std::string& eingabe, bool& ok);

// Loop guard shared by the whole run (st.wzaehler): more than 500 guarded iterations make ok false.
void Whilekontrolle(AnalysisState& st, bool& ok);

} // namespace quadrova
