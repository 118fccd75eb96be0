#pragma once
// The third notation of a formula tree: MathML for the HTML document, which browsers typeset
// themselves (fractions stacked, roots with their bar over the whole radicand).

#include "core/exact/formula_tree.h"

#include <string>

namespace quadrova::exact {

// "<math><mrow>…</mrow></math>": the same signs and brackets as Anzeige, a fraction as <mfrac>, a
// square root as <msqrt>, a higher root as <mroot>; U+2212 for the minus.
std::string MathMl(const Term& t);

} // namespace quadrova::exact
