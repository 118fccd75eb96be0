#pragma once
// The exact values of the complete scheme as the "exakt" member of the JSON output:
//   "exakt": {
//     "nullstellen": [ {"ableitung": 0, "vielfachheit": 2,
//                       "x": {"wert": 1.4142135623730951, "formel": "sqrt(2)", "anzeige": "√2"}}, … ],
//     "punkte": [ {"art": "Hochpunkt", "x": {…}, "y": {…}}, … ]
//   }
// "formel" is null where no closed form in real radicals exists, and "anzeige" is then the decimal text.

#include "core/json_writer.h"
#include "scheme/complete_scheme.h"

namespace quadrova::schema {

// Writes the object above as the next value of w.
void ExaktJson(JsonSchreiber& w, const KomplettesSchema& s);

} // namespace quadrova::schema
