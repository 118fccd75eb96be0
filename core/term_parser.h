#pragma once
// The term parser: the typed term becomes the integer coefficient vector Poly of f.

#include "core/analysis_state.h"

#include <string>
#include <string_view>

namespace quadrova {

// The reasons shared with the reading of terms in school notation (report/expanded_term.h).
inline constexpr std::string_view kGrundGradEinlesen = "Eingabe muss Polynom 3. bis 5. Grades sein!";
inline constexpr std::string_view kGrundBereich = "Die Koeffizienten müssen zwischen -2147483648 und 2147483647 liegen.";

// Parses the text of EingabeF, fills Pnom row 0 and checks that the degree lies between 3 and 5.
// Shows nothing: on a rejection st.Ablehnungsgrund says why, and the caller shows it.
void Einlesen(AnalysisState& st, const std::string& eingabe, bool& ok);

// The parser proper. On success writes Poly, PGrad and the canonical term for EingabeF
// (st.Kanonisch, which the caller puts into the field); on failure st.Ablehnungsgrund holds the
// reason of the first failing check.
void String2Poly(AnalysisState& st, const std::string& eingabe, bool& ok);

// s without every character outside "0123456789+-x*^". String2Poly rejects every other character
// except blanks, tabs and no-break spaces before it calls this, so only those are dropped there.
std::string FehlzeichenKillen(std::string_view s);

// While a occurs in s, replaces its leftmost occurrence by b (occurrences created by a replacement
// are replaced too).
std::string ZeichenReduzieren(std::string_view s, std::string_view a, std::string_view b);

// Loop guard shared by the whole parse: more than 500 guarded iterations make ok false.
void Whilekontrolle(AnalysisState& st, bool& ok);

} // namespace quadrova
