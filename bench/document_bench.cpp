// The typeset report as a user gets it: whole processes of quadrova-report for one report with
// sketch as PDF and as HTML, a worksheet of 30 terms as PDF (with its peak memory), and the
// classic text beside them. In-process figures of the layout alone follow.

#include "document/outputs.h"
#include "analysis/analysis_driver.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* const kBeispiel6 = "xxxxx-5xxxx+3xxx+17xx-28x+12";

struct Verbrauch {
    double sekunden = 0; // processor time of the process (user + system)
    long kb = -1;        // peak memory; -1 when the run failed
};

// Runs quadrova-report with stdout into /dev/null (not a terminal). The processor time of the
// process, not the wall clock, so that other work on the machine does not count.
Verbrauch Prozess(std::vector<std::string> args) {
    args.insert(args.begin(), QUADROVA_REPORT_EXE);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Verbrauch v;
    if (posix_spawn(&pid, QUADROVA_REPORT_EXE, &fa, nullptr, argv.data(), environ) == 0) {
        int st = 0;
        rusage r{};
        wait4(pid, &st, 0, &r);
        if (WIFEXITED(st) && WEXITSTATUS(st) == 0) v.kb = r.ru_maxrss;
        const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
        v.sekunden = s(r.ru_utime) + s(r.ru_stime);
    }
    posix_spawn_file_actions_destroy(&fa);
    return v;
}

void Ganz(benchmark::State& state, std::vector<std::string> args) {
    long kb = 0;
    for (auto _ : state) {
        const Verbrauch v = Prozess(args);
        if (v.kb < 0) state.SkipWithError("quadrova-report ist gescheitert");
        state.SetIterationTime(v.sekunden);
        kb = std::max(kb, v.kb);
    }
    state.counters["Spitze_MB"] = static_cast<double>(kb) / 1024;
}

std::vector<std::string> Arbeitsblatt(std::size_t n) {
    const char* terme[] = {" xxxxx + xxx + x", " 3xxxx-36xxx+138xx-180x", " 4xxxxx-20xxx", " xxxxx-32",
                           " xxxxx-7xxxx+19xxx-25xx+16x-4", kBeispiel6, " xxxxx-9xxxx+23xxx-15xx",
                           " 3xxxx-36xxx+138xx-180x+1", " xxxxx-9xxxx+31xxx-51xx+40x-12", "x^3 - 6x^2"};
    std::vector<std::string> a{"--format", "pdf", "--extras"};
    for (std::size_t i = 0; i < n; ++i) a.emplace_back(terme[i % std::size(terme)]);
    return a;
}

BENCHMARK_CAPTURE(Ganz, TextKlassisch, std::vector<std::string>{"--extras", kBeispiel6})->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(Ganz, PdfMitSkizze, std::vector<std::string>{"--format", "pdf", "--extras", kBeispiel6})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(Ganz, HtmlMitSkizze, std::vector<std::string>{"--format", "html", "--extras", kBeispiel6})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(Ganz, Arbeitsblatt30Pdf, Arbeitsblatt(30))->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The document alone, without process start: content, layout and PDF of one report.
void PdfImProzess(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "document_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    quadrova::Analyseergebnis r = quadrova::Analysieren(kBeispiel6, {.extras = true, .exakt = true});
    quadrova::Fortsetzen(r, true);
    for (auto _ : state) {
        const QByteArray pdf = quadrova::doc::PdfDokument({{&r}}, {});
        benchmark::DoNotOptimize(pdf.constData());
    }
}
BENCHMARK(PdfImProzess)->Unit(benchmark::kMillisecond);

} // namespace
