// Exact values and the complete scheme (zeros of f to f''', closed forms, points, symmetry,
// intervals and the German text) for one term.
//   Verteilung*: every term of a fixed pseudo-random set timed once per round (processor time of this
//                thread, so the load of the machine does not count); the counters are the median, the
//                99th percentile and the slowest term in microseconds.
//   Gegner/*:    a fixed adversarial set, one benchmark per term.

#include "scheme/complete_scheme.h"
#include "scheme/scheme_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Poly = std::vector<std::int64_t>;

void Schema(const Poly& f) {
    const auto s = quadrova::schema::BerechneSchema(f);
    benchmark::DoNotOptimize(quadrova::schema::SchemaText(s));
}

// Degree 3 to 5, the leading coefficient non-zero, the others drawn from [-grenze, grenze].
std::vector<Poly> Terme(std::int64_t grenze, int anzahl, unsigned saat) {
    std::mt19937_64 zufall(saat);
    std::uniform_int_distribution<std::int64_t> koeff(-grenze, grenze);
    std::uniform_int_distribution<int> grad(3, 5);
    std::vector<Poly> out;
    while (static_cast<int>(out.size()) < anzahl) {
        Poly f(static_cast<std::size_t>(grad(zufall)) + 1);
        for (auto& c : f) c = koeff(zufall);
        if (f.back() != 0) out.push_back(f);
    }
    return out;
}

double ProzessorMikro() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void Verteilung(benchmark::State& state, std::int64_t grenze) {
    const auto terme = Terme(grenze, 1000, 16);
    std::vector<double> mikro;
    for (auto _ : state) {
        mikro.clear();
        for (const Poly& f : terme) {
            const double t0 = ProzessorMikro();
            Schema(f);
            mikro.push_back(ProzessorMikro() - t0);
        }
    }
    std::sort(mikro.begin(), mikro.end());
    state.counters["median_us"] = mikro[mikro.size() / 2];
    state.counters["p99_us"] = mikro[mikro.size() * 99 / 100];
    state.counters["max_us"] = mikro.back();
}
BENCHMARK_CAPTURE(Verteilung, SchulKoeffizienten, 20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Verteilung, VolleKoeffizienten, 2147483647)->Unit(benchmark::kMillisecond)->Iterations(3);

void Gegner(benchmark::State& state, Poly f) {
    for (auto _ : state) Schema(f);
}
constexpr std::int64_t kG = 2147483647;
// Coefficients near ±2^31.
BENCHMARK_CAPTURE(Gegner, GrosseKoeffizienten, Poly{-kG + 5, kG - 4, -kG + 3, kG - 2, -kG + 1, kG})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gegner, GrosseQuartik, Poly{kG, -kG, kG - 1, -kG, kG})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gegner, GrosserCardano, Poly{kG, kG, 0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gegner, GrosserCardanoBreit, Poly{-kG, kG - 1, -kG + 2, kG})->Unit(benchmark::kMillisecond);
// Irreducible quintics (not solvable; solvable with one real zero; three real zeros).
BENCHMARK_CAPTURE(Gegner, QuintikX5mXm1, Poly{-1, -1, 0, 0, 0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gegner, QuintikLoesbar, Poly{32, 20, 0, 0, 0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gegner, QuintikDreiReell, Poly{5, -10, 0, 0, 0, 2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gegner, QuintikVoll, Poly{-7, 13, -11, 5, 3, 1})->Unit(benchmark::kMillisecond);
// Casus irreducibilis in f and in f'.
BENCHMARK_CAPTURE(Gegner, CasusF, Poly{1, -3, 0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gegner, CasusAbleitung, Poly{0, 4, -6, 0, 1})->Unit(benchmark::kMillisecond);
// Quartics: irreducible with two real zeros, products of quadratics.
BENCHMARK_CAPTURE(Gegner, QuartikZweiReell, Poly{-1, 1, 0, 0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gegner, QuadratProdukt, Poly{-1, 1, 6, -5, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gegner, QuadratProduktQuintik, Poly{-6, 6, 5, -5, -1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gegner, Biquadratisch, Poly{1, 0, -4, 0, 1})->Unit(benchmark::kMillisecond);

} // namespace
