// The full discussion of a family (reading, cases, formulas, loci, common points, text), one
// benchmark per textbook family of the tests' table: the median over the table and its slowest
// member are the figures.
#include "family/family_discussion.h"
#include "family/family_term.h"
#include "family/family_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

constexpr std::array<const char*, 12> kSchar = {
    "x^3 - t x^2",       "t x^3 - 3x",      "1/t x^3 - x",          "(x - t)^2 (x + 1)",
    "x^4 - 2k x^2",      "x^3 + t x^2 + x", "-1/4 x^4 + t x^2",     "x^3 - 3t^2 x + 2",
    "(x^2 - t)(x - 1)",  "x^3/(t^2 + 1) - t x", "t x^4 - x^2",      "x^4 - t x^3",
};

std::string Bericht(const char* term) {
    const auto l = quadrova::schar::ScharTermLesen(term);
    const auto b = quadrova::schar::BereichLesen("", l.parameter);
    return quadrova::schar::ScharBericht(quadrova::schar::ScharUntersuchen(*l.term, l.parameter, *b.bereich));
}

void BM_Schar(benchmark::State& state) {
    const char* term = kSchar[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(Bericht(term));
    state.SetLabel(term);
}
BENCHMARK(BM_Schar)->DenseRange(0, kSchar.size() - 1)->Unit(benchmark::kMillisecond);

} // namespace
