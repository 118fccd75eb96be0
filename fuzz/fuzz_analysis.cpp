// The whole analysis on an arbitrary typed term, with the extras on, once with each answer to the
// question about approximation methods, and the report written from each result. Every run must
// satisfy the properties of analysis_properties.h.

#include "analysis_properties.h"
#include "solver/analysis_state.h"
#include "analysis/analysis_with_state.h"
#include "report/classic_text.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const bool answer : {true, false}) {
        quadrova::AnalysisState st;
        quadrova::Analyseergebnis r = quadrova::Analysieren(st, text, {.extras = true});
        const bool question = r.frageOffen;
        quadrova::Fortsetzen(st, r, answer);
        quadrova::fuzz::CheckAnalysisRun(r, text);
        if (!answer && !question) {
            break; // without the question both runs are the same
        }
    }
    return 0;
}
