#pragma once
// The typeset document of a family of functions: the family's sections (one wording for the text,
// the window and the document) written in the document's notation, with the subscripts of f_t and
// S_y set, and the sketch of several members with the loci.

#include "document/content.h"
#include "family/family_analysis.h"

namespace quadrova::doc {

// The document of an accepted family (a.ergebnis is set) with the answers to its conditions; its
// decimals written as z says.
Dokument ScharAufbauen(const schar::Scharanalyse& a, Zahlformat z);

} // namespace quadrova::doc
