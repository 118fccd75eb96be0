// Speed and accuracy of the equation solver on the measured set (tests/equation_solver/
// reference_roots.h). Each benchmark times the solving of every equation of one group, from the
// eleven field texts (reading, square-free decomposition, zeros) as the window does; its counters
// compare the answers with the exact real zeros:
//   s_pro_Gleichung      CPU time per equation (e.g. 3.1u = 3.1 microseconds)
//   falsche_Antworten    equations with a zero missed, spurious, merged or of wrong multiplicity
//   ueber_4L             zeros further than 4 L from the truth (L: the limit of double evaluation)
//   F/L_median, F/L_p99, F/L_max   distribution of error / L over the simple zeros
//   exakt_Gleichungen    equations for which some sign needed exact rational evaluation
// bench/compare_numpy.py sets the per-equation times beside numpy.roots on the same equations.
#include "tests/equation_solver/reference_roots.h"

#include <benchmark/benchmark.h>


namespace {

using namespace quadrova;

struct Fall {
    KoeffTexte texte;
    const referenz::Testgleichung* t;
};

// The field texts whose exact values are the doubles of the set.
KoeffTexte Texte(const KoeffWerte& a) {
    KoeffTexte t;
    for (std::size_t i = 0; i < a.size(); ++i) t[i] = referenz::ExakterText(a[i]);
    return t;
}

const std::vector<referenz::Gruppe>& Gruppen() {
    static const std::vector<referenz::Gruppe> gruppen = referenz::Messmenge();
    return gruppen;
}

void Loesen(benchmark::State& state) {
    const auto& gruppe = Gruppen()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(gruppe.name);
    std::vector<Fall> faelle;
    for (const auto& t : gruppe.gleichungen) faelle.push_back({Texte(t.a), &t});
    GleichungsLoeser g;
    for (auto _ : state) {
        for (const auto& f : faelle) {
            KoeffTexte t = f.texte;
            g.GleichungEinlesen(t);
            g.NullstellenBerechnen();
            benchmark::DoNotOptimize(g.Nullstellen[0][0]);
        }
    }
    referenz::Bilanz b;
    int exakt = 0;
    for (const auto& f : faelle) {
        KoeffTexte t = f.texte;
        g.GleichungEinlesen(t);
        g.NullstellenBerechnen();
        exakt += g.exakteAuswertungen > 0 ? 1 : 0;
        b.Pruefe(referenz::AlsPoly(f.t->a), f.t->wahr, referenz::Loesungen(g));
    }
    const auto n = static_cast<double>(faelle.size());
    state.counters["s_pro_Gleichung"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["Gleichungen"] = n;
    state.counters["falsche_Antworten"] = b.falscheAntworten;
    state.counters["ueber_4L"] = b.ueber4L;
    state.counters["F/L_median"] = b.Quantil(0.5);
    state.counters["F/L_p99"] = b.Quantil(0.99);
    state.counters["F/L_max"] = b.Quantil(1);
    state.counters["exakt_Gleichungen"] = exakt;
}
BENCHMARK(Loesen)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// Reading the eleven field texts (exact values) of a degree-10 equation.
void Einlesen(benchmark::State& state) {
    const KoeffTexte roh{"1,5", "−2", " 3 ", "0.25", "-7", "8", "1e-3", "2,5E3", "-0,001", "4", "1"};
    GleichungsLoeser g;
    for (auto _ : state) benchmark::DoNotOptimize(g.GleichungEinlesen(roh));
}
BENCHMARK(Einlesen);

} // namespace
