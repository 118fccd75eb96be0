// Steckbrief tasks solved from their text, including the written solution and the probe: the
// textbook cubic, a quintic with six conditions and fractional results, and six conditions with
// decimal and fractional abscissas, where the rationals grow largest.
#include "steckbrief/steckbrief.h"

#include <benchmark/benchmark.h>

namespace {

void lauf(benchmark::State& state, int grad, const char* bedingungen) {
    for (auto _ : state) benchmark::DoNotOptimize(quadrova::steckbrief::Loesen(grad, bedingungen));
}

void Kubik(benchmark::State& state) {
    lauf(state, 3, "N(0)\nH(2|4)\nW(1)");
}
BENCHMARK(Kubik);

void QuintikSechsBedingungen(benchmark::State& state) {
    lauf(state, 5, "punktsymmetrisch\nH(1|2)\nW(2)");
}
BENCHMARK(QuintikSechsBedingungen);

void QuintikKrummeZahlen(benchmark::State& state) {
    lauf(state, 5,
         "P(-2,75|13/7)\nf'(1,125) = -4/9\nf''(-0,3) = 2,5\nf(3/11) = 0,45\nf'''(1/6) = -5,5\nP(7,3|-1/13)");
}
BENCHMARK(QuintikKrummeZahlen);

// Six point conditions stand for twelve equations in six unknowns.
void SechsPunkteZwoelfGleichungen(benchmark::State& state) {
    lauf(state, 5, "H(-2,5|3/7)\nT(1/3|-1,5)\nW(0,7|2/9)\nS(4/3|1)\nE(-1/6|0,25)\nTangente in 2: y = 3/5x - 1");
}
BENCHMARK(SechsPunkteZwoelfGleichungen);

} // namespace
