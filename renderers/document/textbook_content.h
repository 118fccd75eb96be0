#pragma once
// The typeset document of a textbook term (analysis_result.h: Lehrbuchdiskussion): the sections of
// the school scheme with the discussion's reasoning and exact values; no sketch.

#include "document/content.h"
#include "document/formula_html.h"

namespace quadrova::doc {

// r.lehrbuch and r.schema are set.
Dokument LehrbuchAufbauen(const Analyseergebnis& r, Zahlformat z, const FormelHtml& formel);

// "Ausmultipliziert: f(x) = …" for a term that was expanded (classic or textbook), as HTML.
std::string AusmultipliziertHtml(const Analyseergebnis& r, Zahlformat z);

} // namespace quadrova::doc
