#pragma once
// Exact values in school typography for the typeset report: a line of the complete scheme (display
// notation "(3 + √5)/2", "−√(2 + √3)", "⁴√5", "∛4") becomes HTML with real fractions (numerator
// raised, denominator lowered, the fraction slash between) and roots whose radicand carries the
// root's bar instead of brackets. The HTML file and the PDF render the same fragment.

#include "document/text_format.h"

#include <string>
#include <string_view>

namespace quadrova::doc {

// The chosen decimal sign, an italic x, "S_y" with its subscript; blanks stay as they are, but
// inside a point they do not break (PunkteBinden).
std::string SchemaHtml(std::string_view zeile, Zahlformat z);

} // namespace quadrova::doc
