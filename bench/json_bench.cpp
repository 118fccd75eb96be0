// Writing the analysis result as JSON, the part --json adds to a run: the result alone and the result
// with the exact values (computed once beforehand; only turning them into JSON is measured), on the
// report benchmark's example terms with extras on and the approximation question answered yes.

#include "analysis/analysis_driver.h"
#include "report/analysis_json.h"

#include <benchmark/benchmark.h>

#include <array>
#include <utility>

namespace {

// The result without and with the complete scheme.
struct Lauf {
    quadrova::Analyseergebnis r;
    quadrova::Analyseergebnis mitSchema;
};

Lauf Analysieren(const char* term) {
    Lauf l;
    l.r = quadrova::Analysieren(term, {.extras = true});
    quadrova::Fortsetzen(l.r, true);
    l.mitSchema = l.r;
    quadrova::SchemaErgaenzen(l.mitSchema);
    return l;
}

void Ergebnis(benchmark::State& state, const char* term) {
    const Lauf l = Analysieren(term);
    for (auto _ : state) {
        std::string j = quadrova::AlsJson(l.r);
        benchmark::DoNotOptimize(j.data());
    }
}

void MitExakt(benchmark::State& state, const char* term) {
    const Lauf l = Analysieren(term);
    for (auto _ : state) {
        std::string j = quadrova::AlsJson(l.mitSchema);
        benchmark::DoNotOptimize(j.data());
    }
}

// The terms of bench/report_bench.cpp.
constexpr std::array<std::pair<const char*, const char*>, 11> kTerme = {{
    {"Beispiel1", " xxxxx + xxx + x"},
    {"Beispiel2", " 3xxxx-36xxx+138xx-180x"},
    {"Beispiel3", " 4xxxxx-20xxx"},
    {"Beispiel4", " xxxxx-32"},
    {"Beispiel5", " xxxxx-7xxxx+19xxx-25xx+16x-4"},
    {"Beispiel6", "xxxxx-5xxxx+3xxx+17xx-28x+12"},
    {"Beispiel7", " xxxxx-9xxxx+23xxx-15xx"},
    {"Beispiel8", " 3xxxx-36xxx+138xx-180x+1"},
    {"Beispiel9", " xxxxx-9xxxx+31xxx-51xx+40x-12"},
    {"Beispiel6Getippt", "x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12"},
    {"PrimzahlZeilen", "x^5 + x^4 + 2147483579x^3 + 2147483587x^2 + 2147483629x + 2147483647"},
}};

const bool kAngemeldet = [] {
    for (const auto& [name, term] : kTerme) {
        benchmark::RegisterBenchmark((std::string("JsonErgebnis/") + name).c_str(), Ergebnis, term);
        benchmark::RegisterBenchmark((std::string("JsonMitExakt/") + name).c_str(), MitExakt, term);
    }
    return true;
}();

} // namespace
