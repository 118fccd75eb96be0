#pragma once
// quadrova-report for a term with a parameter: the discussion of the family of functions.

#include "cli/options.h"

#include <string_view>

namespace quadrova::cli {

// True when the term has a parameter and so belongs to the family's discussion.
bool IstSchar(std::string_view term);

// Writes the family's discussion (text or JSON) and gives the exit code.
int ScharAusgeben(const Aufruf& aufruf);

} // namespace quadrova::cli
