// Generating task sets: 30 tasks of each level in one process, with the candidates built and
// checked per accepted function as a counter.

#include "task_generator/generator.h"

#include <benchmark/benchmark.h>

namespace {

// The counters sum over all iterations. The seed rises by one each round, so every round builds a
// different set while the whole run stays reproducible.
void Satz(benchmark::State& state, quadrova::aufgaben::Niveau niveau) {
    using namespace quadrova::aufgaben;
    long kandidaten = 0, angenommen = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Auftrag a;
        a.niveau = niveau;
        a.anzahl = 30;
        a.seed = seed++;
        const Erzeugung e = Erzeugen(a);
        kandidaten += e.kandidaten;
        angenommen += static_cast<long>(e.aufgaben.size());
        benchmark::DoNotOptimize(e.aufgaben.data());
    }
    // Total candidates divided by total accepted tasks, for example 600 candidates for 300 tasks
    // gives 2. It is 0 when nothing was accepted, which avoids a division by zero.
    state.counters["kandidaten_je_aufgabe"] = angenommen > 0 ? static_cast<double>(kandidaten) / static_cast<double>(angenommen) : 0;
    // Falls below 30 when the generator finds fewer tasks than asked for.
    state.counters["aufgaben_je_satz"] = static_cast<double>(angenommen) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(Satz, Leicht30, quadrova::aufgaben::Niveau::Leicht)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Satz, Mittel30, quadrova::aufgaben::Niveau::Mittel)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Satz, Abitur30, quadrova::aufgaben::Niveau::Abitur)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
