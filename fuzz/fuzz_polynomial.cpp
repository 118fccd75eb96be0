// The whole analysis on arbitrary polynomials rather than arbitrary text: the bytes give the six
// coefficients (32 bits each, a mask byte choosing which are 0), so that nearly every input passes
// the parser and reaches the solver, both roads of the report and the extras. Every run must satisfy
// the properties of analysis_properties.h, and the term written from the coefficients must be
// accepted exactly when its degree is 3 to 5 (every coefficient is within 32 bits) and then read back
// as exactly those coefficients.

#include "analysis_properties.h"
#include "solver/analysis_state.h"
#include "core/number_text.h"
#include "analysis/analysis_with_state.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::uint8_t mask = data[0];
    std::array<std::int32_t, 6> c{};
    for (std::size_t k = 0; k < 6; ++k) {
        std::uint32_t u = 0;
        const std::size_t at = 1 + 4 * k;
        if (at + 4 <= size) {
            std::memcpy(&u, data + at, 4);
        }
        c[k] = (mask >> k) & 1 ? static_cast<std::int32_t>(u) : 0;
    }
    std::string term;
    for (int k = 5; k >= 0; --k) {
        const std::int64_t v = c[static_cast<std::size_t>(k)];
        if (v == 0) {
            continue;
        }
        term += (v < 0 ? "-" : "+") + quadrova::Str(v < 0 ? -v : v);
        if (k >= 1) {
            term += "x^" + quadrova::Str(static_cast<std::int64_t>(k));
        }
    }
    for (const bool answer : {true, false}) {
        quadrova::AnalysisState st;
        quadrova::Analyseergebnis r = quadrova::Analysieren(st, term, {.extras = true});
        const bool question = r.frageOffen;
        quadrova::Fortsetzen(st, r, answer);
        quadrova::fuzz::CheckAnalysisRun(r, term);
        quadrova::fuzz::Require(r.eingelesen == (c[3] != 0 || c[4] != 0 || c[5] != 0),
                                r.eingelesen ? "a term below degree 3 accepted" : "a term of degree 3 to 5 rejected", term);
        for (std::size_t k = 0; r.eingelesen && k < r.f.size(); ++k) {
            quadrova::fuzz::Require(r.f[k] == (k < c.size() ? c[k] : 0), "the term does not read as its coefficients",
                                    term);
        }
        if (!answer && !question) {
            break;
        }
    }
    return 0;
}
