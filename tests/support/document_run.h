#pragma once
// One analysis as the document tool runs it: the question answered by a flag, the complete scheme
// asked for.

#include "document/outputs.h"
#include "analysis/analysis_driver.h"

#include <memory>
#include <string>

namespace quadrova::testing {

struct DokumentLauf {
    std::unique_ptr<Analyseergebnis> ergebnis = std::make_unique<Analyseergebnis>();
    bool angenommen() const { return ergebnis->eingelesen; }
    doc::Bericht bericht() const { return {ergebnis.get()}; }
};

inline DokumentLauf DokumentAnalyse(const std::string& term, bool extras, bool naeherung) {
    DokumentLauf a;
    *a.ergebnis = Analysieren(term, {.extras = extras, .exakt = true});
    Fortsetzen(*a.ergebnis, naeherung);
    return a;
}

} // namespace quadrova::testing
