// Textbook terms: the full discussion (reading, expansion, exact scheme, school reasoning, tables,
// the text) and the reading of terms, side by side with the classic reader in one run.
//   Diskussion/Grad5:  a fixed pseudo-random set of textbook terms of degree 2 to 5 with fractions,
//                      each timed once per round in processor time of this thread (the load of the
//                      machine does not count); counters: median and slowest term in microseconds.
//   Diskussion/Grad10: degree 10 with 30-digit numerators and denominators, the same counters.
//   Lesen/*:           the classic reader and the school reader on the same classic terms; the
//                      counter "verhaeltnis" is school time / classic time.

#include "analysis/analysis_driver.h"
#include "core/school_term.h"
#include "core/term_parser.h"
#include "report/textbook_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

double ProzessorMikro() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

std::string Ziffern(std::mt19937_64& z, int n) {
    std::string s(1, static_cast<char>('1' + z() % 9));
    for (int i = 1; i < n; ++i) s += static_cast<char>('0' + z() % 10);
    return s;
}

// a_n/b x^n + ... with numerators of `stellen` digits and small or `stellen`-digit denominators.
std::vector<std::string> Terme(int gradMin, int gradMax, int stellen, int anzahl, unsigned saat) {
    std::mt19937_64 z(saat);
    std::vector<std::string> out;
    for (int i = 0; i < anzahl; ++i) {
        const int n = gradMin + static_cast<int>(z() % static_cast<unsigned>(gradMax - gradMin + 1));
        std::string t;
        for (int k = n; k >= 0; --k) {
            if (k != n && z() % 3 == 0) continue;
            t += z() % 2 ? " - " : " + ";
            t += Ziffern(z, stellen) + "/" + (stellen > 2 ? Ziffern(z, stellen) : std::to_string(2 + z() % 5));
            t += "x^" + std::to_string(k);
        }
        out.push_back(t);
    }
    return out;
}

void Diskussion(benchmark::State& state, const std::vector<std::string>& terme) {
    std::vector<double> mikro;
    for (auto _ : state) {
        mikro.clear();
        for (const std::string& t : terme) {
            const double t0 = ProzessorMikro();
            const auto r = quadrova::Analysieren(t);
            // a drawn term whose fractions cancel to whole numbers is classic: not counted
            if (!r.lehrbuch) continue;
            benchmark::DoNotOptimize(quadrova::LehrbuchText(r));
            mikro.push_back(ProzessorMikro() - t0);
        }
    }
    std::sort(mikro.begin(), mikro.end());
    state.counters["median_us"] = mikro[mikro.size() / 2];
    state.counters["max_us"] = mikro.back();
}

void BM_DiskussionGrad5(benchmark::State& state) {
    static const auto terme = Terme(2, 5, 1, 200, 25);
    Diskussion(state, terme);
}
BENCHMARK(BM_DiskussionGrad5)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DiskussionGrad10(benchmark::State& state) {
    static const auto terme = Terme(10, 10, 30, 20, 26);
    Diskussion(state, terme);
}
BENCHMARK(BM_DiskussionGrad10)->Iterations(1)->Unit(benchmark::kMillisecond);

// Classic terms as the classic reader takes them.
std::vector<std::string> KlassischeTerme() {
    std::mt19937_64 z(27);
    std::vector<std::string> out;
    for (int i = 0; i < 500; ++i) {
        std::string t;
        for (int k = 5; k >= 0; --k) {
            const long c = static_cast<long>(z() % 2001) - 1000;
            if (c == 0) continue;
            t += (c < 0 ? " - " : " + ") + std::to_string(std::labs(c)) + (k ? "x^" + std::to_string(k) : "");
        }
        out.push_back(t);
    }
    return out;
}

void BM_LesenVergleich(benchmark::State& state) {
    const auto terme = KlassischeTerme();
    double klassisch = 0;
    double schule = 0;
    for (auto _ : state) {
        double t0 = ProzessorMikro();
        for (const auto& t : terme) {
            int schritte = 0;
            benchmark::DoNotOptimize(quadrova::TermLesen(t, schritte));
        }
        klassisch += ProzessorMikro() - t0;
        t0 = ProzessorMikro();
        for (const auto& t : terme) benchmark::DoNotOptimize(quadrova::SchulTermLesen(t));
        schule += ProzessorMikro() - t0;
    }
    state.counters["klassisch_us"] = klassisch / static_cast<double>(state.iterations()) / 500;
    state.counters["schule_us"] = schule / static_cast<double>(state.iterations()) / 500;
    state.counters["verhaeltnis"] = schule / klassisch;
}
BENCHMARK(BM_LesenVergleich)->Iterations(20);

} // namespace
