/*
 * Adds the scheme of r.f once, only when input was read and none exists yet.
 */
#include "analysis/analysis_driver.h"

namespace quadrova {

void SchemaErgaenzen(Analyseergebnis& r) {
    if (!r.eingelesen || r.schema) return;
    r.schema = schema::BerechneSchema(r.f);
}

} // namespace quadrova
