// A whole analysis as the start button runs it: parse, solve, tables, description and extras, on
// the main window's example terms (the approximation-road ones with the question answered yes).

#include "analysis/analysis_driver.h"
#include "report/classic_text.h"

#include <benchmark/benchmark.h>

namespace {

void GanzerLauf(benchmark::State& state, const char* term) {
    std::string bericht;
    bool skizze = false;
    for (auto _ : state) {
        quadrova::Analyseergebnis r = quadrova::Analysieren(term, {.extras = true});
        quadrova::Fortsetzen(r, true);
        bericht = quadrova::KlassischerText(r);
        skizze = r.skizze.has_value();
        benchmark::DoNotOptimize(bericht.data());
    }
    if (bericht.empty() || !skizze) state.SkipWithError("kein fertiger Bericht");
}

BENCHMARK_CAPTURE(GanzerLauf, Beispiel1, " xxxxx + xxx + x");
BENCHMARK_CAPTURE(GanzerLauf, Beispiel2, " 3xxxx-36xxx+138xx-180x");
BENCHMARK_CAPTURE(GanzerLauf, Beispiel3, " 4xxxxx-20xxx");
BENCHMARK_CAPTURE(GanzerLauf, Beispiel4, " xxxxx-32");
BENCHMARK_CAPTURE(GanzerLauf, Beispiel5, " xxxxx-7xxxx+19xxx-25xx+16x-4");
BENCHMARK_CAPTURE(GanzerLauf, Beispiel6, "xxxxx-5xxxx+3xxx+17xx-28x+12");
BENCHMARK_CAPTURE(GanzerLauf, Beispiel7, " xxxxx-9xxxx+23xxx-15xx");
BENCHMARK_CAPTURE(GanzerLauf, Beispiel8, " 3xxxx-36xxx+138xx-180x+1");
BENCHMARK_CAPTURE(GanzerLauf, Beispiel9, " xxxxx-9xxxx+31xxx-51xx+40x-12");
BENCHMARK_CAPTURE(GanzerLauf, Beispiel6Getippt, "x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12");
// The slowest accepted term of the divisor search: the absolute term of every row (f, f', f'', f'''
// after dividing out the common factor) is a prime just below 2^31.
BENCHMARK_CAPTURE(GanzerLauf, PrimzahlZeilen,
                  "x^5 + x^4 + 2147483579x^3 + 2147483587x^2 + 2147483629x + 2147483647");

} // namespace
