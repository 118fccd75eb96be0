// 30 generated tasks of level "mittel" as a PDF worksheet with solutions, in one process: generation,
// the analysis of every term the analysis accepts, layout and PDF. The counter says how many tasks
// got a solution; with whole coefficients the level's bounded search space holds fewer than 30.

#include "document/outputs.h"
#include "analysis/analysis_driver.h"
#include "task_generator/generator.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

void ArbeitsblattMittel30(benchmark::State& state, bool ganzeKoeffizienten) {
    static int argc = 1;
    static char name[] = "task_document_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    std::size_t geloest = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        quadrova::aufgaben::Auftrag a;
        a.niveau = quadrova::aufgaben::Niveau::Mittel;
        a.anzahl = 30;
        a.seed = seed++;
        if (ganzeKoeffizienten) a.eigenschaften = {quadrova::aufgaben::Eigenschaft::GanzzahligeKoeffizienten};
        const auto e = quadrova::aufgaben::Erzeugen(a);
        std::vector<quadrova::Analyseergebnis> ergebnisse;
        ergebnisse.reserve(e.aufgaben.size());
        for (const auto& t : e.aufgaben) {
            quadrova::Analyseergebnis r = quadrova::Analysieren(t.term, {.exakt = true});
            quadrova::Fortsetzen(r, true);
            if (r.eingelesen) ergebnisse.push_back(std::move(r));
        }
        std::vector<quadrova::doc::Bericht> berichte;
        for (const auto& r : ergebnisse) berichte.push_back({&r});
        geloest = berichte.size();
        const QByteArray pdf = quadrova::doc::PdfDokument(berichte, {});
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["mit_loesung"] = static_cast<double>(geloest);
}
BENCHMARK_CAPTURE(ArbeitsblattMittel30, Brueche, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ArbeitsblattMittel30, GanzeKoeffizienten, true)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
