#pragma once
// The complete scheme's lines in the typeset report: the scheme's sections written with the
// document's notation. The formula trees go through the output's own writer (MathML for browsers,
// an inline formula object for Qt's layout), rounded values get the chosen decimal sign, and a
// point never breaks across lines.

#include "document/text_format.h"
#include "scheme/scheme_text.h"

#include <functional>
#include <string>

namespace quadrova::doc {

// The HTML of one closed form in the output at hand.
using FormelHtml = std::function<std::string(const exact::Term&)>;

// The words as HTML: escaped, a lone x in italics, "S_y" with its subscript.
schema::Schreibweise DokumentSchreibweise(Zahlformat z, FormelHtml formel);

} // namespace quadrova::doc
