#pragma once
// What a document's sketch draws: the sketch of one function, or the members of a family with the
// loci (its own plane, from SkizzeBerechnen).

#include "analysis/analysis_result.h"
#include "family/family_sketch.h"

#include <memory>

namespace quadrova::doc {

struct Skizzenquelle {
    const Analyseergebnis* analyse = nullptr;
    std::shared_ptr<const schar::Scharskizze> schar;
};

} // namespace quadrova::doc
