#pragma once
// The sign table and the value table as school books print them, read off the analysis result:
// the sign table without its columns at the interval ends (every zero of f, f', f'' is a critical
// point, so the stretches outside the outermost points carry the sign of the ends) and with two
// rows more (monotony and curvature with the letters of the points).

#include "document/content.h"
#include "document/text_format.h"
#include "analysis/analysis_result.h"

namespace quadrova::doc {

Tabelle VorzeichenTabelle(const Auswertung& a, Zahlformat z);
Tabelle WerteTabelle(const Wertetafel& w, Zahlformat z);

} // namespace quadrova::doc
