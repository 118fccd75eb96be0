#pragma once
// The discussion of a textbook term (analysis_result.h: Lehrbuchdiskussion) as German report text
// in the order of the complete school scheme: the expanded term, derivatives, symmetry, behaviour
// at ±∞, S_y, the zeros with their reasoning and multiplicities, the special points with the
// reasoning of f'(x) = 0 and f''(x) = 0, for a parabola the vertex and vertex form, monotonicity,
// curvature, sign table, value table and, with the extras, tangents and areas.

#include "analysis/analysis_result.h"

#include <string>

namespace quadrova {

// The whole text, lines separated by "\n", no line feed at the end. r.lehrbuch and r.schema are set.
std::string LehrbuchText(const Analyseergebnis& r);

// Sections, for the typeset document and the tests of their wording.
std::string AbleitungenText(const Lehrbuchdiskussion& d);
std::string ScheitelText(const Scheitelpunkt& s);
std::string LehrbuchVorzeichenText(const Lehrbuchdiskussion& d);
std::string LehrbuchWerteText(const Lehrbuchdiskussion& d);
std::string LehrbuchTangentenText(const std::vector<Lehrbuchtangente>& t);
std::string LehrbuchFlaechenText(const std::vector<Lehrbuchflaeche>& f);
// "Ausmultipliziert: f(x) = 1/4x⁴ − 2x²"
std::string LehrbuchKopf(const Lehrbuchdiskussion& d);
// A number as the discussion writes it: the closed form, with its decimal beside it where it is
// not whole; "≈ decimal" without closed form.
std::string ZahlMitDezimal(const schema::ExakteZahl& z);

} // namespace quadrova
