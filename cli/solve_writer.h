#pragma once
// quadrova-solve for one equation given as arguments: the coefficient texts A0 A1 ... An, or an
// equation in school notation. The window's answer text, or with json the object
// {"loesungen": [...], "text": ...} / {"fehler": ...}; a usage error (no coefficients, more than
// eleven) has code 2 and its reason in err.
#include "cli/tool_output.h"

#include <string>
#include <vector>

namespace quadrova::werkzeug {

Ausgabe GleichungLoesen(const std::vector<std::string>& felder, bool json);

// The JSON answer for one line of the standard input (coefficients separated by blanks, or an
// equation when the line holds "="), with a line feed; code 1 when the line was rejected.
Ausgabe GleichungszeileLoesen(const std::string& zeile);

} // namespace quadrova::werkzeug
