// The term parser on arbitrary bytes: every text is parsed or rejected, and an accepted term's
// canonical form reads back as the same polynomial.

#include "solver/analysis_state.h"
#include "core/term_parser.h"
#include "solver/term_input.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    quadrova::AnalysisState st;
    quadrova::init(st);
    bool ok = true;
    quadrova::String2Poly(st, text, ok);
    (void)quadrova::FehlzeichenKillen(text);
    if (!ok) {
        return 0;
    }
    // The field now shows the canonical term; reading it again must give the same coefficients.
    const quadrova::IntVec first = st.Poly;
    const std::string canonical = st.Kanonisch;
    quadrova::init(st);
    bool again = true;
    quadrova::String2Poly(st, canonical, again);
    if (!again || st.Poly != first) {
        std::abort();
    }
    return 0;
}
