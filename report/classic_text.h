#pragma once
// The classic report text: the renderer of the analysis result into the output area's text. Every
// phrase of the report lives here once; the school road and the approximation path share it.

#include "report/analysis_result.h"

#include <string>

namespace quadrova {

// The whole text for the run's road (for an unfinished approximation question: the school part
// with the closing sentence that no description follows).
std::string KlassischerText(const Analyseergebnis& r);

// The school part up to the zero-set summary (what the analysis keeps in Gelaber).
std::string Schulteil(const Analyseergebnis& r);

// The lines that close the school part when the approximation path takes over.
std::string ErkanntTeil(const KritischeStellen& erkannt);

// The approximation path's part, from its heading to the end.
std::string Naeherungsteil(const Analyseergebnis& r);

// Sections, for callers that render one of them alone.
std::string VorzeichentabelleText(const Vorzeichentafel& v);
std::string WertetabelleText(const Wertetafel& w);
std::string BeschreibungText(const Verlaufsbeschreibung& b);
std::string WorthuelseText(const Beschreibungspunkt& p);
std::string RandLinksText(const Beschreibungspunkt& p);
std::string RandRechtsText(const Beschreibungspunkt& p);
std::string ZusaetzeText(const Zusaetze& z);
std::string TangentenText(const std::vector<Tangente>& t);
std::string TangentenschnittText(double q);
std::string FlaechenText(const Zusaetze& z);

} // namespace quadrova
